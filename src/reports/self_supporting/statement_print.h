#pragma once
// The print of a financial-results statement: table "tmp" with the report's rows in ascending row code
// (type, name, row code, both amounts, is_sum) and the date values, gr 1 on the last rows moved onto
// the page of signatures; table "val" with the date values and m. Form 2 prints the day after the
// report date, Form 2-m the report date itself (and MyDate).
#include <filesystem>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/print/print_service.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"
#include "reports/self_supporting/statement_decl.h"

namespace pelt::reports::self_supporting {

// The date the print's words are made of.
text::Date printedDate(const StatementDecl& decl, text::Date reportDate);
// "перший квартал", "перше півріччя", "9 місяців", "рік" by the quarter of the month.
std::string periodWords(int month);

print::PrintJob statementPrintJob(const StatementDecl& decl, const std::vector<db::Record>& rows,
                                  const framework::report::ReportIdentity& id, int signatureRows,
                                  print::PrintRequisites requisites);

class StatementReport;

// The open report rendered through its layout in `repFolder`, the requisites from the organisation's
// settings.
print::PrintResult renderStatementPrint(StatementReport& report, int signatureRows,
                                        const std::filesystem::path& repFolder);

}  // namespace pelt::reports::self_supporting
