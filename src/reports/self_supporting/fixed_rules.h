#pragma once
// The cash-flow and equity statements (Forms 3 and 4): one report of a date, report type and KPK whose
// total rows follow fixed rules. A rule writes one cell of one row from the terms of lower rows, the
// letters a, b, c... naming the amount columns f1, f2, f3... in order ("a70" is f1 of row 70). The
// rules are applied in ascending row number, each result stored at once, so a total uses the totals
// of lower rows computed before it. A crossed cell counts 0 and a crossed result keeps its mark; a row
// named that the report lacks counts 0; a rule whose row the report lacks creates nothing.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/formula/run.h"
#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::self_supporting {

struct FixedRule {
    std::int64_t row = 0;
    std::string cell;
    std::string terms;
};

// After the rules, every row numbered first to last has its `cell` set to the sum of the amount
// columns before it.
struct RowTotal {
    std::int64_t first = 0, last = 0;
    std::string cell;
};

// A grid column's heading: its words, the runs of dashes between them, and the column's number last.
struct ColumnHeading {
    std::string field;
    std::string text;
};

struct FixedRuleForm {
    std::string formName;  // the parameter dialog's, the print layout's
    std::string table;
    std::string book;
    std::string caption;
    int amountCount = 0;                  // the columns f1 to f<amountCount>
    std::vector<ColumnHeading> headings;  // cname, nstr, then the amount columns
    std::vector<FixedRule> rules;
    RowTotal rowTotal = {};  // none when `cell` is empty
    // The book rows the list adds and the rows whose formulas "Взять формулы" takes, by row code.
    std::int64_t listThrough = std::numeric_limits<std::int64_t>::max();
    std::int64_t formulasThrough = std::numeric_limits<std::int64_t>::max();
    std::string amountPrefix = "f";
    // The row book's column of the rows a parent's copy is rebuilt from, the children's other rows
    // added; empty: the copy holds the children's rows.
    std::string bookColumn = {};
};

const FixedRuleForm& form3();
const FixedRuleForm& form4();

// The letter that names the amount column of index `column` (0: "a", for f1) in a rule's terms.
std::string columnLetter(std::size_t column);
// The amount columns f1 to f<amountCount>, or by the form's prefix.
std::vector<std::string> amountColumns(const FixedRuleForm& form);

// Computes the amounts of the report's rows of `table` in place; rules that cannot be evaluated are
// listed.
framework::formula::RunResult computeFixedRules(const FixedRuleForm& form, db::Table& table,
                                                std::vector<db::Record>& rows);

// The same over the report's rows in `table`, the changed amounts written in one transaction.
framework::formula::RunResult totalFixedRules(const FixedRuleForm& form, db::Table& table,
                                              const framework::report::ReportCondition& condition);

}  // namespace pelt::reports::self_supporting
