/*
 * Asks for a print year and two switches, starting from the caller's options and writing the
 * answers back to them. OK checks the year before accepting, while the copying hangs on the
 * dialog's finished signal, which follows acceptance and rejection alike. By the time exec()
 * returns in runYearSelect(), the options are therefore already updated.
 */
#include "reports/estimate/ui/year_select_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "reports/estimate/estimate_choice.h"
#include "shell/core/messages.h"

namespace pelt::reports::estimate::ui {

YearSelectDialog::YearSelectDialog(YearOptions& options, QWidget* parent)
    : QDialog(parent), options_(options) {
    setObjectName(QStringLiteral("year_select"));
    setWindowTitle(QStringLiteral("Выбор года"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    year_ = new QLineEdit(QString::number(options.my_year), this);
    year_->setMaxLength(4);
    // Limits typing to digits but still lets an empty box or 0 reach the OK button, so pressOk()
    // tests the year again.
    year_->setValidator(new QIntValidator(0, 9999, year_));
    allTypes_ = new QCheckBox(QStringLiteral("По всем типам отчетов"), this);
    allTypes_->setChecked(options.l_is_filter);
    limits_ = new QCheckBox(QStringLiteral("Печатать лимиты?"), this);
    limits_->setChecked(options.lPrintLimit);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Введите пожалуйта год:"), year_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(allTypes_);
    layout->addWidget(limits_);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &YearSelectDialog::pressOk);
    connect(this, &QDialog::finished, this, &YearSelectDialog::takeValues);
}

void YearSelectDialog::takeValues() {
    // After a cancel the box may hold no acceptable year; 0 is stored then, which a caller must
    // not take for a real year.
    options_.my_year = typedYear(framework::utf8(year_->text())).value_or(0);
    options_.l_is_filter = allTypes_->isChecked();
    options_.lPrintLimit = limits_->isChecked();
}

void YearSelectDialog::pressOk() {
    if (!typedYear(framework::utf8(year_->text()))) {
        shell::messages().show(shell::MessageIcon::Information, kNoYearTitle, kNoYearMessage);
        year_->setFocus();
        // The dialog stays open with the focus in the year box, and the options remain untouched.
        return;
    }
    accept();
}

bool runYearSelect(YearOptions& options, QWidget* parent) {
    YearSelectDialog dialog(options, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace pelt::reports::estimate::ui
