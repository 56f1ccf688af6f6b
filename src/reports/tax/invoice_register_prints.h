#pragma once
// The register's prints: one invoice on the paper form (layout nal2_2), section I with the head page
// (nal5_12, t_2_new), section II (t_1_new), and the whole register as a workbook: the data tables
// _t_2.dbf, _t_1.dbf and _t1_main.dbf in Windows-1251 for the template SAB/excel.sbx.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/tax/invoice_register.h"

namespace pelt::reports::tax {

// The signatories' settings globals.
struct Signatories {
    std::string boss, buh, bossName, buhName;
};

// Which register's print dialog runs the workbook print: the received register's leaves an empty tax
// number of an issued invoice empty and a zero VAT of exempt purchases blank.
enum class PrintDialog { Issued, Received };

struct PrintPeriod {
    pelt::text::Date from, to;
};

// Writes the three tables into `sab`, each after `discard` has removed an earlier file of its name.
// Throws dbf::DbfError naming the file when one cannot be written.
void writeRegisterWorkbookTables(const std::filesystem::path& sab, const db::Table& nal2_1,
                                 const db::Table& nal1_1, const db::Table& nal1_main, PrintPeriod period,
                                 PrintDialog dialog, const Signatories& signatories, const OrgCard& card,
                                 const std::function<void(const std::filesystem::path&)>& discard);

inline constexpr const char* kWorkbookTemplate = "excel.sbx";

// Section I: the head page (layout nal5_12) and the documents with their two total rows (t_2_new).
std::vector<print::PrintJob> issuedSectionJobs(const db::Table& nal2_1, const db::Table& nal1_main,
                                               PrintPeriod period, const Signatories& signatories);
// Section II (t_1_new): the documents with their two total rows, the head and the organisation.
print::PrintJob receivedSectionJob(const db::Table& nal1_1, const db::Table& nal1_main, PrintPeriod period,
                                   const Signatories& signatories, const OrgCard& card);
// One invoice on the paper form (nal2_2): its fields and its lines; the seller's tax number from the card.
print::PrintJob invoiceJob(const db::Record& invoice, const db::Table& nal2_2, const OrgCard& card);

// The eight characters of a date as DDMMYYYY; blanks for the empty date.
std::vector<std::string> dateDigits(const db::Value& date);

}  // namespace pelt::reports::tax
