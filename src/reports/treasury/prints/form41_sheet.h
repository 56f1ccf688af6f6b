#pragma once
// Form 4-1's spreadsheet print: the data table rep.dbf that the report generator's template 4_1km.sbx
// of the SAB folder fills.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/print/requisites.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "reports/treasury/prints/sheet_heading.h"

namespace pelt::reports::treasury::prints {

inline constexpr std::string_view kForm41Template = "4_1km.sbx";
inline constexpr std::string_view kForm41Data = "rep.dbf";
inline constexpr std::string_view kNoRowsMessage = "Немає даних!";
inline constexpr std::string_view kNoRowsTitle = "Увага";

// The SAB folder beside the program.
std::filesystem::path sabFolder();

// The amount as the sheet shows it by NL: -1 "X"; NL 1: a zero "0.00"; a zero with NL 0, and every
// amount of row 71, blank; a zero with NL 2 "---"; otherwise the plain number with two decimals.
std::string form41AmountText(const db::Decimal& amount, int nl, std::int64_t nstr);

// Deletes <folder>/rep.dbf and writes it anew from the report's rows of tens whose KPK the book holds,
// plus the row 71 "у тому числі:", in row-number order. Gives whether the report had such rows: only
// then the template is to run. Throws dbf::DbfError when the table cannot be written.
bool writeForm41Data(const std::filesystem::path& folder, const db::Table& report, const db::Table& kpkBook,
                     const framework::report::ReportIdentity& id, const print::SettingLookup& setting);

}  // namespace pelt::reports::treasury::prints
