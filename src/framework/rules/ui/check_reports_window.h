#pragma once
// The window "Проверка отчетов": a date, a programme, a type and a period chosen, the failed rules
// listed and printed. Opened from the service menu, or by a report form for its own report.
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "framework/base/ui/vq_form.h"
#include "framework/rules/scan_err.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace pelt::db {
class Container;
}

namespace pelt::framework {

class vqcombobox;
class vqoptiongroup;

namespace rules {

struct CheckWindowSetup {
    db::Container* reports = nullptr;  // the organisation's report database; outlives the window
    std::filesystem::path ruleDb;      // the database of the rules (see ruleDatabase)
    BudgetSettings budget = {};
    std::int64_t codeSet = 0;  // CODE_SET
    text::Date curDate = {};   // CUR_DATE
};

// What a report form hands over: its table, date, programme and type; runAtOnce checks before the
// window is first shown.
struct ReportFormCheck {
    std::string table;
    text::Date date = {};
    std::int64_t kpk = 0;
    std::int64_t adiTp = 0;
    bool runAtOnce = false;
    // The report's period kind: a yearly report (3) checks the annual rules, a quarterly one (1) the
    // quarter's, whatever month CUR_DATE falls in; 0 leaves the choice by CUR_DATE.
    std::int64_t mk = 0;
};

class CheckReportsWindow : public vqform {
    Q_OBJECT
public:
    // The service menu's window: asks before it runs, closes the other windows and builds the
    // all-programme rows for a run over every programme.
    explicit CheckReportsWindow(CheckWindowSetup setup, QWidget* parent = nullptr);
    // A report form's window, preset from the form.
    CheckReportsWindow(CheckWindowSetup setup, const ReportFormCheck& form, QWidget* parent = nullptr);

    // Closes every other window before a service run (the window hands itself); set by the main window.
    void setCloseOtherWindows(std::function<void(QWidget* caller)> close) { closeOthers_ = std::move(close); }

    // Receives "Запись N" before each rule of a run and an empty text after it; by default the window's
    // progress line shows it.
    void setProgress(ScanProgress progress) { progress_ = std::move(progress); }

    void check();
    void print();
    QStringList lines() const;

private:
    void buildControls();
    std::optional<std::int64_t> chosen(const vqcombobox& list) const;

    CheckWindowSetup setup_;
    bool service_;
    std::function<void(QWidget*)> closeOthers_;
    QLineEdit* date_ = nullptr;
    vqcombobox* kpk_ = nullptr;
    vqcombobox* type_ = nullptr;
    vqoptiongroup* period_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* progressLine_ = nullptr;
    ScanProgress progress_;
};

}  // namespace rules
}  // namespace pelt::framework
