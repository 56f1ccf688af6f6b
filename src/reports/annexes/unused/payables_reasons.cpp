/*
 * Declares the list annex of overdue payables by reason and supplies the hook that writes its
 * total. The total is not among the seeded reasons: it appears when totalsOver runs reasonTotal
 * over the report's rows. The row numbers in that hook rest on the order of the reasons, so the
 * list and the hook change together.
 */
#include <algorithm>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/annexes/unused/regional_form.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;

namespace {

const char* const kTotalName = "Усього простроченої кредиторської заборгованості";

}  // namespace

void reasonTotal(db::Table& table, const framework::report::ReportCondition& report,
                 const std::vector<std::int64_t>& summed, std::int64_t totalNum, const std::string& name) {
    db::Transaction tx(table.container());
    db::Decimal sum(0);
    for (const db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        // Earlier total rows, marked by nstr 9999, are deleted and skipped before the sum, so a
        // repeated run neither counts the old total nor leaves a second one.
        if (framework::report::wholeOf(row["nstr"]) == 9999) {
            table.markDeleted(row.recno());
            continue;
        }
        if (std::ranges::find(summed, framework::report::wholeOf(row["num"])) != summed.end())
            sum += framework::report::amountOf(row["sum"]);
    }
    db::FieldValues total = report.equalValues();
    total.insert(total.end(), {{"nstr", 9999}, {"num", totalNum}, {"cname", name}, {"sum", sum}});
    table.insert(total);
    tx.commit();
}

AnnexDeclaration payablesReasons() {
    const std::string kekv = "небюджетна заборгованість за кодом економічної класифікації видатків ";
    const std::vector<std::string> reasons = {
        "Небюджетна заборгованість",
        "З неї:\r" + kekv + "1110 \"Оплата праці працівників бюджетних установ\"",
        kekv + "1160 \"Оплата комунальних послуг та енергоносіїв\"",
        "Бюджетна заборгованість",
        "З неї:\rвідмова в реєстрації фінансових зобов'язань у зв'язку з відсутністю повного пакету "
        "документів",
        "асигнувань спрямовано менше, ніж визначено плановими показниками",
        "призупинення взяття зобов'язань відповідно до рішень Уряду",
        "призупинення операцій за рішенням судових, контролюючих органів",
        "відновлення заборгованостві згідно з рішеннями контролюючих та судових органів",
        "інше"};
    return reasonListDeclaration("dov_21", "Додаток 19", reasons, {"num"});
}

AnnexHooks payablesReasonsHooks() {
    AnnexHooks hooks;
    hooks.totalsOver = [](db::Table& table, const framework::report::ReportCondition& report) {
        // Rows 1 and 4 are the headings whose parts are rows 2-3 and 5-10, so only they are
        // summed: 100 in row 1, 60 in row 2 and 50 in row 4 give 150, stored under 11, the number
        // after the ten reasons.
        reasonTotal(table, report, {1, 4}, 11, kTotalName);
    };
    return hooks;
}

}  // namespace pelt::reports::annexes::unused
