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
    // The report generator over a template of the SAB folder; the document opens on the desktop.
    std::function<void(const std::filesystem::path& templ)> runRep = {};
    std::filesystem::path sabFolder = {};
};

// A form with a document asks "Печатать в MS Word?" first: OK writes the document's data table and runs
// its template, any other answer prints through the layout.
void printReport(PayReport& report, const PrintDialogs& dialogs, const std::filesystem::path& repFolder);
// "Нет данных" without direct subordinates; nothing is printed then.
void printSubordinates(PayReport& report, const PrintDialogs& dialogs,
                       const std::filesystem::path& repFolder);

}  // namespace pelt::reports::payroll
