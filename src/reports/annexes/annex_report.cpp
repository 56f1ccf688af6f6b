/*
 * Opens one annex on one report and turns its rows into print jobs. The constructor does the
 * opening, so the other methods work on a form that is already open. Each print method builds its
 * job anew from the form's declaration, its identity and the settings read through the host. The
 * subordinate and programme prints take two steps: the caller first gets the lines, then hands
 * them back to be printed.
 */
#include "reports/annexes/annex_report.h"

#include <fmt/format.h>

#include "framework/annex/annex_filter.h"
#include "framework/consolidation/org_links.h"
#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/annexes/annex_prints.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"

namespace pelt::reports::annexes {
namespace {

// An undeclared table ends here as a ReportOpenError, before a host is made for it.
const db::TableDecl& declOf(const std::string& table) {
    const db::TableDecl* decl = schema::reportSchema().find(table);
    if (decl == nullptr)
        throw framework::report::ReportOpenError(fmt::format("Таблицю {} не оголошено.", table));
    return *decl;
}

}  // namespace

// The host's initializer reads annex.form.table while `annex` is still whole; it is moved away
// only in the body. The form works on the host's tables, so host_ is declared before form_ and
// outlives it on destruction.
AnnexReport::AnnexReport(framework::annex::AnnexDeclaration annex,
                         const framework::report::ReportIdentity& id, framework::report::ReportEnv env,
                         framework::report::ReportPlaces places, framework::annex::AnnexHooks hooks)
    : host_(std::make_unique<framework::report::ReportHost>(declOf(annex.form.table), std::move(places))) {
    form_ = std::make_unique<framework::annex::AnnexForm>(std::move(annex), std::move(hooks), host_->tables(),
                                                          std::move(env));
    form_->open(id);
}

print::PrintRequisites AnnexReport::requisites() const {
    const framework::report::ReportIdentity& id = form_->identity();
    return print::requisitesFromSettings([this](std::string_view key) { return host_->currentSetting(key); },
                                         print::reportPeriod(id.ddate, id.mk));
}

std::map<std::int64_t, std::string> AnnexReport::kpkNames() const {
    std::map<std::int64_t, std::string> names;
    // Without a programme book the prints still work, just with no names. When a code occurs
    // twice, emplace keeps the name of the row fetched first.
    if (!host_->reports().hasTable("kpk")) return names;
    const db::Table kpk(host_->reports(), schema::kpk());
    for (const db::Record& row : kpk.fetch())
        names.emplace(framework::report::wholeOf(row["kpk"]),
                      std::string(text::trimBlanks(row["ckpk"].text())));
    return names;
}

print::PrintJob AnnexReport::formPrint(std::optional<text::Date> printDate) {
    db::Table& table = form_->table();
    const framework::annex::FormPrint& layouts = form_->annex().formPrint;
    print::PrintJob job = formPrintJob(form_->annex(), table.fetch(form_->condition().toQuery(table.decl())),
                                       form_->identity(), kpkNames(), requisites(), printDate);
    // With byPeriodKind the period alone decides: mk 3 takes `layout`, another mk takes
    // plainLayout, and MY_SEPARAT is not asked. Otherwise plainLayout is used only if the annex
    // has one and MY_SEPARAT is not 1; failing that, the layout set by formPrintJob stays.
    if (layouts.byPeriodKind)
        job.layout = form_->identity().mk == 3 ? layouts.layout : layouts.plainLayout;
    else if (!layouts.plainLayout.empty() && host_->currentSetting("MY_SEPARAT") != "1")
        job.layout = layouts.plainLayout;
    return job;
}

std::string AnnexReport::typeName() const {
    db::Container& reports = host_->reports();
    if (!reports.hasTable("adi_tp")) return {};
    // The first type whose uid equals the identity's naditp gives the name.
    for (const db::Record& type : db::Table::stored(reports, "adi_tp").fetch())
        if (framework::report::wholeOf(type["uid"]) == form_->identity().naditp)
            return std::string(text::trimBlanks(type["cname"].text()));
    return {};
}

std::optional<std::vector<framework::annex::AnnexLine>> AnnexReport::subordinateLines() {
    const shell::AppState& state = shell::appState();
    const framework::consolidation::OrgTree tree{.system = host_->system(),
                                                 .root = state.MAIN_DB_PATH,
                                                 .thisOrg = state.THIS_ORG,
                                                 .currentOrg = state.CURRENT_ORG};
    // nullopt tells the caller that there is nobody to ask, which differs from subordinates that
    // gave no lines.
    if (framework::consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg).empty()) return std::nullopt;
    return subordinateAnnexLines(tree, form_->annex(), form_->table().decl(), form_->condition());
}

// Needs an annex whose subordinatePrint is set.
print::PrintJob AnnexReport::subordinatePrint(const std::vector<framework::annex::AnnexLine>& lines) {
    return linesPrintJob(form_->annex(), *form_->annex().subordinatePrint, lines, form_->identity(),
                         requisites(), typeName());
}

std::vector<framework::annex::AnnexLine> AnnexReport::programmeLines() {
    db::Table& table = form_->table();
    // These rows have a condition of their own, built from the annex's filter and the identity,
    // and not the form's condition that formPrint uses.
    const framework::report::ReportCondition rows =
        framework::annex::programmeRowsCondition(form_->annex().filter, form_->identity());
    return framework::annex::programmeLines(*form_->annex().kpkPrint, table.fetch(rows.toQuery(table.decl())),
                                            kpkNames());
}

print::PrintJob AnnexReport::programmePrint(const std::vector<framework::annex::AnnexLine>& lines) {
    return linesPrintJob(form_->annex(), *form_->annex().kpkPrint, lines, form_->identity(), requisites(),
                         typeName());
}

}  // namespace pelt::reports::annexes
