/*
 * Declares annex 43 as data: a grid of programme, name and six amounts over two fixed rows,
 * numbered 10 and 20. The row number ties the parts together, since both the consolidation and the
 * push-up to the ancestors match rows by it. The same six amounts are merged, rounded and divided
 * by a thousand, so a new amount column has to join that one list.
 */
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;

AnnexDeclaration specialFund() {
    const std::vector<std::string> amounts = {"zat", "zal_p", "nad", "napr", "kas", "zal_k"};
    AnnexDeclaration annex;
    annex.form = {.formName = "d_43",
                  .table = "d_43",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"kpk", "Код ________________________ КПКВ", 1, 9},
                              {"cname", "Найменування", 2, 30},
                              {"zat", "Затверджено кошторисом на рік", 3, 16},
                              {"zal_p", "Залишок коштів на початок року", 4, 16},
                              {"nad", "Надійшло коштів за звітний період", 5, 16},
                              {"napr", "Направлено надходжень на здійснення видатків", 6, 16},
                              {"kas", "Касові видатки", 7, 16},
                              {"zal_k", "Залишок коштів на кінець року", 8, 16}},
                  .amountFields = amounts,
                  .sumFields = {},
                  .allKpkFields = {},
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts,
                  .nullFields = {}};
    annex.caption = "Додаток 43";
    annex.filter = FilterKind::DateType;
    // With sumFields empty there is nothing to total, and doSum is off to match.
    annex.buttons = {.insert = false, .deleteOne = true, .addList = true, .doSum = false};
    // A seeded cell starts at 0 or at -1. In row 10 the -1 cells are nad, kas and zal_k, in row 20
    // zal_p, kas and zal_k; the demo writer puts figures only into cells that start at 0.
    const db::Decimal none(0), cross(-1);
    // Keep nstr as the first field of a row: writeDemoUnusedAnnexes tells the two rows apart by
    // the value at the front. The rows must also be complete before pushUp is set, because the
    // carry takes its own copy of them as its seed.
    annex.seeds.rows = {{{"nstr", 10},
                         {"kpk", 602100},
                         {"cname", std::string("На початок періоду")},
                         {"zat", none},
                         {"zal_p", none},
                         {"nad", cross},
                         {"napr", none},
                         {"kas", cross},
                         {"zal_k", cross}},
                        {{"nstr", 20},
                         {"kpk", 401201},
                         {"cname", std::string("Довгострокові зобов'язання")},
                         {"zat", none},
                         {"zal_p", cross},
                         {"nad", none},
                         {"napr", none},
                         {"kas", cross},
                         {"zal_k", cross}}};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}};
    // Each ancestor's report is the two rows again with its children's rows of their numbers added.
    annex.pushUp = PushUp{
        .carry = {.policy = framework::report::CarryPolicy::Merge, .key = {"nstr"}, .seed = annex.seeds.rows},
        .seeding = EmptySeeding::BeforeParentLookup};
    annex.formPrint = {.layout = "d_43", .nominativeMonth = true, .cursor = "tmp"};
    return annex;
}

}  // namespace pelt::reports::annexes::unused
