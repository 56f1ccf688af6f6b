#pragma once
// energo_month: the reporting month and year, remembered in [CONF] EnergoPer of vuz.ini by OK.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <filesystem>
#include <string>

#include "platform/text/date.h"

namespace pelt::reports::energy::ui {

class EnergyMonthDialog : public QDialog {
    Q_OBJECT

public:
    EnergyMonthDialog(std::filesystem::path vuzIni, text::Date today, QWidget* parent = nullptr);

    // The period text: the one built by OK, else the one the dialog opened with.
    const std::string& period() const { return period_; }
    QComboBox& monthList() { return *month_; }
    QLineEdit& yearBox() { return *year_; }
    // OK: refuses a year that is not four digits, else stores the period and closes.
    void confirm();

private:
    std::filesystem::path ini_;
    std::string period_;
    QComboBox* month_ = nullptr;
    QLineEdit* year_ = nullptr;
};

}  // namespace pelt::reports::energy::ui
