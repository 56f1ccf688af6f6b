/*
 * Finds out which subordinate organisations have a given report for a date, per budget code, and
 * lays the answer out for printing. offeredReports() gives the tables to choose from,
 * receivedReports() reads the subordinates' databases for one of them, and orgZvitJob() turns the
 * resulting rows into a print job. The rows can cover the reports found or the codes each
 * organisation is expected to report on.
 */
#include "exchange/received/received_reports.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>

#include <fmt/format.h>

#include "exchange/prints/text_column.h"
#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::exchange::received {

namespace {

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

constexpr std::string_view kNotListed = "Список звітів не складено.";

// A subordinate with what the system database says of it: the text of its KFK setting, and iord,
// which stays 0 when the org table has no such column.
struct Sub {
    framework::consolidation::OrgLink link;
    std::string kfk;
    std::int64_t iord = 0;
};

}  // namespace

// A system database without vuz_info offers nothing, which is not an error. Titles are cut to 100
// characters, and equal ones keep the order of the table.
std::vector<ReportChoice> offeredReports(db::Container& system) {
    std::vector<ReportChoice> out;
    if (!system.hasTable("vuz_info")) return out;
    for (const auto& row : db::Table::stored(system, "vuz_info").fetch()) {
        const auto table = trimmed(row["c_tbl_name"].text());
        // A name passes when it contains one of the parts anywhere, so form431 is offered through
        // "form43".
        const bool offered = std::ranges::any_of(
            std::array{"form2", "form41", "form42", "form43", "form7", "form44", "energo_zvit"},
            [&](const char* part) { return table.find(part) != std::string::npos; });
        if (!offered) continue;
        const std::string title(std::string(row["c_name"].text()).substr(0, 100));
        out.push_back({trimmed(row["pkey"].text()), table, title});
    }
    std::ranges::stable_sort(out, {}, &ReportChoice::title);
    return out;
}

// Looks for the code in a comma-separated list, comparing numbers and not text. In "10, 2x,,30"
// the code 30 is found: 10 differs, "2x" is dropped because parsing stops before its end, and the
// empty item is skipped. The code 2 is not found there, nor is anything in an empty list.
bool kfkHolds(std::string_view list, std::int64_t code) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        const auto item = text::trimBlanks(list.substr(0, comma));
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (!item.empty() && error == std::errc{} && end == item.data() + item.size() && value == code)
            return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

// With `emptyRows` a subordinate gets a row for each code of its KFK list, marked or not; without
// it, a row for each code it has reported. Say the codes are 10 and 20, the list holds 10 and the
// report holds 20: the first way gives 10 unmarked, the second gives 20 marked.
std::vector<OrgZvitRow> receivedReports(const framework::consolidation::OrgTree& tree,
                                        const std::filesystem::path& headReportDb, std::string_view table,
                                        text::Date date, bool emptyRows) {
    const framework::consolidation::OrgDirectory directory(tree);
    const std::filesystem::path ownReportDb = directory.linkOf(tree.currentOrg).reportDb;
    std::vector<Sub> subs;
    for (auto& link : framework::consolidation::addedChildren(
             directory.childrenOf(tree.currentOrg), ownReportDb,
             [](const framework::consolidation::OrgLink& org) { return org.reportDb; }))
        subs.push_back({std::move(link), {}, 0});
    // The position after this sort becomes the printed order number, and `found` and `indexOf`
    // below rely on it too, so the list must not be reordered later.
    std::ranges::sort(subs, {}, [](const Sub& s) { return s.link.key; });
    const auto org = db::Table::stored(tree.system, "org");
    const auto settings = db::Table::stored(tree.system, "settings");
    for (auto& sub : subs) {
        for (const auto& row : org.fetch({.where = "trim(pkey) = :k", .params = {{"k", sub.link.key}}}))
            if (row.layout().find("iord")) sub.iord = framework::report::wholeOf(row["iord"]);
        // The first KFK setting, in any letter case, is the one used.
        for (const auto& row :
             settings.fetch({.where = "trim(p_child) = :k", .params = {{"k", sub.link.key}}}))
            if (text::equalsIgnoreCase(trimmed(row["c_name"].text()), "KFK")) {
                sub.kfk = trimmed(row["c_val"].text());
                break;
            }
    }
    std::vector<std::int64_t> codes;
    {
        // Opened in a block of its own so that the head's database is closed again before the
        // subordinates' are read.
        db::Container head(headReportDb, db::OpenMode::ReadOnly);
        for (const auto& row : db::Table::stored(head, "kpk").fetch())
            codes.push_back(framework::report::wholeOf(row["kpk"]));
    }
    std::ranges::sort(codes);
    const std::string field = std::string(table).find("energo_zvit") != std::string::npos ? "kpk_kod" : "kpk";
    // Runs parallel to `subs`: the set at index i holds the codes that subordinate i has reported.
    std::vector<std::set<std::int64_t>> found(subs.size());
    std::map<std::string, std::size_t, std::less<>> indexOf;
    std::vector<framework::consolidation::OrgLink> withDatabase;
    // Counts down with the test before the decrement, so three entries give 2, 1, 0 and an empty
    // list gives none, with no unsigned value below zero in use.
    for (std::size_t i = subs.size(); i-- > 0;) {
        // Such a subordinate keeps an empty set, so with `emptyRows` it is still listed, without a
        // mark.
        if (!std::filesystem::exists(subs[i].link.reportDb)) continue;  // no database: no rows
        indexOf.emplace(subs[i].link.key, i);
        withDatabase.push_back(subs[i].link);
    }
    framework::consolidation::readSubordinateReports(
        withDatabase, ownReportDb, {},
        [&](const framework::consolidation::OrgLink& org, db::Container& db) {
            if (!db.hasTable(table)) return;
            // Several rows with one code count once, as they go into a set. The lookup by key
            // succeeds because the reader is given the same links that were entered in `indexOf`.
            for (const auto& row : db::Table::stored(db, table).fetch(
                     {.where = "datvz = :d", .params = {{"d", db::DateText{text::toStorageText(date)}}}}))
                found[indexOf.at(org.key)].insert(framework::report::wholeOf(row[field]));
        },
        kNotListed);
    std::vector<OrgZvitRow> rows;
    for (const auto code : codes)
        for (std::size_t i = 0; i < subs.size(); ++i) {
            if (emptyRows && !kfkHolds(subs[i].kfk, code)) continue;
            const bool da = found[i].contains(code);
            if (!emptyRows && !da) continue;
            // The number is the place among all subordinates, not among the rows shown: if the
            // second of three has no row, the numbers read 1 and 3.
            rows.push_back({code, subs[i].link.name, da, static_cast<int>(i) + 1, subs[i].iord});
        }
    std::ranges::stable_sort(rows, [](const OrgZvitRow& a, const OrgZvitRow& b) {
        return a.kpk != b.kpk ? a.kpk < b.kpk : a.n < b.n;
    });
    return rows;
}

// The day after the report date, carried over month and year: 28.02.2024 gives 29.02.2024,
// 31.03.2024 gives 01.04.2024 and 31.12.2023 gives 01.01.2024. An empty date and kind 3 come back
// unchanged.
text::Date referenceDate(text::Date date, int kind) {
    if (kind == 3 || date.isEmpty()) return date;
    if (date.day < text::daysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

// Fills four tables for the layout: `cap` with one row of heading values, `cur` with the report
// rows, and `kv` and `mes` with fixed texts. An empty date prints as an empty text.
print::PrintJob orgZvitJob(const std::vector<OrgZvitRow>& rows, const PrintPeriod& period) {
    const auto dayText = [](text::Date date) {
        return date.isEmpty() ? std::string() : text::toDayMonthYear(date);
    };
    print::PrintTable cap{
        "cap",
        {{"CAPTION"}, {"DATVZ"}, {"M_K", lotrix::MemoryType::Integer}, {"DATE_REF"}},
        {{trimmed(period.title), dayText(period.date), static_cast<std::int32_t>(period.kind),
          dayText(referenceDate(period.date, period.kind))}}};
    print::PrintTable kv{"kv", {{"TEXT"}}, {}};
    for (const char* text : {"перший квартал", "перше півріччя", "9 місяців", " "})
        kv.rows.push_back({std::string(text)});
    // Thirteen names, January repeated, so the place after December holds a name as well.
    print::PrintTable mes{"mes", {{"NAME"}}, {}};
    for (const char* name : {"Січня", "Лютого", "Березня", "Квітня", "Травня", "Червня", "Липня", "Серпня",
                             "Вересня", "Жовтня", "Листопада", "Грудня", "Січня"})
        mes.rows.push_back({std::string(name)});
    // Numbers are turned into texts to fit the text columns of the band. KOD is passed in the
    // table but has no column in the band below.
    print::PrintTable cur{"cur", {{"KPK"}, {"CNAME"}, {"DA"}, {"KOD"}, {"N"}}, {}};
    for (const auto& row : rows)
        cur.rows.push_back({std::to_string(row.kpk), row.cname, std::string(row.da ? "V" : " "),
                            std::to_string(row.kod), std::to_string(row.n)});
    return prints::bandJob(
        "org_zvit", {std::move(cap), std::move(cur), std::move(kv), std::move(mes)},
        {prints::textColumn("KPK", "КПК", "1", 15), prints::textColumn("CNAME", "Організація", "2", 60),
         prints::textColumn("DA", "Звіт є", "3", 10, print::Align::Center),
         prints::textColumn("N", "Порядок", "4", 15)});
}

}  // namespace pelt::exchange::received
