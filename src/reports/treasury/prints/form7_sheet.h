#pragma once
// Form 7's spreadsheet print: the data table rep.dbf that the report generator's template 7km.sbx of
// the SAB folder fills.
#include <filesystem>
#include <optional>
#include <string_view>

#include "framework/print/requisites.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

inline constexpr std::string_view kForm7Template = "7km.sbx";

// Deletes <folder>/rep.dbf and writes it anew from the report's rows of tens whose KPK the book holds,
// plus the caption line 21 "у тому числі:", in row-number order; `typeClass` (the report type's class)
// chooses the fund texts kk1 to kk3. Gives whether the report had such rows: only then the template is
// to run. Throws dbf::DbfError when the table cannot be written.
bool writeForm7Data(const std::filesystem::path& folder, const db::Table& report, const db::Table& kpkBook,
                    const framework::report::ReportIdentity& id, const print::SettingLookup& setting,
                    int typeClass);

// The data of the form's own template written into the folder (Form 7's or Form 4-1's): the template's
// name, or nullopt when the report has no rows to show.
std::optional<std::string_view> writeOwnSheetData(const TreasuryLayout& form,
                                                  const std::filesystem::path& folder,
                                                  const db::Table& report, const db::Table& kpkBook,
                                                  const framework::report::ReportIdentity& id,
                                                  const print::SettingLookup& setting, int typeClass);

}  // namespace pelt::reports::treasury::prints
