#include "shell/menu/bar_builders.h"
#include "shell/menu/shared_bars.h"

namespace pelt::shell::menu {

namespace {

// The list-of-dates launcher of a branch report: report window, caption, report table.
Bar otrReport(std::string prompt, std::string form, std::string caption, std::string table) {
    return window(std::move(prompt), "otr_pre_form",
                  {text(std::move(form)), text(std::move(caption)), text(std::move(table))});
}

}  // namespace

Bar factoryBookBar() { return window("Довідник - Фабрики", "factory_spr"); }

std::vector<Bar> otrCostBars(bool withFactoryBook) {
    std::vector<Bar> bars{
        window("Довідник - Групи затрат", "zatr_gr_spr"),
        window("Довідник - Види витрат", "zatr_spr"),
        window("Довідник - Розрахунок планової повної собівартості вугільної продукції", "zatr_plan_spr"),
        otrReport("Звіт - Розрахунок витрат", "zatr_vuz", "Розрахунок витрат", "zatr_vuz"),
        otrReport("Звіт - Розрахунок планової повної собівартості вугільної продукції", "zatr_plan_vuz",
                  "Розрахунок планової повної собівартості вугільної продукції", "zatr_plan_vuz"),
    };
    if (withFactoryBook) bars.insert(bars.begin() + 3, factoryBookBar());
    return bars;
}

std::vector<Bar> otrIndicatorBars() {
    return {
        window("Довідник", "tep_spr"),
        otrReport("Звіт", "tep_zvit", "Техніко-економічні показники", "tep_zvit"),
    };
}

std::vector<Bar> otrProductionBars(std::string planReportPrompt) {
    return {
        window("Довідник - Планові показники з виробництва", "marka_plan_spr"),
        window("Марки вугілля - Довідник", "vid_marka_spr"),
        window("Довідник", "marka_spr"),
        otrReport("Звіт", "marka_zvit", "Марки продукції", "marka_vuz"),
        otrReport(std::move(planReportPrompt), "marka_plan_zvit", "Планові показники з виробництва",
                  "marka_plan_vuz"),
    };
}

std::vector<Bar> otrLabourBars() {
    return {
        window("Довідник - звіт по труду", "work_spr"),
        otrReport("Звіт", "work_zvit", "Звіт з праці", "work_zvit"),
    };
}

}  // namespace pelt::shell::menu
