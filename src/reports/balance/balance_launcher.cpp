/*
 * Prepares what the launcher dialog shows, checks what the user entered and derives the date words
 * for the print. `launcherChoices` gathers the setting and the KPK list from two databases opened
 * read-only, with `showsKpk` deciding whether the list appears. `checkEntry` then returns either a
 * date with a KPK or a message. The functions keep no state between calls.
 */
#include "reports/balance/balance_launcher.h"

#include <algorithm>

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "framework/report/org_settings_rows.h"
#include "platform/db/container.h"
#include "platform/text/trim.h"

namespace pelt::reports::balance {

namespace {

// The first `count` characters of UTF-8 text.
std::string firstChars(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; at < text.size() && n < count; ++n) {
        // Bytes of the form 10xxxxxx continue a character and are taken with it, so the cut does
        // not split one: two characters of "Код" are four bytes.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return std::string(text.substr(0, at));
}

}  // namespace

std::vector<KpkChoice> kpkChoices(const db::Table& kpk, int gOrMBud, std::int64_t codeSet) {
    std::vector<std::pair<std::int64_t, KpkChoice>> rows;
    for (const db::Record& r : kpk.fetch()) {
        const std::int64_t code = framework::report::wholeOf(r["kpk"]);
        // With `gOrMBud` 0 the row -1 passes whatever its `kvk`, so the all-programmes choice
        // stays on offer.
        if (gOrMBud == 0 && code != -1 && framework::report::wholeOf(r["kvk"]) != codeSet) continue;
        const std::string name = firstChars(text::trimBlanks(r["ckpk"].text()), 60);
        rows.push_back(
            {code, {std::to_string(code), code == -1 ? name : std::to_string(code) + " | " + name}});
    }
    // Sorted by the number, since as text 10 would come before 9. Rows of equal code keep the
    // order they were fetched in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<KpkChoice> choices;
    for (auto& [code, choice] : rows) choices.push_back(std::move(choice));
    return choices;
}

LauncherChoices launcherChoices(const std::filesystem::path& reportDb, const std::filesystem::path& systemDb,
                                std::string_view currentOrg, std::int64_t kind, int gOrMBud,
                                std::int64_t codeSet) {
    bool balKpk = false;
    // Tested before opening, so a missing file leaves the default instead of an open error.
    if (std::filesystem::exists(systemDb)) {
        db::Container system(systemDb, db::OpenMode::ReadOnly);
        if (system.hasTable("settings"))
            balKpk = framework::report::orgSettingIsOne(db::Table::stored(system, "settings"), currentOrg,
                                                        "BAL_KPK");
    }
    LauncherChoices choices{.balKpk = balKpk, .kpkShown = showsKpk(kind, balKpk), .kpks = {}};
    if (std::filesystem::exists(reportDb)) {
        db::Container reports(reportDb, db::OpenMode::ReadOnly);
        if (reports.hasTable("kpk"))
            choices.kpks = kpkChoices(db::Table::stored(reports, "kpk"), gOrMBud, codeSet);
    }
    return choices;
}

bool showsKpk(std::int64_t kind, bool balKpk) { return kind != 1 || balKpk; }

LauncherCheck checkEntry(const LauncherEntry& entry) {
    const std::optional<text::Date> date = text::parseDayMonthYear(entry.date);
    if (!date) return {.date = std::nullopt, .kpk = {}, .message = std::string(kBadDate)};
    // A date that parses but is empty counts as a field not filled in, unlike text that does not
    // parse. The KPK is required just when its list is shown.
    if (date->isEmpty() || (entry.kpkShown && text::trimBlanks(entry.kpk).empty()))
        return {.date = std::nullopt, .kpk = {}, .message = std::string(kFillFields)};
    // A hidden list hands on an empty KPK, which `openingKpk` reads as -1 for kind 1.
    return {
        .date = date, .kpk = entry.kpkShown ? std::string(text::trimBlanks(entry.kpk)) : "", .message = {}};
}

BalanceTitle balanceTitle(text::Date date) {
    // The day, month and year come from the next day, the quarter and `m` from the report date
    // itself. For 31 December 2023 that is day 1, year 2024, quarter (12 + 2) / 3 = 4, `m` 12 and
    // `plus_god` 1.
    const text::Date next = framework::annex::nextDay(date);
    return {.MyDay = std::to_string(next.day),
            .MyMonth = print::genitiveMonth(next.month),
            .MyYear = std::to_string(next.year),
            .MyQuarter = print::periodPhrase((date.month + 2) / 3),
            .MyMonthN = next.month,
            .m = date.month,
            .plus_god = date.month == 12 ? 1 : 0};
}

}  // namespace pelt::reports::balance
