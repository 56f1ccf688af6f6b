#pragma once
// The window of Form 1-m: the report frame over each row's side, group and name (read from its book
// entry), its row code and both amounts, the list fill after its question, and "Передати...", which
// writes the treasury file F1 into the folder the user picks.
#include <functional>
#include <memory>
#include <string>

#include "framework/report/ui/report_form_window.h"
#include "reports/self_supporting/small_balance_report.h"

namespace pelt::reports::self_supporting::ui {

struct SmallBalanceActions {
    // The folder for the treasury file; empty: nothing is written.
    std::function<std::string()> sendFolder;
    std::int64_t codeSet = 0;
    // "Звіт"; unset leaves the button disabled.
    std::function<void(SmallBalanceReport&)> print = {};
};

class SmallBalanceWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    SmallBalanceWindow(std::unique_ptr<SmallBalanceReport> report, SmallBalanceActions actions,
                       QWidget* parent = nullptr);

    SmallBalanceReport& report() { return *report_; }
    SmallBalanceForm& form() { return report_->form(); }

    void do_send_to_k() override;

private:
    std::unique_ptr<SmallBalanceReport> report_;
    SmallBalanceActions actions_;
};

}  // namespace pelt::reports::self_supporting::ui
