/*
 * Provides the shared working of reports whose columns are described by a letter map: filling from
 * a book, writing cells, running formulas, adding subordinates and changing whole columns. The map
 * drives most of it: all its columns go into the formula plan, but only those with a formula are
 * summed, rounded, divided, cleared or copied. Derived reports supply the records to evaluate and
 * the steps of summing, and may replace the bulk changes. Rows are found by the report date, with
 * a key added for single lines.
 */
#include "reports/branch/letter_map.h"

#include <algorithm>
#include <set>

#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch {

// The order of the map is kept as the order of the plan. Columns with an empty formula go in too,
// so that formulas can refer to their letters.
framework::formula::RowPlan planOf(std::string_view table, std::span<const LetterColumn> map) {
    framework::formula::RowPlan plan{.name = std::string(table), .crossMarks = false};
    for (const auto& column : map)
        plan.columns.push_back(
            {std::string(column.code), std::string(column.value), std::string(column.formula)});
    return plan;
}

// Rescaled to 0 first, because the mantissa of 12.00 at scale 2 would be 1200.
int rowNumber(const db::Record& row) {
    return static_cast<int>(row["nstr"].decimal().rescaled(0).mantissa());
}

// Lets one reader serve records whose layout lacks the column; reading a missing field directly is
// avoided.
db::Decimal valueOrZero(const db::Record& row, std::string_view field) {
    return row.layout().find(field) ? row[field].decimal() : db::Decimal();
}

// The date condition stands beside the key, so a key from another date changes nothing and gives
// false. The field must be a column of the table, as it is not checked against a letter map here.
bool writeCell(db::Table& table, text::Date date, std::string_view pkey, std::string_view field,
               const db::Value& value) {
    auto query = rowsOfDate(date);
    query.where = "pkey = :pkey AND (" + query.where + ")";
    query.params.push_back({"pkey", db::Value(pkey)});
    query.fields = {"pkey"};
    const auto rows = table.fetch(query);
    for (const auto& row : rows) table.update(row.recno(), db::FieldValues{{std::string(field), value}});
    return !rows.empty();
}

// Keys already linked on the date are skipped, so a repeated call adds only what the book has
// gained. The row number is copied into the new row, and `more`, when given, appends further
// fields worked out from the book row.
int addFromBook(db::Table& report, const db::Table& book, text::Date date, std::string_view link,
                std::string_view order, const std::function<db::FieldValues(const db::Record&)>& more) {
    std::set<std::string, std::less<>> present;
    for (const auto& row : report.fetch(rowsOfDate(date))) present.emplace(row[link].text());
    db::Transaction transaction(report.container());
    int added = 0;
    for (const auto& line : book.fetch({.order = std::string(order)})) {
        if (present.contains(line["pkey"].text())) continue;
        db::FieldValues values = {{std::string(link), line["pkey"]},
                                  {"datvz", db::DateText{text::toStorageText(date)}},
                                  {"nstr", line["nstr"]}};
        if (more) {
            auto extra = more(line);
            values.insert(values.end(), extra.begin(), extra.end());
        }
        report.insert(values);
        ++added;
    }
    transaction.commit();
    return added;
}

// When a key value occurs twice, the first row fetched is kept.
std::map<std::string, db::Record, std::less<>> rowsByKey(const db::Table& table, std::string_view key) {
    std::map<std::string, db::Record, std::less<>> rows;
    for (auto& row : table.fetch()) rows.emplace(std::string(row[key].text()), row);
    return rows;
}

void sortByRowNumber(std::vector<db::Record>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const db::Record& a, const db::Record& b) { return rowNumber(a) < rowNumber(b); });
}

// The form is kept by address, so it must outlive the report. It is set in the body because a
// delegating constructor can have no other initialiser.
LetterMapReport::LetterMapReport(db::Container& branch, text::Date date, const PullForm& form,
                                 std::span<const LetterColumn> map)
    : LetterMapReport(branch, date, form.table, map) {
    form_ = &form;
}

// Without a form, pull() has nothing to run and gives an empty result.
LetterMapReport::LetterMapReport(db::Container& branch, text::Date date, std::string_view table,
                                 std::span<const LetterColumn> map)
    : branch_(branch),
      date_(date),
      report_(db::Table::stored(branch, table)),
      table_(table),
      form_(nullptr),
      map_(map) {}

bool LetterMapReport::write(std::string_view pkey, std::string_view field, const db::Decimal& value) {
    return writeCell(report_, date_, pkey, field, value);
}

bool LetterMapReport::writeText(std::string_view pkey, std::string_view field, std::string_view text) {
    return writeCell(report_, date_, pkey, field, db::Value(text));
}

// The records come from the derived class, so they can carry values that the table does not store,
// such as the previous-year columns.
framework::formula::RunResult LetterMapReport::evaluate() {
    return framework::formula::runPlan(planOf(table_, map_), report_, evaluationSet());
}

// The namespace is spelled out because the member of the same name hides the free function.
PullResult LetterMapReport::pull() { return form_ ? branch::pull(branch_, *form_, date_) : PullResult{}; }

// An empty optional means the summing reported no change. A default result means it did, but this
// report does not run its formulas afterwards.
std::optional<framework::formula::RunResult> LetterMapReport::sumSubordinates(
    const std::vector<framework::consolidation::OrgLink>& subordinates, int op) {
    if (!branch::sumSubordinates(branch_, table_, computedValues(map_), date_, subordinates, op, sumSteps()))
        return std::nullopt;
    return evaluatesAfterSums() ? evaluate() : framework::formula::RunResult{};
}

bool LetterMapReport::removeLine(std::string_view pkey) {
    auto query = rowsOfDate(date_);
    query.where = "pkey = :pkey AND (" + query.where + ")";
    query.params.push_back({"pkey", db::Value(pkey)});
    db::Transaction transaction(branch_);
    const auto marked = report_.markDeleted(query);
    transaction.commit();
    return marked > 0;
}

std::int64_t LetterMapReport::removeAll() {
    db::Transaction transaction(branch_);
    const auto marked = report_.markDeleted(rowsOfDate(date_));
    transaction.commit();
    return marked;
}

void LetterMapReport::round(int decimals) {
    changeValues(computedValues(map_), [decimals](const db::Decimal& v) { return v.rounded(decimals); });
}

void LetterMapReport::divideBy1000() { changeValues(computedValues(map_), perThousandth); }

// Stores the number zero, not a database null.
void LetterMapReport::setNull() {
    changeValues(computedValues(map_), [](const db::Decimal&) { return db::Decimal(); });
}

// Both names must be columns with a formula: in the indicators' map sum_plan can be copied to
// sum_zvit, but sum_fakt is refused because its formula is empty.
bool LetterMapReport::copyColumn(std::string_view from, std::string_view to) {
    const auto values = computedValues(map_);
    const auto known = [&](std::string_view field) {
        return std::find(values.begin(), values.end(), field) != values.end();
    };
    if (!known(from) || !known(to)) return false;
    db::Transaction transaction(branch_);
    for (const auto& row : report_.fetch(rowsOfDate(date_)))
        report_.update(row.recno(), db::FieldValues{{std::string(to), row[from]}});
    transaction.commit();
    return true;
}

// All fields of a row go into a single update, and the commit follows the last row, so the whole
// change is one transaction.
void LetterMapReport::changeValues(std::span<const std::string_view> fields,
                                   const std::function<db::Decimal(const db::Decimal&)>& change) {
    db::Transaction transaction(branch_);
    for (const auto& row : report_.fetch(rowsOfDate(date_))) {
        db::FieldValues values;
        for (const auto field : fields) values.emplace_back(std::string(field), change(row[field].decimal()));
        report_.update(row.recno(), values);
    }
    transaction.commit();
}

// Keeps the map's order; the indicators' map gives eleven of its thirteen columns. The result
// holds views, so the text of the map must outlive it.
std::vector<std::string_view> computedValues(std::span<const LetterColumn> map) {
    std::vector<std::string_view> values;
    for (const auto& column : map)
        if (!column.formula.empty()) values.push_back(column.value);
    return values;
}

// Two decimals are kept, so 1234.56 becomes 1.23 and amounts below a few units become 0.00.
db::Decimal perThousandth(const db::Decimal& value) {
    return db::Decimal::divide(value, db::Decimal(1000), 2);
}

}  // namespace pelt::reports::branch
