#include "exchange/transfer/transfer_origin.h"

#include <fmt/format.h>

#include "platform/db/table.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::exchange::transfer {

TransferOrigin transferOrigin(db::Container& system, std::string_view organisation, text::Date workingDate) {
    TransferOrigin origin;
    const auto org = db::Table::stored(system, "org")
                         .fetch({.where = "pkey = :pkey", .params = {{"pkey", std::string(organisation)}}});
    if (!org.empty()) origin.okpo = std::string(text::trimBlanks(org.front()["codtown"].text()));
    const auto settingsTable = db::Table::stored(system, "settings");
    db::Cursor settings = settingsTable.select();
    std::string date;
    while (settings.next()) {
        const db::Record& row = settings.record();
        const auto name = text::trimBlanks(row["c_name"].text());
        const auto child = text::trimBlanks(row["p_child"].text());
        if (text::equalsIgnoreCase(name, "ZAM_K") && child == text::trimBlanks(organisation))
            origin.zamK = text::trimBlanks(row["c_val"].text()) == "1";
        if (date.empty() && !child.empty() && text::equalsIgnoreCase(name, "CUR_DATE"))
            date = std::string(text::trimBlanks(row["c_val"].text()));
    }
    origin.proposedDate = date.empty() ? text::toDayMonthYear(workingDate) : date;
    return origin;
}

std::filesystem::path defaultTransferFolder(const std::filesystem::path& startFolder, text::Date today) {
    return startFolder / fmt::format("{:04}_{:02}_{:02}", today.year, today.month, today.day);
}

PeriodKind proposedKind(std::string_view dateText) {
    const auto date = text::parseDayMonthYear(dateText);
    return date && date->day == 31 && date->month == 12 ? PeriodKind::Year : PeriodKind::Quarter;
}

}  // namespace pelt::exchange::transfer
