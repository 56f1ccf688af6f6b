/*
 * Runs the period print from reading to templates. The organisation's own reports fix which rows
 * are printed, while the columns come from the subordinates or, without any, from the organisation
 * itself. buildLabourPrint turns both into totals, averages and ratios, and the result goes into
 * the data tables, the signature table and the templates, in that order. The reading comes first,
 * so a subordinate that cannot be read stops the run before the folder is touched.
 */
#include "reports/branch/prints/labour_period_print.h"

#include <map>
#include <set>

#include "platform/db/container.h"
#include "platform/text/trim.h"
#include "reports/branch/labour_report.h"
#include "reports/branch/labour_source.h"
#include "reports/branch/prints/labour_print.h"
#include "reports/branch/prints/labour_print_tables.h"
#include "reports/branch/prints/labour_templates.h"

namespace pelt::reports::branch {

namespace {

// The same text size as the summary template's: workzvit_sab doubles it to the 16 that
// workzvit1_sab uses.
constexpr int kFontSize = 8;

// The period's sums by row code; a crossed month adds nothing.
RowSums sumsOf(const std::vector<LabourSourceRow>& rows) {
    RowSums sums;
    for (const auto& row : rows) {
        // The entry is made before the crosses are tested, so a code with nothing but crossed
        // months still gets a sum of zero. Months of 10, a cross and 5 give 15.
        auto& [plan, fakt] = sums[row.nstr];
        if (!row.plan.isCross()) plan += row.plan;
        if (!row.fakt.isCross()) fakt += row.fakt;
    }
    return sums;
}

// The organisation's own rows of the period with their book's texts, by row code.
std::pair<std::vector<PrintLine>, RowSums> ownRows(db::Container& branch, const PrintPeriod& period) {
    std::map<std::string, db::Record, std::less<>> book;
    // Of several book records with one pkey the first is kept.
    for (auto& row : db::Table::stored(branch, "work_spr").fetch())
        book.emplace(std::string(row["pkey"].text()), row);
    std::map<int, PrintLine> lines;
    std::vector<LabourSourceRow> rows;
    for (const auto& row : db::Table::stored(branch, "work_zvit").fetch(rowsOfPeriod(period))) {
        PrintLine line;
        // A report row whose book record is not found keeps code 0 and empty texts; such rows
        // share one line and one sum.
        if (const auto found = book.find(row["work_spr"].text()); found != book.end()) {
            line.nstr = rowCode(found->second);
            line.cname = text::trimBlanks(found->second["cname"].text());
            line.edizm = text::trimBlanks(found->second["edizm"].text());
            line.num = text::trimBlanks(found->second["num"].text());
        }
        // The first row of a code supplies the line's texts, later months leave it as it is;
        // `rows` takes every month, so the sums stay complete.
        lines.emplace(line.nstr, line);
        rows.push_back({line.nstr, row["sum_plan"].decimal(), row["sum_fakt"].decimal(), line.cname});
    }
    std::vector<PrintLine> ordered;
    for (auto& [code, line] : lines) ordered.push_back(std::move(line));
    return {std::move(ordered), sumsOf(rows)};
}

}  // namespace

db::Query rowsOfPeriod(const PrintPeriod& period) {
    return {.where = "datvz >= :first AND datvz <= :last",
            .params = {{"first", db::DateText{text::toStorageText(period.first)}},
                       {"last", db::DateText{text::toStorageText(period.last)}}}};
}

std::vector<std::filesystem::path> printLabourPeriod(db::Container& branch,
                                                     const LabourPrintRequest& request) {
    const bool alone = request.subordinates.empty();
    // The lines are needed in either case, the own sums only when there is no subordinate.
    auto [lines, own] = ownRows(branch, request.period);
    std::vector<PrintColumn> columns;
    if (alone) {
        columns.push_back({request.ownName, request.ownKind, std::move(own)});
    } else {
        readLabourRows(request.subordinates, rowsOfPeriod(request.period), branch.path(),
                       [&](const LabourSubordinate& sub, std::vector<LabourSourceRow> rows) {
                           columns.push_back({sub.org.name, sub.kind, sumsOf(rows)});
                       });
    }
    LabourPrint print = buildLabourPrint(lines, columns, alone, monthsOf(request.period));
    // Rows are dropped only after the ratios are reckoned, since a ratio looks up its numerator
    // and denominator among the rows.
    if (!request.printEmptyRows) dropEmptyRows(print);

    const std::string caption = periodCaption(request.period);
    const LabourHead head{"Звіт з праці " + caption, caption, request.rootName,
                          request.isRoot ? std::string() : "по " + request.rNameD};
    std::filesystem::create_directories(request.sabFolder);
    writeLabourTables(request.sabFolder, head, print);
    writeFoot(request.sabFolder, request.signatures);
    const int footerRows = static_cast<int>(request.signatures.size());
    // The summary is for a root organisation with subordinates; a root without any gets the
    // ordinary sheet of its own column.
    if (!alone && request.isRoot) return {workzvit1_sab(request.sabFolder, footerRows)};
    std::vector<std::filesystem::path> templates;
    // The sheets are counted from the columns actually read, the same number that decides how many
    // numbered fields the tables have.
    for (const auto& sheet : labourSheets(static_cast<int>(columns.size()), alone))
        templates.push_back(workzvit_sab(request.sabFolder, sheet.pairs, kFontSize, footerRows, sheet.name,
                                         sheet.firstColumn, sheet.total, sheet.last));
    return templates;
}

}  // namespace pelt::reports::branch
