#include "reports/annexes/annexes.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

AnnexDeclaration annex34() {
    const std::vector<std::string> amounts = {"sum_b", "sum_e"};
    const std::string document = "Документ, що підтверджує виникнення заборгованості";
    AnnexDeclaration annex;
    annex.form = {.formName = "dod_16",
                  .table = "d_16",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"nsub", "Номер субрахунку бухгалтерського обліку", 1, 10},
                              {"sum_b", "Сума на початок звітного року", 2, 16},
                              {"sum_e", "Сума на кінець звітного періоду (року)", 3, 16},
                              {"cname", "Найменування кредитора", 4, 40},
                              {"n", document + ": номер", 5, 20},
                              {"d", document + ": дата", 6, 10},
                              {"prich", "Причина виникнення заборгованості", 7, 40}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .nullFields = amounts};
    annex.caption = "Додаток 34";
    annex.filter = FilterKind::DateType;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.buttons = {.addList = false, .svTotalStr = true};
    annex.totals = {.kind = TotalKind::ByNumber,
                    .fields = amounts,
                    .name = "Разом",
                    .nameField = "nsub",
                    .row = 9999,
                    .insertMissing = true};
    annex.consolidation = {.kind = ConsolidationKind::ListKept, .fromOrg = "uorg"};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "dod_16_2010", .leftOut = {9999}};
    annex.subordinatePrint = LinePrint{
        .layout = "adod_16_2010", .amounts = amounts, .texts = {"nsub", "prich"}, .orderText = "nsub"};
    return annex;
}

}  // namespace pelt::reports::annexes
