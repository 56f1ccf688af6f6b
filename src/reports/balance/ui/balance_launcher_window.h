#pragma once
// The balance launcher "bal_pre_form": the report date, the KPK where one is asked, the fixed kind; OK
// opens the named balance form, or prints the balance in the mode "rep_bal". It stays open after OK.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/ui/vq_form.h"
#include "reports/balance/balance_launcher.h"

namespace pelt::reports::balance::ui {

struct LauncherSetup {
    std::string mode;  // "balance2", "poza_bal" or "rep_bal"
    std::string caption;
    std::int64_t kind = 1;
    std::string date;  // CUR_DATE, day/month/year
    bool kpkShown = false;
    std::vector<KpkChoice> kpks;
};

// What OK does with the checked entry.
using LauncherRun =
    std::function<void(const std::string& mode, text::Date date, const std::string& kpk, std::int64_t kind)>;

class BalanceLauncherWindow : public framework::vqform {
    Q_OBJECT

public:
    BalanceLauncherWindow(LauncherSetup setup, LauncherRun run, QWidget* parent = nullptr);

    QLineEdit& dateBox() { return *date_; }
    QComboBox& kpkList() { return *kpk_; }
    QPushButton& okButton() { return *ok_; }
    const QRadioButton& budget() const { return *budget_; }
    const QRadioButton& selfSupporting() const { return *selfSupporting_; }

private:
    void accept();

    LauncherSetup setup_;
    LauncherRun run_;
    QLineEdit* date_ = nullptr;
    QComboBox* kpk_ = nullptr;
    QRadioButton* budget_ = nullptr;
    QRadioButton* selfSupporting_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace pelt::reports::balance::ui
