/*
 * Gathers the defaults of a transfer window from one lookup in org and one pass over settings,
 * with the working date standing in for a missing date. The other functions derive a folder and a
 * period kind from dates.
 */
#include "exchange/transfer/transfer_origin.h"

#include <fmt/format.h>

#include "framework/report/org_settings_rows.h"
#include "platform/db/table.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::exchange::transfer {

TransferOrigin transferOrigin(db::Container& system, std::string_view organisation, text::Date workingDate) {
    TransferOrigin origin;
    const auto org = db::Table::stored(system, "org")
                         .fetch({.where = "pkey = :pkey", .params = {{"pkey", std::string(organisation)}}});
    // With no matching org row okpo stays empty.
    if (!org.empty()) origin.okpo = std::string(text::trimBlanks(org.front()["codtown"].text()));
    const auto settingsTable = db::Table::stored(system, "settings");
    db::Cursor settings = settingsTable.select();
    std::string date, own;
    while (settings.next()) {
        const db::Record& row = settings.record();
        const auto name = text::trimBlanks(row["c_name"].text());
        const auto child = text::trimBlanks(row["p_child"].text());
        const bool mine = child == text::trimBlanks(organisation);
        const auto value = text::trimBlanks(row["c_val"].text());
        // No test for an earlier hit, so a later row overrides it.
        if (text::equalsIgnoreCase(name, "ZAM_K") && mine)
            origin.zamK = framework::report::settingIsOne(value);
        if (!text::equalsIgnoreCase(name, "CUR_DATE")) continue;
        // A row with a blank value leaves the date empty, so the next CUR_DATE row is tried; rows
        // without p_child count for no organisation here.
        if (date.empty() && !child.empty()) date = std::string(value);
        if (own.empty() && mine) own = std::string(value);
    }
    const std::string working = text::toDayMonthYear(workingDate);
    origin.proposedDate = date.empty() ? working : date;
    origin.ownDate = own.empty() ? working : own;
    return origin;
}

std::filesystem::path defaultTransferFolder(const std::filesystem::path& startFolder, text::Date today) {
    // 5 March 2024 gives the subfolder 2024_03_05; the path is only composed, not created.
    return startFolder / fmt::format("{:04}_{:02}_{:02}", today.year, today.month, today.day);
}

PeriodKind proposedKind(std::string_view dateText) {
    const auto date = text::parseDayMonthYear(dateText);
    // "31/12/2024" gives Year; "30/09/2024" and text that does not parse give Quarter.
    return date && date->day == 31 && date->month == 12 ? PeriodKind::Year : PeriodKind::Quarter;
}

}  // namespace pelt::exchange::transfer
