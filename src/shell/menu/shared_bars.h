#pragma once
// Bars that several pads or both editions carry alike.
#include <optional>
#include <string>
#include <vector>

#include "shell/menu/bar.h"

namespace pelt::shell::menu {

// The first five bars of "Баланс" for a balance kind (1 budget, 2 self-supporting).
std::vector<Bar> balanceBars(int kind);

// A treasury-form bar of "Д" or "М": m 0, all KPK, the class only with CHK_ADI_TP 1.
Bar treasuryBar(std::string prompt, std::string form, std::string caption, std::optional<std::string> adiTp,
                int budget);

// Branch reports; the edition menu moves the factory book away and spells one prompt differently.
std::vector<Bar> otrCostBars(bool withFactoryBook);
std::vector<Bar> otrIndicatorBars();
std::vector<Bar> otrProductionBars(std::string planReportPrompt);
std::vector<Bar> otrLabourBars();
Bar factoryBookBar();

// The explanatory note (annex 15) printed through the report generator with a template of SAB.
Bar explanatoryNoteBar(std::string prompt, std::string templatePath);
// A report still being developed: the bar only says so.
Bar inDevelopmentBar(std::string prompt);

// Annexes that both the quarterly (period 1) and the annual (period 3) popups open, with the
// same values apart from the fixed period; a few are worded differently in the two popups.
enum class PeriodAnnex {
    d_32y,
    dod_29,
    d_20,
    dod15_n,
    dod17_n,
    d_30,
    d_28y_n,
    d_29y_n,
    d_232y,
    dod_16,
    dod_34,
    dod_38
};
Bar periodAnnexBar(PeriodAnnex annex, int period);
// Annexes 28 to 38, which both popups list one after another.
std::vector<Bar> annexes28To38(int period);

// "Help" bars of both editions; F1 opens `page`, the edition's own help.
std::vector<Bar> helpBars(std::string page);

}  // namespace pelt::shell::menu
