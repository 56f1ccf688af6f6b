/*
 * Gathers what the annual print jobs need from an open report and hands it to the job builders.
 * The report prints fetch the rows under the form's own condition and add the programme names
 * found in the same container. The sheet print takes two steps: partSheetLines collects the
 * subordinates' lines, and partSheetPrint turns them into a job.
 */
#include "reports/annual/part_prints.h"

#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/treasury/prints/subordinate_reports.h"
#include "schema/reference_books.h"

namespace pelt::reports::annual {

std::map<std::int64_t, std::string> kpkNamesBeside(const db::Table& report) {
    std::map<std::int64_t, std::string> names;
    if (!report.container().hasTable("kpk")) return names;
    const db::Table kpk(report.container(), schema::kpk());
    // emplace keeps the first name when a programme code occurs twice; later rows with that code
    // are ignored.
    for (const db::Record& row : kpk.fetch())
        names.emplace(framework::report::wholeOf(row["kpk"]),
                      std::string(text::trimBlanks(row["ckpk"].text())));
    return names;
}

print::PrintJob partReportPrint(const framework::two_part::PartForm& part, const PartPrintDecl& print,
                                int signatureRows, print::PrintRequisites requisites) {
    const db::Table& table = part.table();
    return partPrintJob(part.declaration(), print, table.fetch(part.condition().toQuery(table.decl())),
                        part.identity(), kpkNamesBeside(table), signatureRows, std::move(requisites));
}

std::optional<std::vector<SheetLine>> partSheetLines(const framework::two_part::PartForm& part,
                                                     const framework::consolidation::OrgTree& tree) {
    // Checked before any subordinate is read. The caller can thus tell "no subordinates" (nullopt)
    // from subordinates that yielded no lines (an empty vector).
    if (framework::consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg).empty()) return std::nullopt;
    return sheetLines(part.declaration(), treasury::prints::subordinateReports(
                                              tree, part.table().decl(), part.condition(), false, false));
}

print::PrintJob partSheetPrint(const framework::two_part::PartForm& part, const PartPrintDecl& print,
                               const std::vector<SheetLine>& lines, print::PrintRequisites requisites) {
    return sheetPrintJob(part.declaration(), print, lines, part.identity(), std::move(requisites));
}

// Derives the print from the annex's form declaration, so a changed grid column or amount field
// changes the print as well.
AnnexPrintDecl gridPrint(const framework::annex::AnnexDeclaration& annex) {
    return {
        .layout = annex.form.printLayout, .columns = annex.form.columns, .amounts = annex.form.amountFields};
}

print::PrintJob annexReportPrint(framework::annex::AnnexForm& form, const framework::report::ReportHost& host,
                                 const AnnexPrintDecl& print, int signatureRows) {
    const db::Table& table = form.table();
    const framework::report::ReportIdentity& id = form.identity();
    // The settings are read through the host at the moment of printing, and the period in the
    // requisites comes from the report's own date and `mk`, not from today's date.
    return annexPrintJob(
        print, table.fetch(form.condition().toQuery(table.decl())), id, kpkNamesBeside(table), signatureRows,
        print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                      print::reportPeriod(id.ddate, id.mk)));
}

}  // namespace pelt::reports::annual
