/*
 * Declares the five row pickers, builds their lists from the two books and keeps the choice of one
 * opening. pickerLists selects the list builders by kind; the lists then go into a PickerSession,
 * whose choose methods turn a list index into the entry's value. confirm marks the result as
 * accepted once a code is chosen where one is needed.
 */
#include "framework/params/row_pickers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "framework/params/table_values.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::framework::params {
namespace {

// Kept in the order of PickerKind: pickerDecl indexes the array by the kind and pickerByName casts
// the position back to it, so a moved row would answer for another kind.
constexpr std::array<PickerDecl, 5> kPickers = {{
    {"i", "Добавление записи", "", "", "Добавить", true},
    {"i1", "Добавление записи", "КЕКВ:", "КПК:", "Добавить", true},
    {"i2", "Добавление записи", "КЕКВ:", "", "Добавить", true},
    {"i3", "Добавление записи", "КЕКВ:", "", "Добавить", true},
    {"kpk_insert", "Вставка записи", "", "КПК:", "OK", false},
}};

std::string trimmed(std::string_view s) { return std::string(pelt::text::trimBlanks(s)); }

// The number formed by the first `digits` digits of a non-negative whole number.
std::int64_t firstDigits(std::int64_t n, int digits) {
    std::int64_t limit = 1;
    // With 3 digits limit becomes 1000, so 1234567 is cut down to 123, while 45 is under the limit
    // and comes back as it is.
    for (int i = 0; i < digits; ++i) limit *= 10;
    while (n >= limit) n /= 10;
    return n;
}

std::vector<db::Record> sortedBy(std::vector<db::Record> rows, std::string_view field) {
    // Stable, so rows with equal numbers keep the order they were fetched in.
    std::ranges::stable_sort(rows, [&](const db::Record& a, const db::Record& b) {
        return wholeNumber(a[field]) < wholeNumber(b[field]);
    });
    return rows;
}

// Row book entries that have a number in the opening window's rows, by that number.
ListEntries numberedRows(const db::Table& zachto, std::string_view rowColumn, bool nameFirst) {
    auto rows = zachto.fetch();
    // An empty cell reads as 0 too, so a row without a number in this column drops out.
    std::erase_if(rows, [&](const db::Record& r) { return wholeNumber(r[rowColumn]) == 0; });
    ListEntries list;
    for (const auto& row : sortedBy(std::move(rows), rowColumn)) {
        const auto name = firstChars(row["cname"].text(), 64);
        const auto number = numberText(row[rowColumn]);
        // With nameFirst an entry reads "name | 30", without it "2210 | Строка: 30 | name".
        list.push_back({nameFirst
                            ? trimmed(name) + " | " + number
                            : numberText(row["kekv"]) + " | Строка: " + number + " | " + std::string(name),
                        std::string(row["pkey"].text())});
    }
    return list;
}

ListEntries everyRowByKekv(const db::Table& zachto) {
    ListEntries list;
    for (const auto& row : sortedBy(zachto.fetch(), "kekv"))
        list.push_back({numberText(row["kekv"]) + " | " + std::string(firstChars(row["cname"].text(), 64)),
                        std::string(row["pkey"].text())});
    return list;
}

ListEntries unitProgrammes(const db::Table& kpk, std::int64_t codeSet, bool byCode) {
    ListEntries list;
    for (const auto& row : kpk.fetch({.order = byCode ? "kpk" : ""})) {
        const auto code = wholeNumber(row["kpk"]);
        // A negative code is dropped first, as firstDigits shortens non-negative numbers only.
        // With codeSet 123, code 1234567 is kept and 1244567 is not.
        if (code < 0 || firstDigits(code, 3) != codeSet) continue;
        const auto name = firstChars(row["ckpk"].text(), byCode ? 100 : 75);
        list.push_back({std::to_string(code) + " | " + (byCode ? std::string(name) : trimmed(name)),
                        std::to_string(code)});
    }
    return list;
}

}  // namespace

const PickerDecl& pickerDecl(PickerKind kind) { return kPickers.at(static_cast<std::size_t>(kind)); }

std::optional<PickerKind> pickerByName(std::string_view name) {
    for (std::size_t i = 0; i < kPickers.size(); ++i)
        if (kPickers[i].name == name) return static_cast<PickerKind>(i);
    return std::nullopt;
}

PickerLists pickerLists(PickerKind kind, const db::Table& zachto, const db::Table& kpk,
                        std::string_view rowColumn, std::int64_t codeSet) {
    switch (kind) {
        case PickerKind::I:
            return {.codes = numberedRows(zachto, rowColumn, false)};
        case PickerKind::I1:
            return {everyRowByKekv(zachto), unitProgrammes(kpk, codeSet, false)};
        case PickerKind::I2:
            return {.codes = numberedRows(zachto, rowColumn, true)};
        case PickerKind::I3:
            return {.codes = everyRowByKekv(zachto)};
        case PickerKind::KpkInsert:
            return {.kpks = unitProgrammes(kpk, codeSet, true)};
    }
    return {};
}

PickerSession::PickerSession(PickerKind kind, PickerLists lists, std::string initialKpk)
    : decl_(&pickerDecl(kind)), lists_(std::move(lists)) {
    // The passed-in KPK is the result until chooseKpk replaces it, so it comes back even from a
    // picker without a KPK list.
    result_.kpk = std::move(initialKpk);
}

void PickerSession::chooseCode(int index) {
    // An index outside the list, such as the -1 of a combo box with nothing shown, leaves the
    // earlier choice in place.
    if (index >= 0 && static_cast<std::size_t>(index) < lists_.codes.size())
        result_.zachtoKey = lists_.codes[static_cast<std::size_t>(index)].value;
}

void PickerSession::chooseKpk(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < lists_.kpks.size())
        result_.kpk = lists_.kpks[static_cast<std::size_t>(index)].value;
}

bool PickerSession::confirm() {
    if (decl_->hasCodeList && result_.zachtoKey.empty()) return false;
    result_.confirmed = true;
    return true;
}

}  // namespace pelt::framework::params
