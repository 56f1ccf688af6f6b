#pragma once
// The report-generator print of the forms that declare a sheet: the data table rep.dbf of the SAB
// folder, which the form's template fills.
#include <filesystem>

#include "framework/print/requisites.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

// Deletes <folder>/rep.dbf and writes it anew: the report's rows of tens whose KPK the book holds and
// the sub-heading row "у тому числі:", in row-number order, each with the heading texts before its
// cells and the signatures after them. Gives whether the report had such rows: only then the template
// is to run. Throws dbf::DbfError when the table cannot be written.
bool writeReportSheet(const std::filesystem::path& folder, const TreasuryLayout& form,
                      const db::Table& report, const db::Table& kpkBook,
                      const framework::report::ReportIdentity& id, const print::SettingLookup& setting);

}  // namespace pelt::reports::treasury::prints
