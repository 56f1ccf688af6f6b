#include "framework/formula/row_plan.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "platform/db/transaction.h"

namespace pelt::framework::formula {
namespace {

FormBinder binderOf(const RowPlan& plan, db::Table& table) {
    PartBinder part{.name = plan.name, .table = &table, .rowField = plan.rowField, .byRowNumber = false};
    for (const PlanColumn& c : plan.columns) {
        part.columns.push_back({c.letters, c.field});
        if (!c.formulaField.empty()) part.formulas.push_back({c.formulaField, c.letters});
    }
    const int firstWritingPass = plan.writeBack ? plan.passes + 1 : plan.passes;
    return {.parts = {std::move(part)},
            .steps = {{0,
                       {.cycles = 1,
                        .passes = plan.passes,
                        .firstWritingPass = firstWritingPass,
                        .writeBack = plan.writeBack}}},
            .options = {.absentRowIsZero = false,
                        .formulaRows = FormulaRowStart::Stored,
                        .crossFormula = plan.crossMarks,
                        .crossCellsZero = plan.crossMarks,
                        .keepCrossedCells = false,
                        .failureKeepsRow = false,
                        .roundTerms = plan.roundCells,
                        .sharedRowCells = true},
            .aliases = plan.aliases};
}

const PlanColumn& columnOf(const RowPlan& plan, const std::string& letters) {
    for (const PlanColumn& c : plan.columns)
        if (c.letters == letters) return c;
    throw std::invalid_argument("row plan " + plan.name + ": no column for the seed " + letters);
}

// One part per seeded column, its cells the seeds of rows that `rows` lacks; they take no formula.
void addSeeds(const RowPlan& plan, db::Table& table, FormBinder& binder,
              std::vector<std::vector<db::Record>>& parts) {
    std::set<std::int64_t> present;
    for (const db::Record& row : parts[0])
        present.insert(row[plan.rowField].decimal().rescaled(0).mantissa());
    std::map<std::string, std::vector<const SeedCell*>> byColumn;
    for (const SeedCell& seed : plan.seeds)
        if (!present.contains(seed.row)) byColumn[seed.letters].push_back(&seed);
    for (const auto& [letters, seeds] : byColumn) {
        const PlanColumn& column = columnOf(plan, letters);
        const auto layout = std::make_shared<const db::Layout>(
            plan.name, std::vector<std::string>{plan.rowField, column.field});
        std::vector<db::Record> cells;
        for (const SeedCell* seed : seeds) {
            db::Record cell(layout);
            cell[plan.rowField] = db::Decimal(seed->row);
            cell[column.field] = seed->value;
            cells.push_back(std::move(cell));
        }
        binder.parts.push_back({.name = plan.name,
                                .table = &table,
                                .columns = {{letters, column.field}},
                                .rowField = plan.rowField,
                                .byRowNumber = false});
        parts.push_back(std::move(cells));
    }
}

}  // namespace

RunResult computePlan(const RowPlan& plan, db::Table& table, std::vector<db::Record>& rows,
                      ParsedFormulas* parsed) {
    std::vector<std::vector<db::Record>> parts(1);
    parts[0] = std::move(rows);
    FormBinder binder = binderOf(plan, table);
    addSeeds(plan, table, binder, parts);
    RunResult result = computeFormulas(binder, parts, parsed);
    rows = std::move(parts[0]);
    return result;
}

RunResult runPlan(const RowPlan& plan, db::Table& table, const std::vector<db::Record>& rows,
                  ParsedFormulas* parsed) {
    return runPlan(plan, table, std::vector<db::Record>(rows), parsed);
}

RunResult runPlan(const RowPlan& plan, db::Table& table, std::vector<db::Record>&& rows,
                  ParsedFormulas* parsed) {
    // The plan's values before the run, row after row, the rest of the records not copied.
    std::vector<std::size_t> fields;
    if (!rows.empty())
        for (const PlanColumn& c : plan.columns) fields.push_back(rows.front().layout().at(c.field));
    std::vector<db::Value> before;
    before.reserve(rows.size() * fields.size());
    for (const db::Record& row : rows)
        for (const std::size_t f : fields) before.push_back(row.at(f));
    RunResult result = computePlan(plan, table, rows, parsed);
    db::Transaction tx(table.container());
    const db::Value* old = before.data();
    for (const db::Record& row : rows) {
        db::FieldValues changed;
        for (const std::size_t f : fields)
            if (!(row.at(f) == *old++)) changed.emplace_back(row.nameAt(f), row.at(f));
        if (changed.empty()) continue;
        const std::vector<db::Record> target =
            table.fetch({.where = plan.keyField + " = :key",
                         .params = {{.name = "key", .value = row[plan.keyField], .field = plan.keyField}},
                         .fields = {plan.keyField}});
        for (const db::Record& stored : target) table.update(stored.recno(), changed);
    }
    tx.commit();
    return result;
}

}  // namespace pelt::framework::formula
