#pragma once
// The print of Form 4-n through layout "d_4n", dated the first day of the month after the report date
// ("1 Січня" of the next year for December). Table "tmp": every field of the report's volume rows whose
// KPK the KPK book names, in row-code order, then MyDay ("1"), MyYear (right-aligned in ten
// characters), MyMonth (genitive), gr (1 on the last rows moved onto the page of signatures) and ckpk.
// Table "val": the staff rows in stored order as cname1.., nstr1.. (three digits, "090") and n11..n33,
// empty texts and zeros for rows the report lacks, then the report's kpk and ckpk and the printed date's
// MyDay, MyMonth and MyYear, for the layout's heading.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/print/print_service.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"

namespace pelt::reports::self_supporting {

print::PrintJob researchPrintJob(std::vector<db::Record> volumes, const std::vector<db::Record>& staff,
                                 const framework::report::ReportIdentity& id,
                                 const std::map<std::int64_t, std::string>& kpkNames, int signatureRows,
                                 print::PrintRequisites requisites);

class ResearchReport;

print::PrintResult renderResearchPrint(ResearchReport& report, int signatureRows,
                                       const std::filesystem::path& repFolder);

}  // namespace pelt::reports::self_supporting
