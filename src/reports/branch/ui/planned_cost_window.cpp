/*
 * Describes the planned cost report's window as data: the captions with their fields, the rule for
 * grey rows, the prints and the search text.
 */
#include "reports/branch/ui/planned_cost_window.h"

#include "reports/branch/planned_cost_report.h"
#include "reports/branch/prints/planned_cost_prints.h"

namespace pelt::reports::branch::ui {

// The declaration is built on the first call and lives until the program ends, so a caller may
// keep the reference; every call returns the same object.
const LetterMapWindowDecl& plannedCostWindow() {
    static const LetterMapWindowDecl decl{
        .name = "zatr_plan_vuz",
        .title = "Звіт - Розрахунок планової повної собівартості вугільної продукції",
        .columns = {{"Код рядка", "nstr"},
                    {"№ з/п", "num"},
                    {"Назва показника", "cname"},
                    {"Одиниця виміру", "edizm"},
                    {"Всього", "n1", true},
                    {"у тому числі\nВиробнича собівартість", "n2", true},
                    {"у тому числі\nАдмін. витрати", "n3", true}},
        .grey = [](const db::Record& line) { return line["nen"].logical(); },
        .periodPrint =
            [](db::Container& branch, text::Date, const PrintPeriod& period,
               const BranchPrintContext& context) {
                // The date argument is unnamed because the print gets just the branch, the period
                // and the context.
                return std::vector{printPlannedCostPeriod(branch, period, context)};
            },
        .subordinatesPrint = printPlannedCostSubordinates,
        .signatureGroup = 2,
        .helpPage = "ugol/topic7.html",
        .excelButton = true,
        .searchText = plannedCostSearchText};
    return decl;
}

}  // namespace pelt::reports::branch::ui
