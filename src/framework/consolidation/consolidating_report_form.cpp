/*
 * Connects a report form to the consolidation routines that add subordinates' reports, carry
 * figures up to parent organisations and handle the parents' cross marks. The commands run their
 * work inside withTree, which supplies the organisation tree and turns consolidation and database
 * errors into messages. The summing commands then go through consolidate, which gathers the form's
 * table, conditions, books and callbacks into one OpenReport and hands it to the routine.
 */
#include "framework/consolidation/consolidating_report_form.h"

#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "framework/consolidation/parent_cross_marks.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/consolidation/subordinate_holdings.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::framework::consolidation {

namespace {

constexpr const char* kTitle = "Консолідація";

}  // namespace

ConsolidatingReportForm::ConsolidatingReportForm(report::FormDeclaration declaration, report::FormHooks hooks,
                                                 report::ReportTables tables, report::ReportEnv env)
    : DeclaredReportForm(std::move(declaration), std::move(hooks), tables, std::move(env)) {}

ConsolidatingReportForm::ConsolidatingReportForm(const report::ReportFormDecl& flags,
                                                 report::ReportTables tables, report::ReportEnv env)
    : ConsolidatingReportForm(report::FormDeclaration{.formName = flags.formName,
                                                      .table = flags.vuz_name,
                                                      .c_str_name = flags.c_str_name,
                                                      .rowMode = flags.m,
                                                      .estimateColumns = flags.c_koshto,
                                                      .crossMarks = flags.l_corr_for_x,
                                                      .sendsToK = flags.is_send_to_k,
                                                      .sendsToParus = flags.is_to_parus,
                                                      .carryUp = flags.carryUp},
                              {}, tables, std::move(env)) {
    // These two flags are not part of the FormDeclaration built above, so they are set once the
    // delegated constructor has finished.
    l_set_null = flags.l_set_null;
    l_sum_for_all_kpk = flags.l_sum_for_all_kpk;
}

RowMerge ConsolidatingReportForm::do_uorg_sum_repl(const db::Layout& target, const db::Layout& source) const {
    // Rows are matched by the declared carry-up key, or by the row mode's when none is declared.
    return SameRowSum(uorg_sum_fields(), carryUpOf(decl().m, decl().carryUp).key)(target, source);
}

std::vector<std::string> ConsolidatingReportForm::uorg_sum_fields() const {
    // Declared merge fields replace the report's amount fields rather than adding to them.
    if (!declaration().mergeFields.empty()) return declaration().mergeFields;
    return report::amountFields(table().decl());
}

bool ConsolidatingReportForm::withTree(const std::function<void(const OrgTree&)>& step) {
    const shell::AppState& state = shell::appState();
    const std::filesystem::path file = state.DB_SYS_PATH / shell::kSystemDatabase;
    // The step runs inside the try too, so its consolidation and database errors end here as a
    // message and a false result; other exceptions pass through. The system database stays open
    // only while the step runs.
    try {
        if (!std::filesystem::exists(file))
            throw ConsolidationError(fmt::format("Не знайдено системну базу даних «{}».", file.string()));
        db::Container system(file, db::OpenMode::ReadOnly);
        step(currentOrgTree(system));
        return true;
    } catch (const ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle, e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, kTitle, e.what());
    }
    return false;
}

ConsolidationResult ConsolidatingReportForm::consolidate(
    const std::function<ConsolidationResult(OpenReport&, const RowHook&)>& run) {
    db::Container& own = table().container();
    // `open` takes a bare pointer into this optional, so the optional is declared first and
    // outlives the run. A container without zam_kekv gives a null pointer.
    std::optional<db::Table> pairs;
    if (own.hasTable("zam_kekv")) pairs.emplace(db::Table::stored(own, "zam_kekv"));
    OpenReport open{
        .report = table(),
        .zamKekv = pairs ? &*pairs : nullptr,
        .selection = {.condition = condition(),
                      .theirs = uorg_condition(),
                      .withPairs = uorg_with_pairs(),
                      .nkpk = identity().nkpk},
        .m = decl().m,
        .carryUp = decl().carryUp,
        .identity = identity(),
        .books = {.zachto = &tables().zachto,
                  .c_str_name = decl().c_str_name,
                  .koshto = tables().koshto,
                  .names = uorg_row_names()},
        .l_corr_for_x = decl().l_corr_for_x,
        .totals = [this](db::Table& t, const report::ReportCondition& c) { DoSumOver(t, c); },
        .hookReads = uorg_sum_fields(),
        .keys = uorg_row_keys()};
    const RowHook hook = [this](const db::Layout& target, const db::Layout& source) {
        return do_uorg_sum_repl(target, source);
    };
    // The hook and the totals callback capture this form, and `open` points at local data, so
    // `run` must not keep any of them after it returns.
    const ConsolidationResult result = run(open, hook);
    // Rows of another KEKV are listed even where the rows no report row takes are not.
    const std::string text = uorg_steps().listsUnmatched ? result.message() : result.otherKekvMessage();
    showNotAdded(text);
    return result;
}

void ConsolidatingReportForm::showNotAdded(const std::string& text) {
    if (!text.empty()) shell::messages().show(shell::MessageIcon::Exclamation, kTitle, text);
}

void ConsolidatingReportForm::sumSubordinates(const OrgTree& tree, int op) {
    const ConsolidationResult result = consolidate([&](OpenReport& open, const RowHook& hook) {
        return consolidation::do_sum_uorg(tree, open, hook, op);
    });
    // The flag is read back from the table after the run, not derived from `op`. Totals follow
    // only if the run changed something and the form's steps ask for them.
    l_uorg_sum = is_uorg_sum(table(), condition());
    if (result.changed && uorg_steps().totals) DoSum();
}

void ConsolidatingReportForm::do_sum_uorg(int op) {
    withTree([&](const OrgTree& tree) {
        if (!addsNoSubordinateReport(tree, op)) sumSubordinates(tree, op);
    });
}

bool ConsolidatingReportForm::addsNoSubordinateReport(const OrgTree& tree, int op) {
    // The subordinates' condition is the form's own unless uorg_condition gives another. A true
    // result ends the command: the message has been requested and, where the steps ask for totals,
    // they are recomputed although nothing was added.
    if (!addsNothing(tree, op, {{table().decl(), uorg_condition().value_or(condition())}})) return false;
    const bool totals = uorg_steps().totals;
    sayNoSubordinateReport(identity().ddate, totals);
    if (totals) DoSum();
    return true;
}

void ConsolidatingReportForm::do_sum_org_all() {
    withTree([&](const OrgTree& tree) {
        // An organisation without a parent has nowhere to carry its figures, so the command ends
        // without a message.
        if (!OrgDirectory(tree).parentOf(tree.currentOrg)) return;
        // insert_list runs only when no row meets the report's condition, and before the carry-up,
        // which works on what the table then holds.
        if (table().count(condition().toQuery(table().decl())) == 0) insert_list();
        consolidate([&](OpenReport& open, const RowHook& hook) {
            return consolidation::do_sum_org_all(tree, open, hook);
        });
    });
}

void ConsolidatingReportForm::do_corr_for_x_parent() {
    if (!decl().l_corr_for_x) return;
    const report::ReportTables& t = tables();
    // Loading the rules needs both tables; when either is absent, a default-constructed rule set
    // is passed on instead.
    const report::CrossMarkRules ownRules =
        t.vuzInfo != nullptr && t.corrForX != nullptr
            ? report::CrossMarkRules::load(*t.vuzInfo, *t.corrForX, table().decl().name)
            : report::CrossMarkRules();
    withTree([&](const OrgTree& tree) {
        consolidation::do_corr_for_x_parent(tree, table(), condition(), identity().mk, ownRules);
    });
}

}  // namespace pelt::framework::consolidation
