/*
 * Declares one form that serves two debt kinds. The kind dk is the fixed key that separates their
 * rows in the shared table d_21, and it also picks the print layout. nineRows supplies the fixed
 * rows twice, for a new report and for the reports that receive amounts carried upwards.
 */
#include "reports/annexes/kpk/annex20.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;

namespace {

// The position sets the row number: 1110 gets 10, 1120 gets 20 and 5000 gets 90. A code inserted
// in the middle would shift the numbers of those after it.
const std::int64_t kCodes[] = {1110, 1120, 1132, 1133, 1160, 1171, 1172, 1340, 5000};

// The nine rows, numbered 10 to 90, with `more` on each.
std::vector<db::FieldValues> nineRows(const db::FieldValues& more) {
    std::vector<db::FieldValues> rows;
    std::int64_t nstr = 0;
    for (const std::int64_t kekv : kCodes) {
        db::FieldValues row = {{"kekv", kekv}, {"nstr", nstr += 10}};
        row.insert(row.end(), more.begin(), more.end());
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

AnnexDeclaration annex20(std::int64_t dk) {
    const std::vector<std::string> amounts = {"n1", "n2", "n3"};
    const std::string overdue = "Прострочена деб. заб.\n-----\n";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_20k",
                  .table = "d_21",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::NumberedKekv,
                  .columns = {{"kekv", "КЕКВ", 1, 8},
                              {"n1", overdue + "на початок року", 2, 16},
                              {"n2", overdue + "на кінець звітного періоду", 3, 16},
                              {"n3", "Різниця", 4, 16},
                              {"s1", "Причина", 5, 40}},
                  .amountFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "Розшифровка простроченої";
    annex.filter = FilterKind::DateTypeKpk;
    // Seed rows are passed without dk, while the push-up's seed rows below name it themselves.
    annex.fixedKey = {{"dk", dk}};
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.allKpkOpening = true;
    annex.buttons = {.addList = true};
    annex.seeds = {.rows = nineRows({})};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"kekv"}};
    // Carried amounts merge by kekv, so the parent's report needs its nine rows first;
    // BeforeParentLookup asks for that order.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge,
                                    .key = {"kekv"},
                                    .seed = nineRows({{"dk", dk}})},
                          .seeding = EmptySeeding::BeforeParentLookup};
    annex.insertion = Insertion::BlankKpkPeriod;
    // Kind 2 prints through dod21_km and any other value through dod20_km; the plain layout adds
    // an underscore in front, as in _dod20_km.
    const std::string layout = dk == 2 ? "dod21_km" : "dod20_km";
    annex.formPrint = {.layout = layout, .plainLayout = "_" + layout};
    return annex;
}

}  // namespace pelt::reports::annexes::kpk
