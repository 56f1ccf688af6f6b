/*
 * Runs a row plan's formulas over records and, through runPlan, stores what they changed. The plan
 * becomes a binder whose first part is the rows themselves, with further parts for seed cells of
 * missing rows, and computeFormulas works on those parts. runPlan notes the plan's columns
 * beforehand, compares them afterwards and updates only the fields that differ, in one
 * transaction. Rows are matched to their old values by position, so their order must hold
 * throughout.
 */
#include "framework/formula/row_plan.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/db/transaction.h"

namespace pelt::framework::formula {
namespace {

// The binder keeps a pointer to the table, which must outlive it.
FormBinder binderOf(const RowPlan& plan, db::Table& table) {
    PartBinder part{.name = plan.name,
                    .table = &table,
                    .rowField = plan.rowField,
                    .byRowNumber = false,
                    .texts = plan.texts};
    for (const PlanColumn& c : plan.columns) {
        part.columns.push_back({c.letters, c.field});
        // A column without a formula field still supplies cells but gets no formula of its own.
        if (!c.formulaField.empty()) part.formulas.push_back({c.formulaField, c.letters});
    }
    // With three passes this gives 4 when writing back and 3 otherwise.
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

// The reference points into the plan. Unknown letters throw before anything is computed.
const PlanColumn& columnOf(const RowPlan& plan, const std::string& letters) {
    for (const PlanColumn& c : plan.columns)
        if (c.letters == letters) return c;
    throw std::invalid_argument("row plan " + plan.name + ": no column for the seed " + letters);
}

// One part per seeded column, its cells the seeds of rows that `rows` lacks; they take no formula.
void addSeeds(const RowPlan& plan, db::Table& table, FormBinder& binder,
              std::vector<std::vector<db::Record>>& parts) {
    if (plan.seeds.empty()) return;
    std::set<std::int64_t> present;
    // Rescaling to no decimals makes the mantissa the row number itself, so a row held as 7.00
    // matches a seed for row 7.
    for (const db::Record& row : parts[0])
        present.insert(row[plan.rowField].decimal().rescaled(0).mantissa());
    std::map<std::string, std::vector<const SeedCell*>> byColumn;
    // A row that is present wins over its seeds, even where its cell is empty. The pointers lead
    // into plan.seeds, which must stay unchanged meanwhile.
    for (const SeedCell& seed : plan.seeds)
        if (!present.contains(seed.row)) byColumn[seed.letters].push_back(&seed);
    for (const auto& [letters, seeds] : byColumn) {
        const PlanColumn& column = columnOf(plan, letters);
        // A seed record has just the row number and the one value, and the records of a column
        // share this layout.
        const auto layout = std::make_shared<const db::Layout>(
            plan.name, std::vector<std::string>{plan.rowField, column.field});
        std::vector<db::Record> cells;
        for (const SeedCell* seed : seeds) {
            db::Record cell(layout);
            cell[plan.rowField] = db::Decimal(seed->row);
            cell[column.field] = seed->value;
            cells.push_back(std::move(cell));
        }
        // The binder's parts and the record lists grow together, so that the same index means the
        // same part in both.
        binder.parts.push_back({.name = plan.name,
                                .table = &table,
                                .columns = {{letters, column.field}},
                                .rowField = plan.rowField,
                                .byRowNumber = false});
        parts.push_back(std::move(cells));
    }
}

// The record numbers of the unmarked rows holding each changed row's key, read a few hundred keys at a time.
using StoredRows = std::unordered_map<std::string, std::vector<std::int64_t>>;
StoredRows storedRowsOf(const RowPlan& plan, const db::Table& table,
                        const std::vector<const db::Record*>& changed) {
    // 1200 changed rows take three queries, of 500, 500 and 200 keys. With none changed no query
    // runs, so the IN list is never empty.
    constexpr std::size_t kKeysAtOnce = 500;
    StoredRows stored;
    for (std::size_t from = 0; from < changed.size(); from += kKeysAtOnce) {
        db::Query query{.fields = {plan.keyField}};
        for (std::size_t i = from; i < std::min(changed.size(), from + kKeysAtOnce); ++i) {
            // Names restart at k0 in each query, giving a condition such as "KEY IN (:k0, :k1)"
            // for two keys.
            const std::string name = "k" + std::to_string(i - from);
            query.where += (query.where.empty() ? "" : ", ") + (":" + name);
            query.params.push_back(
                {.name = name, .value = (*changed[i])[plan.keyField], .field = plan.keyField});
        }
        query.where = plan.keyField + " IN (" + query.where + ")";
        for (const db::Record& row : table.fetch(query))
            stored[std::string(row[plan.keyField].text())].push_back(row.recno());
    }
    return stored;
}

}  // namespace

// The rows are moved into the first part and moved back after the run, which spares copying them;
// the caller has them again only on a normal return. The seed parts are dropped with whatever they
// hold.
RunResult computePlan(const RowPlan& plan, db::Table& table, std::vector<db::Record>& rows,
                      ParsedFormulas* parsed) {
    std::vector<std::vector<db::Record>> parts(1);
    parts[0] = std::move(rows);
    FormBinder binder = binderOf(plan, table);
    // Must follow the move above, as it looks in the first part for the rows already present.
    addSeeds(plan, table, binder, parts);
    RunResult result = computeFormulas(binder, parts, parsed);
    rows = std::move(parts[0]);
    return result;
}

RunResult runPlan(const RowPlan& plan, db::Table& table, const std::vector<db::Record>& rows,
                  ParsedFormulas* parsed) {
    // Works on a copy, so the caller's records keep their old values and the results go to the
    // table alone.
    return runPlan(plan, table, std::vector<db::Record>(rows), parsed);
}

RunResult runPlan(const RowPlan& plan, db::Table& table, std::vector<db::Record>&& rows,
                  ParsedFormulas* parsed) {
    // The plan's values before the run, row after row, the rest of the records not copied.
    std::vector<std::size_t> fields;
    // Field positions are taken from the first row and used for all, so the rows must share one
    // layout.
    if (!rows.empty())
        for (const PlanColumn& c : plan.columns) fields.push_back(rows.front().layout().at(c.field));
    const std::size_t width = fields.size();
    std::vector<db::Value> before;
    // Kept as one flat list: with three columns, column 1 of row 2 lies at 2 * 3 + 1 = 7.
    before.reserve(rows.size() * width);
    for (const db::Record& row : rows)
        for (const std::size_t f : fields) before.push_back(row.at(f));
    RunResult result = computePlan(plan, table, rows, parsed);
    // Pointers into `rows`, which must not grow or shrink from here on.
    std::vector<const db::Record*> changed;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 0; k < width; ++k)
            if (!(rows[r].at(fields[k]) == before[r * width + k])) {
                changed.push_back(&rows[r]);
                break;
            }
    // Opened after the computing, so that it spans just the key lookup and the updates; the commit
    // is reached only when all of them have returned.
    db::Transaction tx(table.container());
    // Own rows are written by their record numbers; others must first be found in the table by
    // key.
    const StoredRows stored = plan.ownRows ? StoredRows() : storedRowsOf(plan, table, changed);
    db::FieldValues values;  // of one row at a time
    for (const db::Record* row : changed) {
        // The pointer's distance from the first record gives back the row's index, and so its old
        // values.
        const db::Value* old = &before[static_cast<std::size_t>(row - rows.data()) * width];
        values.clear();
        for (std::size_t k = 0; k < width; ++k)
            if (!(row->at(fields[k]) == old[k]))
                values.emplace_back(row->nameAt(fields[k]), row->at(fields[k]));
        if (plan.ownRows) {
            table.update(row->recno(), values);
        } else if (const auto found = stored.find(std::string((*row)[plan.keyField].text()));
                   found != stored.end()) {
            // A key held by several records updates each of them; a key the table lacks is passed
            // over, and no row is inserted.
            for (const std::int64_t recno : found->second) table.update(recno, values);
        }
    }
    tx.commit();
    return result;
}

}  // namespace pelt::framework::formula
