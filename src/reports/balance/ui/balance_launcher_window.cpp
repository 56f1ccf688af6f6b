/*
 * Asks for the date and KPK of a balance report and passes the checked entry to the callback given
 * at construction. The setup decides what is shown and which kind is fixed; the entry itself is
 * judged by checkEntry, so the window holds no rules of its own for dates or KPK values.
 */
#include "reports/balance/ui/balance_launcher_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/base/ui/line_dialog.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance::ui {

BalanceLauncherWindow::BalanceLauncherWindow(LauncherSetup setup, LauncherRun run, QWidget* parent)
    : vqform(parent), setup_(std::move(setup)), run_(std::move(run)) {
    setWindowTitle(QString::fromStdString(setup_.caption));
    setAutoCenter(true);
    auto* form = new QFormLayout;
    date_ = new QLineEdit(this);
    date_->setInputMask(QStringLiteral("99/99/9999"));
    date_->setText(QString::fromStdString(setup_.date));
    form->addRow(QStringLiteral("Дата:"), date_);
    kpk_ = new QComboBox(this);
    // The blank first item carries empty data, so the list starts with no KPK chosen.
    kpk_->addItem(QString(), QString());
    for (const KpkChoice& choice : setup_.kpks)
        kpk_->addItem(QString::fromStdString(choice.shown), QString::fromStdString(choice.value));
    auto* kpkLabel = new QLabel(QStringLiteral("КПК:"), this);
    form->addRow(kpkLabel, kpk_);
    kpkLabel->setVisible(setup_.kpkShown);
    kpk_->setVisible(setup_.kpkShown);

    budget_ = new QRadioButton(QStringLiteral("Бюджет"), this);
    selfSupporting_ = new QRadioButton(QStringLiteral("Хозрасчет"), this);
    // The kind can be seen but not changed: the button that does not match is disabled, which
    // leaves the checked one as the only choice.
    const bool isBudget = setup_.kind == 1;
    budget_->setChecked(isBudget);
    selfSupporting_->setChecked(!isBudget);
    budget_->setEnabled(isBudget);
    selfSupporting_->setEnabled(!isBudget);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(budget_);
    kinds->addWidget(selfSupporting_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    connect(ok_, &QPushButton::clicked, this, &BalanceLauncherWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &BalanceLauncherWindow::release);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(kinds);
    layout->addLayout(buttons);
    // As small as its controls, as wide as its title.
    const QSize fitted = sizeHint();
    // Measured last, because the size hint depends on the finished layout and the width on the
    // title set above.
    setDesignedSize({std::max(fitted.width(), framework::titleWidth(*this)), fitted.height()});
}

void BalanceLauncherWindow::accept() {
    // The item's data is read, not its shown text. kpkShown goes along so that the check knows
    // whether the user could choose a KPK at all.
    const LauncherCheck checked = checkEntry({.date = date_->text().toStdString(),
                                              .kpk = kpk_->currentData().toString().toStdString(),
                                              .kpkShown = setup_.kpkShown});
    // Without a date nothing is run; the message explains why and the cursor returns to the date
    // box.
    if (!checked.date) {
        shell::messages().show(shell::MessageIcon::Information, "Открытие отчета", checked.message);
        date_->setFocus();
        return;
    }
    // Kind 1 is passed as 1 and any other value as 2, matching the button that is checked.
    run_(setup_.mode, *checked.date, checked.kpk, setup_.kind == 1 ? 1 : 2);
}

}  // namespace pelt::reports::balance::ui
