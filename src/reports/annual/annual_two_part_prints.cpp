/*
 * Gathers the rows, programme names and report identity that the prints of a two-part report need
 * and hands them to partPrintJob and sheetPrintJob. The subordinates' sheet takes two calls:
 * partSheetLines reads the lines and partSheetPrint lays out whatever lines it is given, so
 * dropEmptyRowNumbers can run in between. One index selects both the report's part and its layouts
 * in decl.prints, so the two must stand in the same order.
 */
#include "reports/annual/annual_two_part_prints.h"

#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/treasury/prints/subordinate_reports.h"
#include "schema/reference_books.h"

namespace pelt::reports::annual {

std::map<std::int64_t, std::string> kpkNamesBeside(const db::Table& report) {
    std::map<std::int64_t, std::string> names;
    // Checked before the book is opened, so a missing book yields an empty map and the print goes
    // on without names.
    if (!report.container().hasTable("kpk")) return names;
    const db::Table kpk(report.container(), schema::kpk());
    // emplace keeps the first name when a kpk value occurs twice.
    for (const db::Record& row : kpk.fetch())
        names.emplace(framework::report::wholeOf(row["kpk"]),
                      std::string(text::trimBlanks(row["ckpk"].text())));
    return names;
}

print::PrintJob partReportPrint(const AnnualTwoPartDecl& decl,
                                const framework::two_part::TwoPartReport& report, std::size_t index,
                                int signatureRows, print::PrintRequisites requisites) {
    const framework::two_part::PartForm& part = report.part(index);
    const db::Table& table = part.table();
    return partPrintJob(part.declaration(), decl.prints.at(index),
                        table.fetch(part.condition().toQuery(table.decl())), report.identity(),
                        kpkNamesBeside(table), signatureRows, std::move(requisites));
}

std::optional<std::vector<SheetLine>> partSheetLines(const framework::two_part::TwoPartReport& report,
                                                     std::size_t index,
                                                     const framework::consolidation::OrgTree& tree) {
    // nullopt tells a missing level of subordinates apart from subordinates that merely have no
    // rows, which give an empty vector.
    if (framework::consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg).empty()) return std::nullopt;
    const framework::two_part::PartForm& part = report.part(index);
    return sheetLines(part.declaration(), treasury::prints::subordinateReports(
                                              tree, part.table().decl(), part.condition(), false, false));
}

print::PrintJob partSheetPrint(const AnnualTwoPartDecl& decl,
                               const framework::two_part::TwoPartReport& report, std::size_t index,
                               const std::vector<SheetLine>& lines, print::PrintRequisites requisites) {
    return sheetPrintJob(report.part(index).declaration(), decl.prints.at(index), lines, report.identity(),
                         std::move(requisites));
}

}  // namespace pelt::reports::annual
