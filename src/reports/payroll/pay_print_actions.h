#pragma once
// The buttons "Звіт" and "СводСтр" of a staff-pay window: the print job made, rendered through the
// layouts of `repFolder` and handed to the preview; failures are shown.
#include <filesystem>
#include <functional>
#include <string>

#include "reports/payroll/pay_report.h"

namespace pelt::reports::payroll {

struct PrintDialogs {
    std::function<void(const std::string& html)> preview;
    // How many of the last rows go onto the page of signatures.
    std::function<int()> signatureRows = [] { return 0; };
};

void printReport(PayReport& report, const PrintDialogs& dialogs, const std::filesystem::path& repFolder);
// "Нет данных" without direct subordinates; nothing is printed then.
void printSubordinates(PayReport& report, const PrintDialogs& dialogs,
                       const std::filesystem::path& repFolder);

}  // namespace pelt::reports::payroll
