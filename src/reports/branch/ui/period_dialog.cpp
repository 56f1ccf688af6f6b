/*
 * Collects two dates through masked boxes and returns them as one fixed-width text of twenty
 * characters. askPeriod blocks until the dialog closes, then reads the boxes while the dialog
 * object still exists.
 */
#include "reports/branch/ui/period_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "framework/base/ui/qt_text.h"

namespace pelt::reports::branch::ui {

PeriodDialog::PeriodDialog(QWidget* parent)
    : QDialog(parent), first_(new QLineEdit(this)), last_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("period"));
    setWindowTitle(QStringLiteral("Період звіту"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    for (QLineEdit* box : {first_, last_}) box->setInputMask(QStringLiteral("99/99/9999"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("З"), first_);
    layout->addRow(QStringLiteral("По"), last_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOk"));
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // On Return, Qt emits this only when the mask is filled, so an incomplete second date does not
    // close the dialog that way.
    connect(last_, &QLineEdit::editingFinished, this, &QDialog::accept);
}

std::string PeriodDialog::period() const {
    const auto padded = [](const QLineEdit* box) {
        std::string text = framework::utf8(box->text());
        // QLineEdit leaves out unfilled mask positions, so "01/02/" with no year has six
        // characters and gets four blanks; without them the second date would not start at offset
        // 10.
        text.resize(10, ' ');
        return text;
    };
    return padded(first_) + padded(last_);
}

std::string askPeriod(QWidget* parent) {
    PeriodDialog dialog(parent);
    // The result of exec is not looked at, so a dismissed dialog still gives whatever the boxes
    // hold.
    dialog.exec();
    return dialog.period();
}

}  // namespace pelt::reports::branch::ui
