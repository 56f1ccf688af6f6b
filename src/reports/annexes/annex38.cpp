#include "reports/annexes/annexes.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

AnnexDeclaration annex38() {
    const std::vector<std::string> amounts = {"sum_narah", "sum_fakt"};
    AnnexDeclaration annex;
    annex.form = {
        .formName = "dod_38",
        .table = "dod_38",
        .c_str_name = "",
        .rowMode = framework::report::RowMode::KekvOneKpk,
        .columns = {{"kekv", "Код класифікації доходів бюджету", 1, 8},
                    {"cname", "Найменування виду адміністративної послуги", 2, 40},
                    {"sum_narah",
                     "Сума нарахованих зобов'язань перед бюджетом за надані адміністративні послуги", 3, 16},
                    {"sum_fakt", "Сума фактичних надходжень до бюджету за надані адміністративні послуги", 4,
                     16}},
        .amountFields = amounts,
        .sumFields = amounts,
        .mergeFields = amounts,
        .roundFields = amounts,
        .div1000Fields = amounts};
    annex.caption = "Додаток 38";
    annex.filter = FilterKind::DateTypeKpk;
    annex.allKpkOpening = true;
    annex.buttons = {.addList = false, .svTotalStr = true};
    annex.totals = {
        .kind = TotalKind::ByNumber, .fields = amounts, .name = "Разом", .row = 9999, .insertMissing = true};
    annex.consolidation = {.kind = ConsolidationKind::ListKept, .fromOrg = "uorg"};
    // The ancestors' reports keep their own rows and hold their children's as adding them does.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Append, .leftOut = {9999}}};
    annex.insertion = Insertion::BlankKpkPeriod;
    annex.formPrint = {.layout = "d_38"};
    annex.subordinatePrint = LinePrint{.layout = "ad_38", .amounts = amounts};
    return annex;
}

}  // namespace pelt::reports::annexes
