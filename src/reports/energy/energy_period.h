#pragma once
// The reporting month of the energy launcher: the period text "MMYYYY" that energo_month makes and
// vuz.ini remembers, the month-end snap of the launcher's date box and its list of reports.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/energy/energy_report.h"

namespace pelt::reports::energy {

struct Period {
    int month = 1;
    int year = 0;
};

// "MMYYYY": two digits of a month 1-12 and a four-digit year; nullopt for anything else.
std::optional<Period> parsePeriod(std::string_view text);
std::string periodText(const Period& period);

// What the month dialog opens with: the month and year shown, and the result of a dialog left without
// OK (the remembered period, or January of the current year).
struct MonthChoice {
    int month = 1;
    int year = 0;
    std::string preset;
};
MonthChoice monthDialogStart(const std::optional<std::string>& remembered, const text::Date& today);
// The period of the dialog's OK; nullopt for a year that is not four digits.
std::optional<std::string> chosenPeriod(int month, std::string_view yearBox);

// The last day of the month of "dd/mm/yyyy" (the typed day is ignored); nullopt when its month and
// year make no date, and the text stays as typed.
std::optional<text::Date> monthEnd(std::string_view typed);

// What the user reads for a KPK: its digits, or the all-programme caption the other families show for -1.
std::string kpkCaption(std::int64_t kpk);
// "31/03/2011 | 110170" ("| По всем" for all programmes); the line is split again at its first "|", the
// KPK keeping its leading blank.
std::string listLine(const ReportId& id);
std::optional<std::pair<text::Date, std::string>> splitListLine(std::string_view line);
// The numeric value of a KPK text (" 110170", "-1", the all-programme caption); 0 for text that is no
// number.
std::int64_t kpkValue(std::string_view text);

// The reports of the period's month in `report`, by date ascending, then KPK descending.
std::vector<ReportId> reportsOfMonth(const db::Table& report, const Period& period);

}  // namespace pelt::reports::energy
