/*
 * Lets the user choose between two balance kinds in a modal dialog and returns the choice as a
 * number. The result lives in choice_, which only confirm changes, so each way of closing without
 * OK leaves its starting value.
 */
#include "reports/balance/ui/balance_type_select.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/core/messages.h"

namespace pelt::reports::balance::ui {

BalanceTypeSelect::BalanceTypeSelect(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Выбор типа"));
    budget_ = new QRadioButton(QStringLiteral("Бюджет"), this);
    selfSupporting_ = new QRadioButton(QStringLiteral("Хозрасчет"), this);
    budget_->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    connect(ok, &QPushButton::clicked, this, &BalanceTypeSelect::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(budget_);
    layout->addWidget(selfSupporting_);
    layout->addLayout(buttons);
}

// The choice is stored before the message and before accept, so it is ready when exec returns.
void BalanceTypeSelect::confirm() {
    choice_ = selfSupporting_->isChecked() ? 2 : 1;
    shell::messages().show(shell::MessageIcon::None, "", std::to_string(choice_));
    accept();
}

// The exec result is not needed, since choice() already tells a cancelled dialog from a confirmed
// one.
int bal_type_select(QWidget* parent) {
    BalanceTypeSelect dialog(parent);
    dialog.exec();
    return dialog.choice();
}

}  // namespace pelt::reports::balance::ui
