#pragma once
// The dialogs of the labour selections, each over the payroll tables opened for one run.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/text/date.h"

class QWidget;

namespace pelt::reports::payroll::labour::ui {

struct SelectionHooks {
    std::filesystem::path vuzIni;
    std::filesystem::path repFolder;
    text::Date workingDate;                                // CUR_DATE
    std::function<void(const std::string& html)> preview;  // modal
};

// it_sovm: the part-timers.
QWidget* openPartTimers(const SelectionHooks& hooks);
// it_otp_boln: leave and sick leave.
QWidget* openLeaveAccruals(const SelectionHooks& hooks);
// it_sredn_chisl: average headcount and wage fund.
QWidget* openAverageHeadcount(const SelectionHooks& hooks);
// it_grad: the grading by pay intervals, which asks its bounds in it_grad2 first.
QWidget* openGrading(const SelectionHooks& hooks);

}  // namespace pelt::reports::payroll::labour::ui
