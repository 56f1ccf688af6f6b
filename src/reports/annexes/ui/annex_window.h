#pragma once
// The window of an annex: the report frame with the declaration's grid columns and buttons, its row
// insertion, deletions and prints.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/report/ui/report_form_window.h"
#include "reports/annexes/annex_report.h"

namespace pelt::reports::annexes::ui {

struct AnnexDialogs {
    // Shows a rendered print in preview, from which it can be printed.
    std::function<void(const std::string& html)> preview;
    // A line of text asked with a default (title, prompt, default); none when cancelled.
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>
        askText;
};

// The operations an annex adds to the frame; one not supplied leaves its button disabled.
struct AnnexExtras {
    std::string moreCaption = {};                    // the caption of the button "Еще"
    std::function<void(AnnexReport&)> more = {};     // that button
    std::function<void(AnnexReport&)> sendToK = {};  // the toolbar's "Передати..."
    // "Звіт" in place of the declared form print.
    std::function<print::PrintJob(AnnexReport&)> formPrint = {};
    // "Додати одну" in place of the declared insertion.
    std::function<void(AnnexReport&)> insert = {};
    std::function<void(AnnexReport&)> addList = {};  // "Додати списком" in place of the row book's lines
    // "Звіт" in place of the declared form print: the sheets it gives, shown in turn.
    std::function<std::vector<print::PrintJob>(AnnexReport&)> sheets = {};
    // A text box above the grid: its label, the text it opens with, and what leaving it after a change
    // does (false: the text could not be kept, which the window says).
    struct HeaderText {
        std::string label;
        std::string text;
        std::function<bool(const std::string& before, const std::string& now)> save;
    };
    std::optional<HeaderText> headerText = {};
};

class AnnexWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    AnnexWindow(std::unique_ptr<AnnexReport> report, AnnexDialogs dialogs, AnnexExtras extras = {},
                QWidget* parent = nullptr);
    ~AnnexWindow() override;

    AnnexReport& report() { return *report_; }
    framework::annex::AnnexForm& form() { return report_->form(); }

    // "Звіт" and "СводСтр".
    void printReport();
    void printBySubordinate();
    void printByProgramme();
    void do_send_to_k() override;

protected:
    void deleteRow() override;
    void deleteAll() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void insertRow();
    void addHeaderText();
    void showPrint(const print::PrintJob& job);

    std::unique_ptr<AnnexReport> report_;
    AnnexDialogs dialogs_;
    AnnexExtras extras_;
};

}  // namespace pelt::reports::annexes::ui
