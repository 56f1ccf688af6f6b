#pragma once
// "Звіт" and "СводСтр" of the annual windows: each part printed in turn and shown in the preview.
#include <vector>

#include "framework/report/report_host.h"
#include "framework/two_part/part_form.h"
#include "reports/annual/annual_prints.h"
#include "reports/annual/ui/annual_two_part_window.h"

namespace pelt::reports::annual::ui {

struct PrintedPart {
    const framework::two_part::PartForm* form;
    const PartPrintDecl* print;
};

// The report print of every part, each after its signatures-page question; `texts` go into the header
// table "val" beside the report's own values.
void printReports(const std::vector<PrintedPart>& parts, const framework::report::ReportHost& host,
                  const AnnualWiring& wiring, const PrintTexts& texts = {});
// The subordinates' sheet of every part; "Нет данных" without subordinates, and none is printed.
void printSheets(const std::vector<PrintedPart>& parts, framework::report::ReportHost& host,
                 const AnnualWiring& wiring);

}  // namespace pelt::reports::annual::ui
