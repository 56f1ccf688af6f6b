/*
 * Asks for the type, report and year of an estimate and packs them into one argument string.
 * runEstimateTypeSelect reads both lists from the books, shows the dialog and returns its result.
 * pressOk checks the choice, stores the string, closes the dialog and may then call the editor
 * callback.
 */
#include "reports/estimate/ui/estimate_type_dialog.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "framework/params/ui/list_combo.h"
#include "platform/db/db_error.h"
#include "reports/estimate/estimate_books.h"
#include "reports/estimate/estimate_choice.h"
#include "shell/core/messages.h"

namespace pelt::reports::estimate::ui {

EstimateTypeDialog::EstimateTypeDialog(const framework::params::ListEntries& types,
                                       const framework::params::ListEntries& reports, OpenEditor openEditor,
                                       QWidget* parent)
    : QDialog(parent), openEditor_(std::move(openEditor)) {
    setObjectName(QStringLiteral("vuz_type_select"));
    setWindowTitle(QStringLiteral("Выбор типа"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    types_ = new QComboBox(this);
    reports_ = new QComboBox(this);
    framework::params::fillCombo(*types_, types, {});
    framework::params::fillCombo(*reports_, reports, {});
    year_ = new QSpinBox(this);
    // The spin box clamps to this range, so a current year of 2055 would show as 2050.
    year_->setRange(2010, 2050);
    year_->setValue(QDate::currentDate().year());
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Выберете тип"), types_);
    form->addRow(QStringLiteral("Отчет"), reports_);
    form->addRow(QStringLiteral("Год"), year_);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // OK goes to pressOk and not straight to accept, so an incomplete choice leaves the dialog
    // open.
    connect(ok, &QPushButton::clicked, this, &EstimateTypeDialog::pressOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void EstimateTypeDialog::pressOk() {
    const EstimateChoice choice{.type = framework::params::comboValue(*types_),
                                .report = framework::params::comboValue(*reports_),
                                .year = year_->value()};
    if (!choiceComplete(choice)) {
        shell::messages().show(shell::MessageIcon::Exclamation, kRequiredFieldsTitle, kRequiredFieldsMessage);
        return;
    }
    // Stored before accept, so the result is in place when exec returns to runEstimateTypeSelect.
    result_ = estimateArgument(choice);
    accept();
    // Runs after accept has hidden the dialog but before exec returns. The callback is tested
    // first because calling an empty std::function throws.
    if (opensEditor(choice) && openEditor_) openEditor_(*result_);
}

std::optional<std::string> runEstimateTypeSelect(const EstimateTypeDialog::OpenEditor& openEditor,
                                                 QWidget* parent) {
    // Declared outside the try block so that the lists outlast the books, which go out of scope
    // before the dialog opens.
    framework::params::ListEntries types, reports;
    try {
        const auto books = EstimateBooks::openCurrent();
        types = typeEntries(*books->adiTp);
        reports = reportEntries(*books->vuzInfo);
    } catch (const db::DbError& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", error.what());
        return std::nullopt;
    }
    EstimateTypeDialog dialog(types, reports, openEditor, parent);
    // The exit code is not needed: result() stays empty unless pressOk accepted a choice.
    dialog.exec();
    // The function returns by value, so the caller gets a copy that survives the local dialog.
    return dialog.result();
}

}  // namespace pelt::reports::estimate::ui
