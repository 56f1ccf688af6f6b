#pragma once
// The window of Form 4-n: the volumes' grid of the report frame and, under it, the staff numbers'
// grid, each taking half of the height; the list rebuilds both and delete-all empties both.
#include <QTableView>
#include <functional>
#include <memory>

#include "framework/report/ui/report_form_window.h"
#include "reports/self_supporting/research_report.h"

namespace pelt::reports::self_supporting::ui {

// The print "Звіт" starts; unset leaves the button disabled.
using ResearchPrint = std::function<void(ResearchReport&)>;

class ResearchWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    ResearchWindow(std::unique_ptr<ResearchReport> report, ResearchPrint print, QWidget* parent = nullptr);

    ResearchReport& report() { return *report_; }
    ResearchForm& form() { return report_->form(); }
    framework::report::ui::ReportGridModel& staffModel() { return *staffModel_; }
    QTableView& staffGrid() { return *staffGrid_; }

protected:
    void deleteAll() override;

private:
    // Both grids read again.
    void refreshBoth();

    std::unique_ptr<ResearchReport> report_;
    ResearchPrint print_;
    framework::report::ui::ReportGridModel* staffModel_ = nullptr;
    QTableView* staffGrid_ = nullptr;
};

}  // namespace pelt::reports::self_supporting::ui
