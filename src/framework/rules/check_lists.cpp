/*
 * Prepares what the check dialogs offer and preselect. Two functions turn table rows into pairs of
 * shown text and value, the value being the code as decimal text. reportFormPreset reads such a
 * value back to choose a programme.
 */
#include "framework/rules/check_lists.h"

#include <charconv>

#include <fmt/format.h>

#include "framework/report/cells.h"
#include "framework/report/kekv_digits.h"
#include "platform/db/table.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::framework::rules {

using report::wholeOf;

namespace {

// The whole text must be a number: "-1" gives -1, while "12a" and an empty text give nothing.
std::optional<std::int64_t> valueOf(const params::ListEntry& entry) {
    std::int64_t n = 0;
    const auto& v = entry.value;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

}  // namespace

ListEntries checkKpkList(const db::Table& kpk, int gOrMBud, std::int64_t codeSet) {
    ListEntries out;
    for (const auto& row : kpk.fetch({.order = "kpk"})) {
        const std::int64_t code = wholeOf(row["kpk"]);
        const auto name = params::firstChars(text::trimBlanks(row["ckpk"].text()), 60);
        // Tested first, so the row -1 is listed whatever the budget and codeSet. In the other
        // branch the test for code >= 0 keeps negative codes from reaching GetLastPosis.
        if (code == -1) {
            out.push_back({std::string(name), "-1"});
        } else if (gOrMBud != 0 || (code >= 0 && report::GetLastPosis(code, 3) == codeSet)) {
            out.push_back({fmt::format("{} | {}", code, name), std::to_string(code)});
        }
    }
    return out;
}

ListEntries checkTypeList(const db::Table& adiTp) {
    ListEntries out;
    for (const auto& row : adiTp.fetch({.order = "uid"})) {
        const std::int64_t uid = wholeOf(row["uid"]);
        // The width is a minimum: uid 7 gets nine blanks before it, and a longer number is not
        // cut.
        out.push_back(
            {fmt::format("{:>10} {}", uid, text::trimBlanks(row["cname"].text())), std::to_string(uid)});
    }
    return out;
}

bool yearPreselected(const text::Date& curDate) { return curDate.month == 12; }

CheckPreset reportFormPreset(std::string_view table, std::int64_t kpk, std::int64_t adiTp,
                             const ListEntries& kpkList) {
    const bool balance = text::equalsIgnoreCase(text::trimBlanks(table), "balance");
    CheckPreset preset{.kpk = kpk, .adiTp = balance ? 1 : adiTp};
    // The list is ordered by code, so its first entry is normally -1 when that row exists. A form
    // for programme 101 other than the balance keeps 101; an empty list leaves the programme
    // unset.
    if (balance || kpk == -1) preset.kpk = kpkList.empty() ? std::nullopt : valueOf(kpkList.front());
    return preset;
}

}  // namespace pelt::framework::rules
