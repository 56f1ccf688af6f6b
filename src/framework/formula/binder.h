#pragma once
// How a form's totalling binds its row formulas: per part, the field read by each prefix and the
// formula texts with the prefix each one computes; then the order of the parts and their pass plans.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/table.h"

namespace pelt::framework::formula {

// Terms of `prefix` read the cells of `field`; "s10" is the `field` cell of row 10.
struct TermColumn {
    std::string prefix;
    std::string field;
};

// The formula in `formulaField` of a row computes the row's term of `prefix` and is stored in that
// prefix's field. `readAs` renames the prefixes of the text before binding, so {"s", "f"} makes the
// text's "s10" read the term "f10": one text bound several ways.
struct FormulaSlot {
    std::string formulaField;
    std::string prefix;
    std::vector<std::pair<std::string, std::string>> readAs = {};
};

struct PartBinder {
    std::string name;  // names the part in messages
    db::Table* table = nullptr;
    db::Query rows = {};  // the report's rows
    std::vector<TermColumn> columns = {};
    std::vector<FormulaSlot> formulas = {};
    std::string rowField = "nstr";
    // Passes walk the rows in ascending row number; false keeps the order of `rows`.
    bool byRowNumber = true;
    // The formula texts, where the records do not hold them: those of the run's records in their order,
    // a text per slot of `formulas`, row after row. They must outlive the run.
    std::span<const std::string_view> texts = {};
};

// Each cycle loads the terms from the cells, then makes its passes; results reach the cells from
// pass `firstWritingPass` (counted from 1) on, and the terms always.
struct PassPlan {
    int cycles = 1;
    int passes = 2;
    int firstWritingPass = 1;
    // After the passes every formula is evaluated once more over the terms they left and written to its
    // cell; the terms keep their values.
    bool writeBack = false;
};

struct Step {
    std::size_t part = 0;
    PassPlan plan = {};
};

// The term a formula row starts a cycle with: 0, or its stored cell.
enum class FormulaRowStart { Zero, Stored };

struct RunOptions {
    // A term naming a row that no part holds counts 0; otherwise the formula is not evaluated.
    bool absentRowIsZero = true;
    FormulaRowStart formulaRows = FormulaRowStart::Zero;
    // A formula reading "-1" alone crosses its cell: the cell takes -1, its term stays 0.
    bool crossFormula = false;
    // A cell holding -1 enters the formulas as 0; false: as -1.
    bool crossCellsZero = true;
    // A formula cell holding -1 keeps it, its term carrying the result; false: the result replaces it.
    bool keepCrossedCells = true;
    // A failing formula keeps every cell of its row; false: only its own cell, the row's other
    // formulas still computed.
    bool failureKeepsRow = true;
    // A result is rounded to its field's decimals before its term takes it, so that later formulas read
    // what the cell stores.
    bool roundTerms = false;
    // Rows holding one number hold one cell per prefix, the one a formula naming it reads: the result of
    // either row's formula goes there. False: each row computes into its own, unread where it is not
    // the last row of the number.
    bool sharedRowCells = false;
};

// All parts must live in one container, which the run writes in one transaction.
struct FormBinder {
    std::vector<PartBinder> parts;
    std::vector<Step> steps;
    RunOptions options = {};
    // Further names of a prefix: {"lc1.a", "a"} makes "lc1.a10" read the term "a10".
    std::vector<std::pair<std::string, std::string>> aliases = {};
};

}  // namespace pelt::framework::formula
