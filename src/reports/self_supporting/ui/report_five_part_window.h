#pragma once
// The window of part 1 or 2 of annual report No. 5 for one header: the report frame over the part's
// columns, its list fill from the part's book and its totals.
#include <functional>
#include <memory>

#include "framework/report/ui/report_form_window.h"
#include "reports/self_supporting/report_five_part_report.h"

namespace pelt::reports::self_supporting::ui {

// The print "Звіт" starts; unset leaves the button disabled.
using ReportFivePartPrint = std::function<void(ReportFivePartReport&)>;

class ReportFivePartWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    ReportFivePartWindow(std::unique_ptr<ReportFivePartReport> report, ReportFivePartPrint print,
                         QWidget* parent = nullptr);

    ReportFivePartReport& report() { return *report_; }
    ReportFivePartForm& form() { return report_->form(); }

private:
    std::unique_ptr<ReportFivePartReport> report_;
    ReportFivePartPrint print_;
};

}  // namespace pelt::reports::self_supporting::ui
