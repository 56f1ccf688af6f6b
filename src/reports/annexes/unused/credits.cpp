/*
 * Declares annex 47 on credits, whose rows are an opening debt followed by one row per year, and
 * supplies its all-programmes hook. Rows are known by their number throughout: the consolidation,
 * the push-up and the hook all use nstr as the key. A separate helper adds a text of basis to a
 * print job that has already been made.
 */
#include "platform/text/trim.h"
#include "reports/annexes/unused/regional_form.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;

AnnexDeclaration credits() {
    const std::vector<std::string> amounts = {"otr", "pov", "p_z", "p_s", "zmen", "zal"};
    const std::string returned = "Повернуто розпорядниками бюджетни коштів: ";
    AnnexDeclaration annex;
    annex.form = {
        .formName = "d_47",
        .table = "d_47",
        .c_str_name = "",
        .rowMode = framework::report::RowMode::KekvOneKpk,
        .columns = {{"cname", "Роки (Заборгованість станом на 01.01. ... року)", 1, 30},
                    {"otr", "Отримано асигнувань на кредитування розпорядником бюджетних коштів", 2, 14},
                    {"pov", "Повернуто позичальниками", 3, 14},
                    {"p_z", returned + "до загального фонду", 4, 14},
                    {"p_s", returned + "до спеціального фонду", 5, 14},
                    {"zmen", returned + "зменшено заборгованість*", 6, 14},
                    {"zal", "Залишок заборгованості розпорядників бюджетних коштів за кредитами", 7, 14}},
        .amountFields = amounts,
        .sumFields = {},
        .allKpkFields = amounts,
        .mergeFields = amounts,
        .roundFields = amounts,
        .div1000Fields = amounts,
        .nullFields = {}};
    annex.caption = "Додаток 47";
    annex.allKpkOpening = true;
    annex.buttons = {.insert = false, .deleteOne = true, .addList = true, .doSum = false};
    // The opening row holds a balance alone: its amounts are seeded with -1 except zal, which is
    // left out of the seed.
    db::FieldValues opening = {{"nstr", 10}, {"cname", "Заборгованість на 01.01.2000 року"}};
    for (const std::string& amount : amounts)
        if (amount != "zal") opening.emplace_back(amount, db::Decimal(-1));
    annex.seeds.rows.push_back(std::move(opening));
    // Numbers run on from the opening row's 10: 2000 gives (2000 - 1998) * 10 = 20 and 2008 gives
    // 100, so there are ten rows in all. Changing the first year or the offset would change the
    // key by which stored rows are matched.
    for (int year = 2000; year <= 2008; ++year)
        annex.seeds.rows.push_back(
            {{"nstr", std::int64_t{(year - 1998) * 10}}, {"cname", std::to_string(year) + " рік"}});
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}};
    // The carry copies the seed rows here, so the loop above has to be finished first.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge,
                                    .key = {"nstr"},
                                    .seed = annex.seeds.rows}};
    annex.formPrint = {.layout = "d_47", .innerJoinKpk = true, .nominativeMonth = true, .cursor = "tmp"};
    return annex;
}

// Takes the job by value and returns the changed copy. Tables not named "val" pass through
// untouched.
print::PrintJob withBasis(print::PrintJob job, std::string_view basis) {
    for (print::PrintTable& table : job.tables) {
        if (table.name != "val") continue;
        // The new field and the new cell are both appended at the end, which keeps the cells of a
        // row in line with the fields. All rows get the same trimmed text.
        table.fields.push_back({"_pidstava", lotrix::MemoryType::Text});
        for (auto& row : table.rows) row.emplace_back(std::string(text::trimBlanks(basis)));
    }
    return job;
}

AnnexHooks creditsHooks() {
    AnnexHooks hooks;
    hooks.allKpk = [](AnnexForm& form) { allProgrammesBy(form, "nstr"); };
    return hooks;
}

}  // namespace pelt::reports::annexes::unused
