/*
 * Declares two annexes as data plus hooks. Each starts from balanceAnnex, which fixes what they
 * share, and then sets its own total row and its own rule for passing rows up. A declaration and
 * its hooks belong together: annex22 declares its total as made by a hook, so without annex22Hooks
 * row 9999 would not be computed, while annex23 declares an ordinary total and needs its hook for
 * consolidation only.
 */
#include "reports/annual/balance_annexes.h"

#include "framework/annex/annex_totals.h"
#include "framework/report/all_types_sum.h"
#include "reports/annual/account_merge.h"

namespace pelt::reports::annual {
namespace {

using namespace framework::annex;
using framework::report::RowMode;

// These constants are constructed during program start-up, so annex22 and annex23 must not be
// called from another file's static initializer, which may run earlier.
const std::vector<std::string> kAccountAmount = {"sum_z"};
// The digit tells the holder and the last letter the fund, as the headings in annex23 show: 1
// treasury, 2 bank, z general, s special.
const std::vector<std::string> kInstitutionAmounts = {"sum_1_z", "sum_1_s", "sum_2_z", "sum_2_s"};
const std::string kTreasury = "Залишок коштів в органах Державного казначейства";
const std::string kBank = "Залишок коштів в установах банку";

// The total row 9999: the sums of the positive amounts of the other rows, written unless crossed.
Totals totalRow(const std::vector<std::string>& amounts, std::string nameField) {
    // Amounts below zero are left out, not subtracted: 100, -30 and 50 give 150.
    return {.kind = TotalKind::ByNumber,
            .fields = amounts,
            .name = "",
            .nameField = std::move(nameField),
            .row = 9999,
            .onlyAboveZero = true,
            .insertMissing = true};
}

// What both annexes share: typed rows of one programme's report, no row book, no cross marks placed.
AnnexDeclaration balanceAnnex(framework::report::FormDeclaration form, std::string caption,
                              const std::vector<std::string>& amounts, std::string layout) {
    // Clearing the name here is what leaves the annex without a row book, whatever the caller's
    // form held.
    form.c_str_name = "";
    form.rowMode = RowMode::Numbered;
    // All five roles get the same list, so an amount column left out of it would be printed but
    // neither summed, merged, rounded nor divided by 1000.
    form.amountFields = amounts;
    form.sumFields = amounts;
    form.mergeFields = amounts;
    form.roundFields = amounts;
    form.div1000Fields = amounts;
    // Copied here because the same string is moved into formPrint further down; swapping the two
    // would leave one of them with a moved-from text.
    form.printLayout = layout;
    AnnexDeclaration annex;
    annex.form = std::move(form);
    annex.caption = std::move(caption);
    annex.filter = FilterKind::DateTypeKpk;
    annex.buttons = {.addList = false};
    annex.insertion = Insertion::NextRowNumber;
    annex.formPrint = {.layout = std::move(layout), .innerJoinKpk = true};
    return annex;
}

}  // namespace

AnnexDeclaration annex22() {
    AnnexDeclaration annex = balanceAnnex(
        {.formName = "d_3y",
         .table = "form_dod3y",
         .columns = {{"nstr", "№ з/п", 1, 6},
                     {"num", "Номер рєєстраційного (спеціального рєєстраційного) поточного рахунку", 2, 20},
                     {"cname_kaz", "Назва органу Державного казначейства України, установи банку", 3, 40},
                     {"sum_z", "Сума залишку коштів", 4, 16}}},
        "Додаток 22 (Про залишки коштів загального та спеціального фондів державного бюджету "
        "реєстраційних  та поточних рахунках установ)",
        kAccountAmount, "d_3y");
    annex.form.nameLabel = "cname_kaz";
    // The total is made by the hook, which leaves an empty report alone.
    annex.totals = totalRow(kAccountAmount, "cname_kaz");
    // Only the kind is changed. The row number, amounts and name column stay those of totalRow,
    // which the hook builds again with the kind ByNumber.
    annex.totals.kind = TotalKind::Hook;
    // Rows going up are matched by the account in num, not by nstr, because each institution
    // numbers its rows for itself.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge, .key = {"num"}}};
    return annex;
}

// The lambdas capture nothing and take the table, condition and identity from the form at each
// call, so one set of hooks serves whichever report is open.
AnnexHooks annex22Hooks() {
    return {.totals =
                [](AnnexForm& form) {
                    db::Table& table = form.table();
                    // The count uses the report's own condition, so rows of other reports in the
                    // same table do not matter. The return also skips the all-types sum below.
                    if (table.count(form.condition().toQuery(table.decl())) == 0) return;
                    applyTotals(table, form.condition(), totalRow(kAccountAmount, "cname_kaz"),
                                form.crossRule());
                    // Type 3 is the report over all types: only it goes on to gather the amounts
                    // of the others, while any other type ends with its own total.
                    if (form.identity().naditp != 3) return;
                    const db::Table adiTp = db::Table::stored(table.container(), "adi_tp");
                    framework::report::sumAllTypes(table, form.condition(), adiTp, form.identity(),
                                                   kAccountAmount);
                },
            .consolidate =
                [](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
                    return AnnexForm::shownOutcome(
                        mergeSubordinateAccounts(tree, form.table(), form.condition(), op));
                }};
}

AnnexDeclaration annex23() {
    AnnexDeclaration annex = balanceAnnex(
        {.formName = "d_4y",
         .table = "form_dod4y",
         .columns = {{"nstr", "№ з/п", 1, 6},
                     {"cname", "Назва установи", 2, 40},
                     {"sum_1_z", kTreasury + "\nзагального фонду", 3, 16},
                     {"sum_1_s", kTreasury + "\nспеціального фонду", 4, 16},
                     {"sum_2_z", kBank + "\nзагального фонду", 5, 16},
                     {"sum_2_s", kBank + "\nспеціального фонду", 6, 16}}},
        "Додаток 23 (Про залишки коштів заг. та спец. фондів державного бюджету на реєстраційних та "
        "поточних рахунках повідомчих бюдж. установ)",
        kInstitutionAmounts, "d_4y");
    annex.totals = totalRow(kInstitutionAmounts, "cname");
    // Row 9999 stays behind because it is the subordinate's own total, and the parent computes its
    // total from the copied rows. The uorg column records which subordinate a row came from.
    annex.pushUp = PushUp{
        .carry = {.policy = framework::report::CarryPolicy::Copy, .leftOut = {9999}, .fromOrg = "uorg"}};
    return annex;
}

AnnexHooks annex23Hooks() {
    return {.consolidate = [](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
        // Rows are copied, not merged as in annex 22, so two subordinates stay two lines even when
        // their amounts are equal.
        return AnnexForm::shownOutcome(copySubordinateRows(tree, form.table(), form.condition(), op));
    }};
}

}  // namespace pelt::reports::annual
