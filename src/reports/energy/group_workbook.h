#pragma once
// The old layout's workbook by programme-code groups: the report date's rows of a programme, of a
// group of programmes or of all of them summed per book row, laid out as the statement "Дані про стан
// розрахунків" in SAB/zvit.xlsx.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/office/workbook.h"
#include "reports/energy/energy_report.h"

namespace pelt::reports::energy {

struct GroupLine {
    db::Decimal kod;
    std::string cname;
    std::vector<db::Decimal> values;  // kol .. zf_k, fakt
};

// `picked`: the programme text the picker gave for the all-KPK report (nullopt for another report;
// empty: cancelled, the stored all-KPK rows). Groups in ascending book row number; a field is -1 when
// every row of the group holds -1 in it, else the sum of the others (r recomputed from the group's
// settlements and consumption, the tariff as the layout declares).
std::vector<GroupLine> groupLines(const ReportTables& t, const ReportId& id,
                                  const std::optional<std::string>& picked);

// The laid-out sheet; `tariff` adds the 32nd column (an organisation without subordinates); `code` is
// A5's text.
office::Workbook groupWorkbook(const std::vector<GroupLine>& lines, const std::filesystem::path& file,
                               const text::Date& date, const std::string& ustanova, const std::string& code,
                               bool tariff);

}  // namespace pelt::reports::energy
