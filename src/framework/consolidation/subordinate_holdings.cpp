/*
 * Finds out whether adding the subordinates would bring any rows, and words the message for when
 * it would not. The check counts the rows of each report's condition in the subordinates'
 * databases through readSubordinateReports, and the first report found held settles the answer.
 * The message functions don't run the check themselves; the caller passes them the period and
 * whether its own rows were totalled.
 */
#include "framework/consolidation/subordinate_holdings.h"

#include <fmt/format.h>

#include "framework/consolidation/subordinate_reader.h"
#include "platform/db/table.h"
#include "shell/core/messages.h"

namespace pelt::framework::consolidation {

namespace {

// True when one of `subordinates` has a row of `condition` in its copy of the table `decl`.
bool anySubordinateHolds(const std::vector<OrgLink>& subordinates, const std::filesystem::path& ownReportDb,
                         const db::TableDecl& decl, const report::ReportCondition& condition) {
    bool holds = false;
    readSubordinateReports(subordinates, ownReportDb, {decl.name},
                           [&](const OrgLink&, db::Container& reports) {
                               // A row found spares the later counts, but the remaining databases
                               // are still opened and their table required, so an unreadable one
                               // fails the check even after a hit.
                               if (!holds)
                                   holds = db::Table(reports, decl).count(condition.toQuery(decl)) > 0;
                           });
    return holds;
}

}  // namespace

bool addsNothing(const std::vector<OrgLink>& subordinates, const std::filesystem::path& ownReportDb, int op,
                 const std::vector<HeldReport>& reports) {
    if (op != 0 || subordinates.empty()) return false;
    // An empty list of reports gives true once there are subordinates and op is 0.
    for (const HeldReport& held : reports)
        if (anySubordinateHolds(subordinates, ownReportDb, held.decl, held.condition)) return false;
    return true;
}

bool addsNothing(const OrgTree& tree, int op, const std::vector<HeldReport>& reports) {
    const OrgDirectory directory(tree);
    // The current organisation's own database is passed on so that a subordinate sharing it is not
    // counted as holding the report.
    return addsNothing(directory.childrenOf(tree.currentOrg), directory.linkOf(tree.currentOrg).reportDb, op,
                       reports);
}

std::string noSubordinateReportText(std::string_view period, bool totalled) {
    return fmt::format("Жодна з підзвітних організацій не має цього звіту за {}, тож додавати нічого.{}",
                       period, totalled ? " Звіт підсумовано з власних рядків." : "");
}

namespace {

void say(std::string_view period, bool totalled) {
    shell::messages().show(shell::MessageIcon::Exclamation, "Консолідація",
                           noSubordinateReportText(period, totalled));
}

}  // namespace

void sayNoSubordinateReport(const text::Date& date, bool totalled) {
    say(text::toDayMonthYear(date), totalled);
}

// The year is put into words here, so 2026 reaches the text as "2026 рік".
void sayNoSubordinateReport(int year, bool totalled) { say(fmt::format("{} рік", year), totalled); }

}  // namespace pelt::framework::consolidation
