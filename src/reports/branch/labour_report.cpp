/*
 * Holds the rules by which labour rows combine, and reads and edits the labour rows of one date.
 * Reading joins work_zvit to work_spr in memory through the book key, since the row code and name
 * come from the book. Each operation starts from the same date query, narrowed by a key or a flag
 * where needed, and changes that span many rows run inside one transaction. Editing leaves the
 * ratio rows as they are; the small helpers for kinds and ratios serve the consolidation as well.
 */
#include "reports/branch/labour_report.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/branch/labour_source.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch {

namespace {
using framework::consolidation::Combine;

// After the row and its way of combining come the weight (denominator) row and then the numerator
// row: row 26 is row 33 over row 10, times 1000. The denominators are themselves averaged
// headcount rows.
constexpr std::array<framework::consolidation::CombineRule<int>, 23> kLabourRows = {{
    {7, Combine::Recomputed, 15, 6},  // the average wage: the fund over the headcount
    {26, Combine::Recomputed, 10, 33},
    {27, Combine::Recomputed, 12, 34},
    {28, Combine::Recomputed, 16, 39},
    {29, Combine::Recomputed, 18, 40},
    {30, Combine::Recomputed, 20, 41},
    {31, Combine::Recomputed, 23, 42},
    {9, Combine::MeanOverDates},  {10, Combine::MeanOverDates}, {11, Combine::MeanOverDates},
    {12, Combine::MeanOverDates}, {13, Combine::MeanOverDates}, {14, Combine::MeanOverDates},
    {15, Combine::MeanOverDates}, {16, Combine::MeanOverDates}, {17, Combine::MeanOverDates},
    {18, Combine::MeanOverDates}, {19, Combine::MeanOverDates}, {20, Combine::MeanOverDates},
    {21, Combine::MeanOverDates}, {22, Combine::MeanOverDates}, {23, Combine::MeanOverDates},
    {47, Combine::MeanOverDates},
}};

}  // namespace

std::span<const framework::consolidation::CombineRule<int>> labourRules() { return kLabourRows; }

bool isRatioRow(int row) {
    return framework::consolidation::ruleOf(kLabourRows, row).how == Combine::Recomputed;
}

bool isAveragedRow(int row) {
    return framework::consolidation::ruleOf(kLabourRows, row).how == Combine::MeanOverDates;
}

// The fact of the pair sits one position further on. The digit in a field name is not the kind:
// kind 1 gives 2, which is sum_plan4, kind 2 gives 4, which is sum_plan1, and an unreadable kind
// of 0 gives 8, which is sum_plan3.
std::size_t kindPlanIndex(int typeOrg) {
    switch (typeOrg) {
        case 1:
            return 2;
        case 2:
            return 4;
        case 3:
            return 6;
        default:
            return 8;
    }
}

// The number must fill the whole trimmed text: " 3 " gives 3, while "3a", an empty setting or a
// number too large for int gives 0.
int typeOrgOf(std::string_view setting) {
    const auto text = text::trimBlanks(setting);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Multiplying before dividing keeps the digits that a quotient cut to two decimals would lose: 1
// over 3 gives 333.33, not 330.
db::Decimal perThousand(const db::Decimal& numerator, const db::Decimal& denominator) {
    if (denominator.isZero()) return db::Decimal::fromMantissa(0, 2);
    return db::Decimal::divide(numerator * db::Decimal(1000), denominator, 2);
}

LabourReport::LabourReport(db::Container& branch, text::Date date)
    : branch_(branch),
      date_(date),
      report_(db::Table::stored(branch, "work_zvit")),
      book_(db::Table::stored(branch, "work_spr")) {}

db::Query LabourReport::ofDate() const { return rowsOfDate(date_); }

// A row whose book row is missing is still returned, with code 0 and empty texts, so it sorts
// before rows with positive codes.
std::vector<LabourRow> LabourReport::rows() const {
    std::map<std::string, db::Record, std::less<>> book;
    for (auto& row : book_.fetch()) book.emplace(std::string(row["pkey"].text()), row);
    std::vector<LabourRow> rows;
    for (const auto& record : report_.fetch(ofDate())) {
        LabourRow row;
        if (const auto found = book.find(record["work_spr"].text()); found != book.end()) {
            row.nstr = rowCode(found->second);
            row.cname = found->second["cname"].text();
            row.edizm = found->second["edizm"].text();
        }
        for (std::size_t i = 0; i < kLabourValues.size(); ++i)
            row.values[i] = record[kLabourValues[i]].decimal();
        row.isSum = record["is_sum"].logical();
        row.pkey = record["pkey"].text();
        rows.push_back(std::move(row));
    }
    // Rows with equal codes stay in the order they were fetched.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LabourRow& a, const LabourRow& b) { return a.nstr < b.nstr; });
    return rows;
}

bool LabourReport::anySummed() const {
    // The parentheses keep the date condition whole when another condition is joined to it by AND.
    auto query = ofDate();
    query.where = "(" + query.where + ") AND is_sum = 1";
    return report_.count(query) > 0;
}

int LabourReport::addFromBook() {
    std::set<std::string, std::less<>> present;
    for (const auto& row : report_.fetch(ofDate())) present.emplace(row["work_spr"].text());
    // Taken before the first insert, so that one flag, reflecting the report as it stood, goes to
    // each added row.
    const bool summed = anySummed();
    db::Transaction transaction(branch_);
    int added = 0;
    for (const auto& row : book_.fetch({.order = "nstr"})) {
        const std::string key(row["pkey"].text());
        if (present.contains(key)) continue;
        report_.insert(db::FieldValues{
            {"work_spr", key}, {"datvz", db::DateText{text::toStorageText(date_)}}, {"is_sum", summed}});
        // Also stops a second row for a key that the book itself repeats.
        present.insert(key);
        ++added;
    }
    transaction.commit();
    return added;
}

// Only the ten value fields are accepted, so a key or is_sum cannot be changed this way. The value
// is rounded to two decimals, and ratio rows that depend on it are not reckoned again.
bool LabourReport::write(std::string_view pkey, std::string_view field, const db::Decimal& value) {
    if (std::find(kLabourValues.begin(), kLabourValues.end(), field) == kLabourValues.end()) return false;
    auto query = ofDate();
    query.where = "(" + query.where + ") AND pkey = :pkey";
    query.params.push_back({"pkey", std::string(pkey)});
    const auto found = report_.fetch(query);
    if (found.empty()) return false;
    report_.update(found.front().recno(), {{std::string(field), value.rounded(2)}});
    return true;
}

bool LabourReport::removeRow(std::string_view pkey) {
    auto query = ofDate();
    query.where = "(" + query.where + ") AND pkey = :pkey";
    query.params.push_back({"pkey", std::string(pkey)});
    return report_.markDeleted(query) > 0;
}

std::int64_t LabourReport::removeAll() {
    db::Transaction transaction(branch_);
    const auto marked = report_.markDeleted(ofDate());
    transaction.commit();
    return marked;
}

// The value is brought back to the two stored decimals after rounding: 12.67 rounded to 0 decimals
// is 13, stored as 13.00.
void LabourReport::round(int decimals) {
    db::Transaction transaction(branch_);
    for (const auto& row : report_.fetch(ofDate()))
        report_.update(row.recno(), {{"sum_plan", row["sum_plan"].decimal().rounded(decimals).rescaled(2)},
                                     {"sum_fakt", row["sum_fakt"].decimal().rounded(decimals).rescaled(2)}});
    transaction.commit();
}

// The result keeps two decimals, so it cannot be undone by multiplying: 1234.00 becomes 1.23. A
// second call divides again.
void LabourReport::divideBy1000() {
    db::Transaction transaction(branch_);
    for (const auto& row : report_.fetch(ofDate())) {
        db::FieldValues values;
        for (const auto field : kLabourValues)
            values.emplace_back(std::string(field),
                                db::Decimal::divide(row[field].decimal(), db::Decimal(1000), 2));
        report_.update(row.recno(), values);
    }
    transaction.commit();
}

}  // namespace pelt::reports::branch
