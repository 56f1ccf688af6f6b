#pragma once
// The print of a cash-flow or equity statement: table "tmp" with every field of the report's rows whose
// KPK the KPK book names, in ascending row code, then gr (1 on the last rows moved onto the page of
// signatures) and ckpk, the programme's name; table "val" with the report date's MyYear, MyDay, MyMonth
// (its name), MyMonthN and the report's kpk and ckpk.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/print/print_service.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"
#include "reports/self_supporting/fixed_rules.h"

namespace pelt::reports::self_supporting {

// A heading split into the caption and the number a print column shows (its last word when that is a
// number): "Код рядка --- 2" gives
// "Код рядка" and "2", the words between runs of dashes (or of underscores) joined by ", ".
std::pair<std::string, std::string> printCaption(const std::string& heading);

// The band over "tmp" with a column per heading of the form: the name, the row code, the amounts.
print::TableBand headingBand(const FixedRuleForm& form);

print::PrintJob fixedRulePrintJob(const FixedRuleForm& form, std::vector<db::Record> rows,
                                  const framework::report::ReportIdentity& id,
                                  const std::map<std::int64_t, std::string>& kpkNames, int signatureRows,
                                  print::PrintRequisites requisites);

class FixedRuleReport;

// The open report rendered through its layout in `repFolder`, the requisites from the organisation's
// settings.
print::PrintResult renderFixedRulePrint(FixedRuleReport& report, int signatureRows,
                                        const std::filesystem::path& repFolder);

}  // namespace pelt::reports::self_supporting
