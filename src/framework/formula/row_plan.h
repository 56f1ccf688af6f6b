#pragma once
// The five-pass plan of the reports whose row book gives every value column of a row its own formula.
// The layout's cells form one data table: per column its letters, the field of its value and the
// field of its formula. Every cell of the report exists before the passes; each pass walks the rows in
// their order and the columns in the layout's order, and each result is seen at once by the formulas
// after it; the last pass writes the results, which reach the report table by row key in one
// transaction. Rows sharing a number share its cells: loaded from the last of them, computed by the
// formulas of any. A formula "-1" crosses its cell (it holds -1 and enters other formulas as 0), a crossed
// cell of another kind enters as 0 too. A formula that does not parse, names an absent cell or divides
// by zero leaves its cell unchanged and is listed with its row and column.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/formula/parsed_formulas.h"
#include "framework/formula/run.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::formula {

struct PlanColumn {
    std::string letters;  // the cell name's prefix ("wa" in wa110)
    std::string field;    // the value
    // Empty for a column that is only read: seeded and named in formulas, never computed. Its field
    // need not be one the table declares.
    std::string formulaField;
};

// A cell formulas may name though no row of the run holds its row number: it reads `value` and is never
// written. A row that the run holds keeps its own cell.
struct SeedCell {
    std::string letters;
    std::int64_t row = 0;
    db::Decimal value = {};
};

struct RowPlan {
    std::string name;  // names the report in the list of failures
    std::vector<PlanColumn> columns;
    std::vector<SeedCell> seeds = {};
    std::string rowField = "nstr";
    std::string keyField = "pkey";
    int passes = 5;
    // -1 is a cross mark as above; false: -1 is a number like any other.
    bool crossMarks = true;
    // Every result rounded to its field as it is stored, in the cell the next formulas read too.
    bool roundCells = false;
    // The passes write nothing; one more evaluation of every formula over what the last pass left
    // writes the results.
    bool writeBack = false;
    // Further names of a column's letters ({"lc1.a", "a"}).
    std::vector<std::pair<std::string, std::string>> aliases = {};
    // The formula texts, where the records do not hold them: a text per column with a formula field, in
    // the columns' order, row after row of the records given. They must outlive the run.
    std::span<const std::string_view> texts = {};
    // The records were read from the table just before the run, each with its record number, and
    // write back to their own rows rather than to the rows holding their keys.
    bool ownRows = false;
};

// Computes `rows` in place, in their order: records holding the plan's row, value and formula fields
// (or the plan's texts; other fields are left alone). `table` declares the value fields, whose precision the
// results take.
RunResult computePlan(const RowPlan& plan, db::Table& table, std::vector<db::Record>& rows,
                      ParsedFormulas* parsed = nullptr);

// Computes a copy of `rows` and writes each value that changed into the row of `table` holding the
// record's key (or, under ownRows, the record's own row), all in one transaction; a key no unmarked row
// holds is skipped.
RunResult runPlan(const RowPlan& plan, db::Table& table, const std::vector<db::Record>& rows,
                  ParsedFormulas* parsed = nullptr);
// The same over rows the run may change in place.
RunResult runPlan(const RowPlan& plan, db::Table& table, std::vector<db::Record>&& rows,
                  ParsedFormulas* parsed = nullptr);

}  // namespace pelt::framework::formula
