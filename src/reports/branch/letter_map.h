#pragma once
// A branch report's letter map, the one table its evaluation, pages and prints read: the value field
// each column code names and the row book's formula field computing it (none for a column that is only
// read). With what its reports share: the five-pass plan over the map, the write of one cell, the lines
// created from the book, the pull and the subordinates' sums.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/formula/row_plan.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/branch/pull_rules.h"
#include "reports/branch/subordinate_sums.h"

namespace pelt::reports::branch {

struct LetterColumn {
    std::string_view code;
    std::string_view value;
    std::string_view formula;  // empty: only read
};

// Five passes over the map's columns in its order; -1 is a number like any other.
framework::formula::RowPlan planOf(std::string_view table, std::span<const LetterColumn> map);

// The row number a value row or book row holds.
int rowNumber(const db::Record& row);
// A value field of a row; 0 when the row's table lacks the field.
db::Decimal valueOrZero(const db::Record& row, std::string_view field);

// One field of the live row of the date with that key; false when there is none.
bool writeCell(db::Table& table, text::Date date, std::string_view pkey, std::string_view field,
               const db::Value& value);

// A value row of the date for every live book row that no live value row of the date links to by
// `link`, in the book's `order` (a tag; empty: stored order), in one transaction: `link`, `datvz`,
// `nstr` and the fields `more` gives. Gives how many.
int addFromBook(db::Table& report, const db::Table& book, text::Date date, std::string_view link,
                std::string_view order, const std::function<db::FieldValues(const db::Record&)>& more = {});

// The live rows of a book by their key field.
std::map<std::string, db::Record, std::less<>> rowsByKey(const db::Table& table,
                                                         std::string_view key = "pkey");

// Rows in ascending row number, rows of one number in their order.
void sortByRowNumber(std::vector<db::Record>& rows);

// The value fields of the map's computed columns, in its order.
std::vector<std::string_view> computedValues(std::span<const LetterColumn> map);

// The value divided by 1000, to two decimals.
db::Decimal perThousandth(const db::Decimal& value);

// A report of one date over the value table of its letter map.
class LetterMapReport {
public:
    virtual ~LetterMapReport() = default;

    text::Date date() const { return date_; }
    // The lines of the date, in row-number order, as records of the report's fields (its grid set).
    std::vector<db::Record> gridSet() const { return evaluationSet(); }
    // A line of the date for every live book row without one. Gives how many.
    virtual int addFromBook() = 0;
    // The value table holds no live row of any date.
    bool noRows() const { return report_.count() == 0; }
    // The toolbar's rounding (the toolbar gives 0 decimals), division by 1000 to two decimals and zeroing;
    // by default of the map's computed columns in every line of the date, one transaction each.
    virtual void round(int decimals);
    virtual void divideBy1000();
    virtual void setNull();
    // One stored value of the line with that key; false when no live row of the date has it.
    bool write(std::string_view pkey, std::string_view field, const db::Decimal& value);
    // The fields the values are stored in.
    const db::TableDecl& valueFields() const { return report_.decl(); }
    // One text field (a book key) of the line with that key.
    bool writeText(std::string_view pkey, std::string_view field, std::string_view text);
    // The book's formulas over the lines, results written by key in one transaction.
    virtual framework::formula::RunResult evaluate();
    // The report's form has pull rules ("ПЛАН").
    bool hasPull() const { return form_ != nullptr; }
    // The pull rules of the report's form; nothing without them.
    PullResult pull();
    // The subordinates' lines of the date added (op 0) or subtracted (op 1) over the computed columns,
    // then the formulas run when the report does so; nullopt, and nothing changed, without a
    // subordinate. Throws ConsolidationError as sumSubordinates does.
    virtual std::optional<framework::formula::RunResult> sumSubordinates(
        const std::vector<framework::consolidation::OrgLink>& subordinates, int op);
    // Copies the value cell `from` into `to` in every line of the date, -1 as it is, in one transaction.
    // False, and nothing copied, unless both are computed columns of the map.
    bool copyColumn(std::string_view from, std::string_view to);
    // Whether adding or subtracting the subordinates runs the formulas afterwards.
    virtual bool evaluatesAfterSums() const { return true; }
    // Marks the line with that key deleted; false when no live row of the date has it.
    bool removeLine(std::string_view pkey);
    // Marks every line of the date deleted; gives how many.
    std::int64_t removeAll();

protected:
    // Throws db::DbError when the branch database lacks the table.
    LetterMapReport(db::Container& branch, text::Date date, const PullForm& form,
                    std::span<const LetterColumn> map);
    // A report without pull rules over its value table.
    LetterMapReport(db::Container& branch, text::Date date, std::string_view table,
                    std::span<const LetterColumn> map);
    // The lines as records holding the map's values and formulas, their row number and key.
    virtual std::vector<db::Record> evaluationSet() const = 0;
    // How the report takes its subordinates' rows in (hidden rows, weighted qualities); every row of the
    // date summed by default.
    virtual SumSteps sumSteps() const { return {}; }

    // Each of `fields` of every row of the date through `change`, in one transaction.
    void changeValues(std::span<const std::string_view> fields,
                      const std::function<db::Decimal(const db::Decimal&)>& change);

    db::Container& branch_;
    text::Date date_;
    db::Table report_;

private:
    std::string table_;
    const PullForm* form_;
    std::span<const LetterColumn> map_;
};

}  // namespace pelt::reports::branch
