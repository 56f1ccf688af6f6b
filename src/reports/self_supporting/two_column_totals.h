#pragma once
// The one-pass totalling of the self-supporting statements: s<row> reads the first amount column and
// f<row> the second (the same formula text with "s" read as "f"), <row> being the row code. The rows
// are taken in ascending row code; a computed line starts at 0, so that a formula naming a later
// computed line counts 0 and one naming an earlier line its signed value. Lines without a formula are
// never changed; a crossed cell counts 0 and a crossed result keeps its mark; a row named that the
// report lacks counts 0.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/formula/run.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::self_supporting {

struct TwoColumns {
    std::string rowField;  // the row code the formulas name
    std::string first, second;
};

// The row formula of a report row; empty for a line that is not computed. It is held in the rows'
// field "formula" while they are totalled.
using FormulaOf = std::function<std::string(const db::Record& row)>;
// What a computed line shows of its value; none: the value.
using SignRule = std::function<db::Decimal(std::int64_t row, const db::Decimal& value)>;

// Computes `rows` of `table` in place; the rows not computed are listed.
framework::formula::RunResult computeTwoColumns(db::Table& table, const TwoColumns& columns,
                                                std::vector<db::Record>& rows, const FormulaOf& formulaOf,
                                                const SignRule& sign = {});

// Writes the two columns of the rows that differ from `before` (the same rows as read), in one
// transaction.
void writeTwoColumns(db::Table& table, const TwoColumns& columns, const std::vector<db::Record>& before,
                     const std::vector<db::Record>& after);

}  // namespace pelt::reports::self_supporting
