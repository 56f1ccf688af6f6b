#include "framework/formula/row_plan.h"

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
                        .roundTerms = plan.roundCells},
            .aliases = plan.aliases};
}

}  // namespace

RunResult computePlan(const RowPlan& plan, db::Table& table, std::vector<db::Record>& rows,
                      ParsedFormulas* parsed) {
    std::vector<std::vector<db::Record>> parts(1);
    parts[0] = std::move(rows);
    RunResult result = computeFormulas(binderOf(plan, table), parts, parsed);
    rows = std::move(parts[0]);
    return result;
}

RunResult runPlan(const RowPlan& plan, db::Table& table, const std::vector<db::Record>& rows,
                  ParsedFormulas* parsed) {
    std::vector<db::Record> computed = rows;
    RunResult result = computePlan(plan, table, computed, parsed);
    db::Transaction tx(table.container());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        db::FieldValues changed;
        for (const PlanColumn& c : plan.columns)
            if (!(computed[r][c.field] == rows[r][c.field]))
                changed.emplace_back(c.field, computed[r][c.field]);
        if (changed.empty()) continue;
        const std::vector<db::Record> target =
            table.fetch({.where = plan.keyField + " = :key",
                         .params = {{.name = "key", .value = rows[r][plan.keyField], .field = plan.keyField}},
                         .fields = {plan.keyField}});
        for (const db::Record& row : target) table.update(row.recno(), changed);
    }
    tx.commit();
    return result;
}

}  // namespace pelt::framework::formula
