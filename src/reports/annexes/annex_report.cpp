#include "reports/annexes/annex_report.h"

#include <fmt/format.h>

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

const db::TableDecl& declOf(const std::string& table) {
    const db::TableDecl* decl = schema::reportSchema().find(table);
    if (decl == nullptr)
        throw framework::report::ReportOpenError(fmt::format("Таблицю {} не оголошено.", table));
    return *decl;
}

}  // namespace

AnnexReport::AnnexReport(framework::annex::AnnexDeclaration annex,
                         const framework::report::ReportIdentity& id, framework::report::ReportEnv env,
                         framework::report::ReportPlaces places)
    : host_(std::make_unique<framework::report::ReportHost>(declOf(annex.form.table), std::move(places))) {
    form_ = std::make_unique<framework::annex::AnnexForm>(std::move(annex), framework::annex::AnnexHooks{},
                                                          host_->tables(), std::move(env));
    form_->open(id);
}

print::PrintRequisites AnnexReport::requisites() const {
    const framework::report::ReportIdentity& id = form_->identity();
    return print::requisitesFromSettings([this](std::string_view key) { return host_->currentSetting(key); },
                                         print::reportPeriod(id.ddate, id.mk));
}

print::PrintJob AnnexReport::formPrint() {
    std::map<std::int64_t, std::string> kpkNames;
    if (host_->reports().hasTable("kpk")) {
        const db::Table kpk(host_->reports(), schema::kpk());
        for (const db::Record& row : kpk.fetch())
            kpkNames.emplace(framework::report::wholeOf(row["kpk"]),
                             std::string(text::trimBlanks(row["ckpk"].text())));
    }
    db::Table& table = form_->table();
    return formPrintJob(form_->annex(), table.fetch(form_->condition().toQuery(table.decl())),
                        form_->identity(), kpkNames, requisites());
}

std::optional<std::vector<framework::annex::AnnexLine>> AnnexReport::subordinateLines() {
    const shell::AppState& state = shell::appState();
    const framework::consolidation::OrgTree tree{.system = host_->system(),
                                                 .root = state.MAIN_DB_PATH,
                                                 .thisOrg = state.THIS_ORG,
                                                 .currentOrg = state.CURRENT_ORG};
    if (framework::consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg).empty()) return std::nullopt;
    return subordinateAnnexLines(tree, form_->annex(), form_->table().decl(), form_->condition());
}

print::PrintJob AnnexReport::subordinatePrint(const std::vector<framework::annex::AnnexLine>& lines) {
    return subordinatePrintJob(form_->annex(), lines, form_->identity(), requisites());
}

}  // namespace pelt::reports::annexes
