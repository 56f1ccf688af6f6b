/*
 * Runs an annex report from its declaration, with hooks for what the declaration does not cover.
 * open() comes first: it settles the identity and the row condition that totals, seeds,
 * consolidation and push-up then share. Consolidation goes to a hook, a list or one of two merges,
 * and l_uorg_sum is kept in step with the table. Both merges work in a transaction that is
 * committed only once the step they depend on has gone through.
 */
#include "framework/annex/annex_form.h"

#include <algorithm>
#include <utility>

#include "framework/annex/annex_filter.h"
#include "framework/annex/annex_seeds.h"
#include "framework/annex/annex_totals.h"
#include "framework/annex/every_row_merge.h"
#include "framework/annex/regional_annex.h"
#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"

namespace pelt::framework::annex {
namespace {

bool isListKind(ConsolidationKind kind) {
    return kind == ConsolidationKind::ListRenumbered || kind == ConsolidationKind::ListKept;
}

}  // namespace

report::FormDeclaration annexFormDeclaration(const AnnexDeclaration& annex) {
    report::FormDeclaration decl = annex.form;
    if (annex.openingMode) decl.rowMode = *annex.openingMode;
    // A declared push-up decides the carry-up before the merge does; a MergeFirst annex without
    // one carries by its own merge key, and the remaining kinds keep whatever the form declared.
    if (annex.pushUp) {
        decl.carryUp = annex.pushUp->carry;
        // A list's push-up records where each carried row came from, as its adding does.
        if (isListKind(annex.consolidation.kind)) decl.carryUp->fromOrg = annex.consolidation.fromOrg;
    } else if (annex.consolidation.kind == ConsolidationKind::MergeFirst)
        decl.carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = annex.consolidation.key};
    return decl;
}

// The base class is initialised before the members, so annexFormDeclaration() reads the
// declaration before it is moved into annex_.
AnnexForm::AnnexForm(AnnexDeclaration declaration, AnnexHooks hooks, report::ReportTables tables,
                     report::ReportEnv env)
    : ConsolidatingReportForm(annexFormDeclaration(declaration), {}, tables, std::move(env)),
      annex_(std::move(declaration)),
      hooks_(std::move(hooks)) {
    l_set_null = !annex_.form.nullFields.empty();
}

// Seeding needs both the condition and the settled budget kind, so those come first, and
// l_uorg_sum is read after it. When both budget kind options are set, the one from the setting
// wins, being assigned second.
void AnnexForm::open(const report::ReportIdentity& id) {
    identity() = id;
    if (annex_.fixedBudgetKind) identity().dm = *annex_.fixedBudgetKind;
    if (annex_.budgetKindFromSetting) identity().dm = env().gOrMBud;
    identity().oderg = false;
    setUp();
    report::ReportCondition report = annexCondition(annex_.filter, identity());
    for (const auto& [field, value] : annex_.fixedKey) report.add(field, value);
    setCondition(report);
    if (annex_.seeds.onOpening) seed();
    l_uorg_sum = isList() ? holdsSubordinateRows(table(), condition(), listAppend())
                          : consolidation::is_uorg_sum(table(), condition());
    if (annex_.allKpkOpening && identity().nkpk == -1) init_sum_for_all_kpk();
    if (hooks_.opened) hooks_.opened(*this);
}

void AnnexForm::DoSum() {
    // mergeSubordinates() raises totalsHeld_ around the base merge unless totalAfter is set, which
    // turns a DoSum() made inside it into a no-op, hook included. Totals asked for through
    // DoSumOver() are not held.
    if (totalsHeld_) return;
    DoSumOver(table(), condition());
    if (hooks_.totals) hooks_.totals(*this);
}

void AnnexForm::DoSumOver(db::Table& table, const report::ReportCondition& condition) {
    // The kinds come from the open report's identity even when the table is another copy of the
    // report. Balances follow the totals, so they see the total rows already written.
    const db::FieldValues kinds = {
        {"d_m", identity().dm}, {"m_k", identity().mk}, {"oderg", identity().oderg}};
    if (annex_.totals.kind == TotalKind::ByNamePerPeriod)
        periodTotal(table, condition, annex_.totals, crossRule(), kinds);
    else
        applyTotals(table, condition, annex_.totals, crossRule());
    applyBalances(table, condition, annex_.totals.balances, kinds);
    if (hooks_.totalsOver) hooks_.totalsOver(table, condition);
}

void AnnexForm::DoCorrect() {
    if (hooks_.correct) hooks_.correct(*this);
}

void AnnexForm::do_round(int decimals) {
    report::roundColumns(table(), condition(), annex_.form.roundFields, decimals, crossRule().crosses);
}

void AnnexForm::do_div_1000() {
    report::divideColumnsBy1000(table(), condition(), annex_.form.div1000Fields, crossRule().crosses);
}

void AnnexForm::set_null() {
    if (!annex_.form.nullFields.empty()) report::zeroColumns(*this, annex_.form.nullFields);
}

void AnnexForm::seed() {
    if (annex_.seeds.rows.empty()) {
        insert_list();
        return;
    }
    db::FieldValues extra;
    if (table().decl().find("d_m") != nullptr) extra.emplace_back("d_m", identity().dm);
    if (table().decl().find("oderg") != nullptr) extra.emplace_back("oderg", false);
    // A report not told apart by period kind or type still records those its rows were made under.
    const db::FieldValues keys = condition().equalValues();
    // A field the condition already fixes is not added again, as addSeedRows() puts the
    // condition's values into each row itself. With no fixed key, DateOnly adds both m_k and
    // p_adi_tp where the columns exist, while DateType adds only m_k.
    for (const auto& made : db::FieldValues{{"m_k", identity().mk}, {"p_adi_tp", identity().naditp}})
        if (table().decl().find(made.first) != nullptr &&
            std::ranges::none_of(keys, [&](const auto& key) { return key.first == made.first; }))
            extra.push_back(made);
    addSeedRows(table(), condition(), annex_.seeds.rows, extra, annex_.seeds.key);
    do_corr_for_x();
}

bool AnnexForm::insertRow(const report::RowPick& pick) {
    db::FieldValues values;
    const db::DateText date{text::toStorageText(identity().ddate)};
    switch (annex_.insertion) {
        case Insertion::Picker:
            return insert_row(pick);
        case Insertion::Blank:
            values = {{"datvz", date}, {"p_adi_tp", identity().naditp}};
            values.insert(values.end(), annex_.fixedKey.begin(), annex_.fixedKey.end());
            break;
        case Insertion::BlankKpkPeriod:
            values = {{"datvz", date}, {"p_adi_tp", identity().naditp}, {"kpk", identity().nkpk}};
            if (table().decl().find("m_k") != nullptr) values.emplace_back("m_k", identity().mk);
            values.insert(values.end(), annex_.fixedKey.begin(), annex_.fixedKey.end());
            break;
        case Insertion::NextRowNumber: {
            // The total row is left out of the search: with rows 1, 2, 3 and a total in row 100
            // the new row gets 4, not 101. An empty report starts at 1, since last begins at 0.
            std::int64_t last = 0;
            for (const db::Record& row : table().fetch(condition().toQuery(table().decl()))) {
                const std::int64_t nstr = report::wholeOf(row["nstr"]);
                if (nstr != annex_.totals.row) last = std::max(last, nstr);
            }
            values = condition().equalValues();
            values.emplace_back("nstr", last + 1);
            break;
        }
    }
    table().insert(values);
    return true;
}

bool AnnexForm::deleteOneRow(std::int64_t recno) {
    const bool changed = is_save;
    const bool deleted = deleteRow(recno);
    is_save = changed;
    return deleted;
}

bool AnnexForm::deleteAllRows() {
    // Raised before deleteAll(), so a refusal leaves it set as well; the seeds return only after a
    // real deletion.
    deleteAllPressed_ = true;
    const bool deleted = deleteAll();
    if (deleted && annex_.seeds.afterDeleteAll) seed();
    return deleted;
}

bool AnnexForm::isList() const { return isListKind(annex_.consolidation.kind); }

ListAppend AnnexForm::listAppend() const {
    return {.fromOrg = annex_.consolidation.fromOrg,
            .renumber = annex_.consolidation.kind == ConsolidationKind::ListRenumbered,
            .step = annex_.consolidation.step,
            .totalRow = annex_.totals.row,
            .namedBy = annex_.consolidation.namedBy};
}

bool AnnexForm::shownOutcome(const consolidation::ConsolidationResult& result) {
    showNotAdded(result.message());
    return result.changed;
}

void AnnexForm::do_sum_uorg(int op) {
    // A list takes out the rows of subordinates that no longer hold the report, so it always runs. A
    // subordinate that cannot be read has been named, and nothing more is done.
    bool nothingToAdd = false;
    if (!isList() && !withTree([&](const consolidation::OrgTree& tree) {
            nothingToAdd = addsNoSubordinateReport(tree, op);
        }))
        return;
    if (nothingToAdd) return;
    // A consolidate hook takes precedence over the declared kind. Without a hook, a kind that is
    // neither a list nor a merge leaves the rows untouched.
    if (hooks_.consolidate)
        withTree([&](const consolidation::OrgTree& tree) {
            if (hooks_.consolidate(*this, tree, op))
                l_uorg_sum = consolidation::is_uorg_sum(table(), condition());
        });
    else if (isList())
        listSubordinates(op);
    else if (annex_.consolidation.kind == ConsolidationKind::MergeFirst)
        mergeSubordinates(op);
    else if (annex_.consolidation.kind == ConsolidationKind::MergeEvery)
        mergeIntoEveryRow(op);
}

// The totals that go first stay only when the subordinates could be read.
void AnnexForm::mergeIntoEveryRow(int op) {
    db::Transaction tx(table().container());
    DoSum();
    // Stays false when withTree() does not run the callback; the transaction is then left
    // uncommitted and the new totals go with it.
    bool read = false;
    consolidation::ConsolidationResult result;
    withTree([&](const consolidation::OrgTree& tree) {
        result = mergeEverySubordinate(tree, table(), condition(), annex_.form.mergeFields, op);
        if (result.changed) l_uorg_sum = consolidation::is_uorg_sum(table(), condition());
        read = true;
    });
    if (read) tx.commit();
    showNotAdded(result.message());
}

void AnnexForm::do_sum_for_all_kpk() {
    if (annex_.form.allKpkFields.empty() || identity().nkpk != -1) return;
    if (hooks_.allKpk) {
        hooks_.allKpk(*this);
        return;
    }
    if (table().count(condition().toQuery(table().decl())) == 0) seed();
    if (annex_.totals.kind != TotalKind::ByNamePerPeriod) {
        report::_do_sum_for_all_kpk(*this, annex_.form.allKpkFields);
        return;
    }
    // One total row per period kind: the total of another kind keeps its own figures.
    const std::vector<db::Record> sources =
        table().fetch(report::allKpkSources(identity()).toQuery(table().decl()));
    // Totals of several period kinds share one nstr, hence two passes. With totals.row 100 and mk
    // 2, the first takes the rows other than 100 and the second row 100 of m_k 2; row 100 of m_k 1
    // matches neither. One transaction covers both.
    report::ReportCondition rows = condition(), total = condition();
    rows.add("nstr", annex_.totals.row, report::CompareOp::Ne);
    total.add("nstr", annex_.totals.row).add("m_k", identity().mk);
    db::Transaction tx(table().container());
    for (const report::ReportCondition& shown : {rows, total})
        report::sumByRowNumber(table(), shown, sources, annex_.form.allKpkFields, true);
    tx.commit();
}

void AnnexForm::listSubordinates(int op) {
    withTree([&](const consolidation::OrgTree& tree) {
        const ListAppend list = listAppend();
        // With nothing changed the totals and the flag still hold, so both are left as they are.
        if (!consolidateList(tree, table(), condition(), list, op).changed) return;
        DoSum();
        l_uorg_sum = holdsSubordinateRows(table(), condition(), list);
    });
}

// The base merge runs inside a transaction of its own rows: seeds put into an empty report stay only
// when the merge went through (it flips the consolidated flag).
void AnnexForm::mergeSubordinates(int op) {
    // The base merge returns nothing, so its success is read from the consolidated flag. A first
    // adding turns it from false to true and commits; if the merge is refused the flag stays false
    // and the seeds go with the transaction.
    const bool before = consolidation::is_uorg_sum(table(), condition());
    db::Transaction tx(table().container());
    if (annex_.consolidation.seedWhenEmpty && table().count(condition().toQuery(table().decl())) == 0) seed();
    totalsHeld_ = !annex_.consolidation.totalAfter;
    ConsolidatingReportForm::do_sum_uorg(op);
    totalsHeld_ = false;
    if (consolidation::is_uorg_sum(table(), condition()) != before) tx.commit();
    l_uorg_sum = consolidation::is_uorg_sum(table(), condition());
}

void AnnexForm::do_sum_org_all() {
    if (!annex_.pushUp) return;
    // Seeding gives the push-up rows to carry. BeforeParentLookup seeds an empty report outright;
    // otherwise it is seeded only if the directory finds a parent for the current organisation.
    // The base push-up is called in either case.
    if (table().count(condition().toQuery(table().decl())) == 0) {
        if (annex_.pushUp->seeding == EmptySeeding::BeforeParentLookup)
            seed();
        else
            withTree([&](const consolidation::OrgTree& tree) {
                if (consolidation::OrgDirectory(tree).parentOf(tree.currentOrg)) seed();
            });
    }
    ConsolidatingReportForm::do_sum_org_all();
}

// Rows of one key are one row, whatever their numbers: the merge then takes the target's number.
consolidation::RowMerge AnnexForm::do_uorg_sum_repl(const db::Layout&, const db::Layout&) const {
    // The lists are captured by value because the returned function outlives this call. A
    // differing key field gives false before the target is touched, and an empty key matches every
    // pair.
    const std::vector<std::string> fields = annex_.form.mergeFields;
    const std::vector<std::string> key = annex_.pushUp ? annex_.pushUp->carry.key : annex_.consolidation.key;
    return [fields, key](db::Record& target, const db::Record& source, int op) {
        for (const std::string& f : key)
            if (report::compareValues(target[f], source[f]) != 0) return false;
        // The source is const, so a copy is renumbered: a target numbered 3 and a source numbered
        // 7 with the same key reach mergeRows() both as 3.
        db::Record aligned = source;
        aligned["nstr"] = target["nstr"];
        return report::mergeRows(target, aligned, fields, op);
    };
}

}  // namespace pelt::framework::annex
