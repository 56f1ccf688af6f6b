/*
 * Reads cells of differing stored types as whole numbers, amounts or cross marks, with 0 standing
 * in for what cannot be read. The amount readers and the cross test are separate: amountOf returns
 * -1 for a crossed numeric cell, so code that sums must ask isCrossCell first or use
 * summedAmountOf.
 */
#include "framework/report/cells.h"

#include "platform/db/names.h"
#include "platform/text/trim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

namespace pelt::framework::report {

namespace {

// Integer division drops one decimal per step towards zero: -2.75 is mantissa -275 at scale 2,
// then -27, then -2.
std::int64_t truncated(const db::Decimal& d) {
    std::int64_t m = d.mantissa();
    for (int s = 0; s < d.scale(); ++s) m /= 10;
    return m;
}

// The sign and as many leading digits as 64 bits hold.
std::int64_t leadingNumber(std::string_view text) {
    text = text::trimBlanks(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    std::int64_t n = 0;
    for (const char c : text) {
        // The bound is tested before multiplying, so n * 10 + 9 still fits; further digits are
        // dropped. "12-3" gives 12 and "-7a" gives -7.
        if (c < '0' || c > '9' || n > (INT64_MAX - 9) / 10) break;
        n = n * 10 + (c - '0');
    }
    return negative ? -n : n;
}

}  // namespace

std::int64_t wholeOf(const db::Value& value) {
    const auto& v = value.variant();
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<db::Decimal>(&v)) return truncated(*d);
    if (const auto* r = std::get_if<double>(&v))
        return std::fabs(*r) < 9.2e18 ? static_cast<std::int64_t>(*r) : 0;  // NaN and past 64 bits: none
    if (const auto* t = std::get_if<db::Text>(&v)) return leadingNumber(*t);
    return 0;
}

db::Decimal amountOf(const db::Value& value) {
    const auto& v = value.variant();
    if (const auto* d = std::get_if<db::Decimal>(&v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return db::Decimal(*i);
    if (const auto* r = std::get_if<double>(&v)) return db::Decimal::fromDouble(*r, 6);
    if (const auto* t = std::get_if<db::Text>(&v)) return db::Decimal::parse(*t).value_or(db::Decimal(0));
    return db::Decimal(0);
}

db::Decimal summedAmountOf(const db::Value& value) {
    return isCrossCell(value) ? db::Decimal(0) : amountOf(value);
}

std::string codeOf(const db::Value& value) { return std::to_string(wholeOf(value)); }

// The text mark is compared after trimming and in upper case only; an empty cell is not crossed.
bool isCrossCell(const db::Value& value) {
    if (const auto* t = std::get_if<db::Text>(&value.variant())) {
        return text::trimBlanks(*t) == "X";
    }
    if (const auto* d = std::get_if<db::Decimal>(&value.variant())) return d->isCross();
    if (const auto* i = std::get_if<std::int64_t>(&value.variant())) return *i == -1;
    return false;
}

// The numeric mark is a plain -1 with no decimals, whatever the field's own scale.
db::Value crossFor(const db::FieldDecl& field) {
    if (field.isText()) return db::Value("X");
    return db::Value(db::Decimal(-1));
}

// Takes the first four characters as digits without checking them, so the text must start with the
// year: 2, 20, 202, 2024. An empty text skips the loop and gives 0.
int yearOf(const db::Value& date) {
    const std::string_view text = date.date();
    int year = 0;
    for (std::size_t i = 0; i < text.size() && i < 4; ++i) year = year * 10 + (text[i] - '0');
    return year;
}

// A row number wide enough for the row numbers of the annexes totalled by programme is no amount.
bool isAmountField(const db::FieldDecl& field) {
    // Width separates amounts from narrower numeric fields such as codes; nstr is excluded by name
    // because it can be as wide.
    return field.isScaled() && field.width >= 16 && db::lowerName(field.name) != "nstr";
}

std::vector<std::string> amountFields(const db::TableDecl& decl) {
    std::vector<std::string> out;
    for (const auto& f : decl.fields)
        if (isAmountField(f)) out.push_back(f.name);
    return out;
}

void sortByRowNumber(std::vector<db::Record>& rows) {
    // Each row's number read once; rows already in order (as a table mostly gives them) stay put.
    db::FieldPositions nstr({"nstr"});
    // Pairs of row number and original index are sorted instead of the records, so each record
    // moves once at the end. Numbers 3, 1, 2 become (1,1), (2,2), (3,0).
    std::vector<std::pair<std::int64_t, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(wholeOf(rows[i].at(nstr.of(rows[i])[0])), i);
    const auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (std::is_sorted(keys.begin(), keys.end(), byNumber)) return;
    // Stability keeps rows of equal number in their original order, which the comparison alone
    // does not ensure.
    std::stable_sort(keys.begin(), keys.end(), byNumber);
    std::vector<db::Record> sorted;
    sorted.reserve(rows.size());
    // Each index occurs once among the keys, so no record is moved from twice.
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

}  // namespace pelt::framework::report
