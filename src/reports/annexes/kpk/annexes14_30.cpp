/*
 * Declares two annexes that combine subordinates in opposite ways: annex 14 keeps their lines as a
 * list, while annex 30 merges them into its own lines by row number. Annex 14 needs no hooks.
 * Annex 30 leaves its totals to a hook, so its declaration and annex30Hooks() belong together, and
 * both use one shared list of amounts.
 */
#include "reports/annexes/kpk/annexes14_30.h"

#include "framework/report/std_sum.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;

namespace {

// One list serves the form's sums, merge, rounding and scaling as well as the roll-up in the hook,
// so a field added here takes part in all of them. It is built during static initialisation, so
// annex30() must not be called from the initialiser of a static object in another source file.
const std::vector<std::string> kAnnex30Amounts = {"zf", "sf", "all", "v1", "v2", "v"};

}  // namespace

// The rows are free lines about creditors with no fixed row code, so the consolidation names no
// merge key and the declaration sets no totals. The filter is date and type without a programme,
// unlike annex 30.
AnnexDeclaration annex14() {
    const std::vector<std::string> amounts = {"n1"};
    // Shared start of the headers of c3 and d1, which give the number and the date of the same
    // document; keep the two columns next to each other.
    const std::string document = "Документ, що підтверджує виникнення заборгованості\n-----\n";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_31",
                  .table = "d_31",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"c1", "Номер субрахунку бухгалтерського обліку", 1, 12},
                              {"n1", "Сума, грн.", 2, 16},
                              {"c2", "Найменування кредитора", 3, 30},
                              {"c3", document + "номер", 4, 12},
                              {"d1", document + "дата", 5, 10},
                              {"c4", "Причина виникнення заборгованості", 6, 30}},
                  .amountFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "про рух коштів на рахунках відділень АКБ Україна (Додаток 14)";
    annex.filter = FilterKind::DateType;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.buttons = {.addList = false};
    annex.consolidation = {.kind = ConsolidationKind::ListKept, .fromOrg = "uorg"};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "d_31y_n", .words = DateWords::ReportDate, .nominativeMonth = true};
    return annex;
}

// The lines come from the row book, which is why cname and kekv are read-only and only the six
// amounts can be typed. The columns all and v are stored amounts like the rest and are merged as
// such.
AnnexDeclaration annex30() {
    const std::string plan = "План на звітний період\n-----\n", done = "Виконано\n-----\n";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_30y",
                  .table = "form_dod30y",
                  .c_str_name = "rad_dod30y",
                  .rowMode = framework::report::RowMode::NumberedKekv,
                  .columns = {{"cname", "Показники", 1, 40},
                              {"kekv", "Код економіч- ноЇ класи- фікаціЇ видатків", 2, 8},
                              {"zf", plan + "загальний фонд", 3, 16},
                              {"sf", plan + "спеціальний фонд", 4, 16},
                              {"all", plan + "разом", 5, 16},
                              {"v1", done + "загальний фонд", 6, 16},
                              {"v2", done + "спеціальний фонд", 7, 16},
                              {"v", done + "разом", 8, 16}},
                  .amountFields = kAnnex30Amounts,
                  .sumFields = kAnnex30Amounts,
                  .mergeFields = kAnnex30Amounts,
                  .roundFields = kAnnex30Amounts,
                  .div1000Fields = kAnnex30Amounts};
    annex.caption = "Додаток 30 (Кредитування з вирахуванням погашення)";
    annex.readOnlyFields = {"cname", "kekv"};
    annex.filter = FilterKind::DateTypeKpk;
    annex.buttons = {.addList = true};
    // Hands the totals to the hook set in annex30Hooks(); the declaration itself names no total
    // fields or row.
    annex.totals = {.kind = TotalKind::Hook};
    // Rows meet by nstr both here and in the push-up below, so a line must bear the same number in
    // the subordinate's report and in the own one.
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}, .totalAfter = true};
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}}};
    annex.insertion = Insertion::Picker;
    annex.formPrint = {.layout = "d_30y", .words = DateWords::NextDay};
    return annex;
}

AnnexHooks annex30Hooks() {
    AnnexHooks hooks;
    // The roll-up covers just the rows picked by the form's current condition and is given that
    // form's programme, so other programmes' rows in the same table are left alone.
    hooks.totals = [](AnnexForm& form) {
        framework::report::rollUpTable(form.table(), form.condition(), kAnnex30Amounts, form.identity().nkpk,
                                       form.env().planRepl);
    };
    return hooks;
}

}  // namespace pelt::reports::annexes::kpk
