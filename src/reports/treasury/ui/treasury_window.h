#pragma once
// The report window of Form 2, Form 2 in currency and Form 4-1: the report frame with the form's
// grid columns and cell rules, its own buttons and the operations of the other treasury parts.
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "framework/report/ui/report_form_window.h"
#include "reports/treasury/ui/treasury_report.h"

namespace pelt::reports::treasury::ui {

// The operations of the prints, the imports and the transfer file that the window's buttons start;
// a button whose operation is not supplied stays disabled.
struct TreasuryActions {
    using Action = std::function<void(TreasuryReport&)>;
    Action printrep;          // "Звіт": the form print
    Action replacementPrint;  // "Звіт" with the KEKV replacement
    Action dosumkpk;          // "Звіт" of the all-KPK report with KPKSUM 1
    Action printsvexcel, printsvtotalstr, printkpktotalstr;
    Action importVorlen;  // "З Ворлен-Бухгалтерії"
    Action importKazna;   // "З Казни"
    Action sendToK;       // toolbar "Передати..."
    // The check window for the report; with runAtOnce it checks at once.
    std::function<void(TreasuryReport&, bool runAtOnce)> check;
};

class TreasuryWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT

public:
    // `report` has been opened (TreasuryReport::open).
    TreasuryWindow(std::unique_ptr<TreasuryReport> report, TreasuryActions actions,
                   QWidget* parent = nullptr);
    ~TreasuryWindow() override;

    TreasuryReport& report() { return *report_; }
    TreasuryForm& form() { return report_->form(); }

    // Stores the edit, totals and rebuilds the grid.
    void is_changed();

    // Activation: the form rolls up again; Form 4-1 also totals and rebuilds the grid.
    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void do_send_to_k() override;
    // Keeps the toolbars for the deletion of the report, which sets them again.

    QPushButton* cmdKazna = nullptr;
    QRadioButton* optValutaWith = nullptr;
    QRadioButton* optValutaWithout = nullptr;

protected:
    void importData() override;
    // "Видалити" and "Видалити все" with the window's own questions.
    void deleteRow() override;
    void deleteAll() override;
    // A search stops on the report's row: the edit is stored and the grid moves there.
    void showFoundRow(const framework::SearchStop& stop) override;
    void closeEvent(QCloseEvent* event) override;

private:
    framework::report::RowPick pickRow(const framework::report::ReportForm& form);
    void printReport();
    void addOwnControls();
    void enableActions();
    // Stores the edit, runs the action and rebuilds the grid.
    void run(const TreasuryActions::Action& action);

    std::unique_ptr<TreasuryReport> report_;
    TreasuryActions actions_;
    bool closing_ = false;
};

}  // namespace pelt::reports::treasury::ui
