#pragma once
// The prints of annex 6: part 1 through layout "d1s", parts 2 and 3 through "d1s_2". Table "tmp" holds
// the rows of the part, in stored order (parts 2 and 3 by part, then stored order): cname, datvz,
// nstr, n1 to n16, MyDay and MyYear of the day after the report right-aligned in ten characters, MyMonth
// its genitive month, gr (1 on the last rows moved onto the page of signatures), and for parts 2 and 3 the
// part in `formula`; table "val" the date words.
#include <filesystem>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/print/print_service.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"

namespace pelt::reports::self_supporting {

enum class AnnexSixPrint { PartOne, PartsTwoAndThree };

print::PrintJob annexSixPrintJob(AnnexSixPrint which, const std::vector<db::Record>& rows,
                                 const framework::report::ReportIdentity& id, int signatureRows,
                                 print::PrintRequisites requisites);

class FixedRuleReport;

// The open report's print rendered through its layout in `repFolder`.
print::PrintResult renderAnnexSixPrint(FixedRuleReport& report, AnnexSixPrint which, int signatureRows,
                                       const std::filesystem::path& repFolder);

}  // namespace pelt::reports::self_supporting
