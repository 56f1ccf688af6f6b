#include "framework/report/cells.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;

TreasuryLayout form41Layout() {
    const Fields all = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx",
                        "zal", "kvpz", "fakt", "faktz", "ostkr",  "ostk"};
    const Fields round(all.begin(), all.begin() + 10);
    constexpr std::string_view kTail = " ------------------------------------------------------ ";
    auto caption = [&](std::string_view text, int n) {
        return std::string(text) + std::string(kTail) + std::to_string(n);
    };
    return {{
                .formName = "4_1_kd",
                .table = std::string(kForm41),
                .c_str_name = "rad41k",
                .columns = withLead(
                    caption("Показники", 1), caption("КЕКВ", 2), caption("Код рядка", 3),
                    {{"zat", caption("Затверджено кошторисом на рік", 4), 0, 0},
                     {"ostn", caption("Залишок на початок року", 5), 0, 0},
                     {"pzal", caption("Перераховано залишок", 6), 0, 0},
                     {"zal", "Отримано залишок  ---------------------------------   7", 0, 0},
                     {"ndoch", caption("Нараховано доходів", 8), 0, 0},
                     {"finans", caption("Надійшло коштів", 9), 0, 0},
                     {"rasx", caption("Касові видатки -------------------- усього", 10), 0, 0},
                     {"kvpz",
                      caption("Касові видатки -------------------- направлено на погашення заборгова- ності "
                              "загального "
                              "фонду",
                              11),
                      0, 0},
                     {"fakt", caption("Фактичні видатки ------------------ усього", 12), 0, 0},
                     {"faktz",
                      caption("Фактичні видатки -------------------- проведені за видатками загального фонду",
                              13),
                      0, 0},
                     {"ostkr", caption("Залишок на кінець звітного періоду", 14), 0, 0}}),
                .amountFields = framework::report::amountFields(form41()),
                .sumFields = all,
                .allKpkFields = all,
                .mergeFields = all,
                .roundFields = round,
                .div1000Fields = all,
                .nullFields = all,
                .estimateColumns = {"zat", "", "", "ostn"},
                .crossMarks = true,
                .sendsToK = true,
                .carryUp = framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild,
                                                      .key = {"nstr"}},
            },
            TreasuryKind::Form41};
}

}  // namespace pelt::reports::treasury
