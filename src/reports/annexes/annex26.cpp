#include "reports/annexes/annexes.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

AnnexDeclaration annex26() {
    const std::vector<std::string> amounts = {"sum_1", "sum_2", "sum_3", "sum_4", "sum_5"};
    const std::string document = "норм. прав. док., згідно з яким проводяться операції";
    AnnexDeclaration annex;
    annex.form = {
        .formName = "d_20",
        .table = "form_dod20",
        .c_str_name = "rad_dod20",
        .rowMode = framework::report::RowMode::Numbered,
        .columns = {{"cname", "", 1, 40},
                    {"nstr", "Код рядка", 2, 6},
                    {"sum_1",
                     "Депозитні операції з грошовими коштами: кошти, отримані у тимчасове "
                     "розпорядження, сума",
                     3, 14},
                    {"c_doc_1", document, 4, 30},
                    {"sum_3", "Депозитні операції з грошовими документами: назва (кількість)", 5, 14},
                    {"c_doc_3", document, 6, 30},
                    {"sum_4", "Депозитні операції з матеріальними цінностями: сума", 7, 14},
                    {"c_doc_4", document, 8, 30},
                    {"sum_5", "Інші депозитні операції: сума", 9, 14},
                    {"c_doc_5", document, 10, 30}},
        .amountFields = amounts,
        .sumFields = amounts,
        .mergeFields = amounts,
        .roundFields = amounts,
        .div1000Fields = amounts,
        .crossMarks = true};
    annex.caption = "Додаток 26";
    annex.readOnlyFields = {"cname"};
    annex.filter = FilterKind::DateType;
    annex.allKpkOpening = true;
    annex.buttons = {.correct = true, .svTotalStr = true};
    annex.totals = {.kind = TotalKind::FixedRows,
                    .fields = amounts,
                    .fixed = {{10, {20, 30}}, {60, {10, 40, 50}}},
                    .onlyAboveZero = true};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}, .seedWhenEmpty = true};
    annex.insertion = Insertion::Picker;
    annex.formPrint = {.layout = "d_20_2010"};
    annex.subordinatePrint = LinePrint{.layout = "ad_20_2010",
                                       .amounts = amounts,
                                       .texts = {"c_doc_1", "c_doc_2", "c_doc_3", "c_doc_4", "c_doc_5"}};
    return annex;
}

}  // namespace pelt::reports::annexes
