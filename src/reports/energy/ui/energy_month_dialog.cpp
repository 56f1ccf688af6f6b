/*
 * Lets the user pick a month and year and keeps the result as a period text. The constructor
 * derives the starting choice from the ini value and today's date; confirm() checks the input,
 * writes the ini file and closes the dialog. Until confirm() succeeds, period_ holds the starting
 * preset, which is what a cancelled dialog reports.
 */
#include "reports/energy/ui/energy_month_dialog.h"

#include <QFormLayout>
#include <QPushButton>

#include "framework/base/ui/qt_text.h"
#include "platform/text/ini_file.h"
#include "reports/energy/energy_period.h"
#include "shell/core/messages.h"

namespace pelt::reports::energy::ui {

EnergyMonthDialog::EnergyMonthDialog(std::filesystem::path vuzIni, text::Date today, QWidget* parent)
    : QDialog(parent), ini_(std::move(vuzIni)) {
    setWindowTitle("Вибір звітного періоду");
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    const MonthChoice start = monthDialogStart(text::ReadFileIni(ini_, "CONF", "EnergoPer"), today);
    period_ = start.preset;
    auto* form = new QFormLayout(this);
    month_ = new QComboBox(this);
    // The names must stay in calendar order because the index stands for the month: March is month
    // 3, selected as index 2, and confirm() adds the 1 back.
    for (const char* name : {"Січень", "Лютий", "Березень", "Квітень", "Травень", "Червень", "Липень",
                             "Серпень", "Вересень", "Жовтень", "Листопад", "Грудень"})
        month_->addItem(name);
    month_->setCurrentIndex(start.month - 1);
    year_ = new QLineEdit(QString::number(start.year), this);
    form->addRow("Місяць", month_);
    form->addRow("Рік", year_);
    auto* ok = new QPushButton("OK", this);
    form->addRow(ok);
    connect(ok, &QPushButton::clicked, this, &EnergyMonthDialog::confirm);
}

void EnergyMonthDialog::confirm() {
    const auto chosen = chosenPeriod(month_->currentIndex() + 1, framework::utf8(year_->text()));
    // A refused year leaves period_, the ini file and the open dialog as they were.
    if (!chosen) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Вибір звітного періоду",
                               "Рік треба ввести чотирма цифрами.");
        year_->setFocus();
        return;
    }
    period_ = *chosen;
    text::WriteFileIni(ini_, "CONF", "EnergoPer", period_);
    accept();
}

}  // namespace pelt::reports::energy::ui
