/*
 * Asks for the selection dates and the account settings, then runs the import into the report's
 * table. The boxes are made from the settings' declaration and filled from vuz.ini, and their
 * values go back to the import in the same order. A stopped import leaves the dialog open with
 * what was typed; a finished one reports its result and closes it.
 */
#include "reports/payroll/execution/ui/inf_vorlen_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/imports/import_end.h"
#include "platform/text/trim.h"
#include "reports/payroll/execution/inf_import.h"
#include "reports/payroll/execution/ui/date_box.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::execution::ui {
// The table is held by reference and must outlive the dialog; the period is a copy.
InfVorlenDialog::InfVorlenDialog(db::Table& table, const InfPeriod& report, std::filesystem::path vuzIni,
                                 QWidget* parent)
    : QDialog(parent), table_(table), report_(report), vuzIni_(std::move(vuzIni)) {
    setWindowTitle(QStringLiteral("З Ворлен-Бухгалтерії"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* dates = new QHBoxLayout;
    // The dates start as the report's period but can be changed: the import gets the typed
    // selection and the unchanged report period separately.
    txtStart = dateBox(report.start, this);
    txtEnd = dateBox(report.end, this);
    dates->addWidget(new QLabel(QStringLiteral("Период С"), this));
    dates->addWidget(txtStart);
    dates->addWidget(new QLabel(QStringLiteral("По"), this));
    dates->addWidget(txtEnd);
    dates->addStretch(1);

    auto* form = new QFormLayout;
    const auto& settings = infImportSettings();
    const auto values = framework::params::loadIniSection(settings, vuzIni_);
    for (std::size_t i = 0; i < settings.boxes.size(); ++i) {
        auto* box = new QLineEdit(QString::fromStdString(values[i]), this);
        // Index kCodeLists is the first box after the code lists and takes two characters. Qt cuts
        // text already in the box to the limit, so a longer stored value is shortened on opening.
        box->setMaxLength(i == kCodeLists ? 2 : 254);
        boxes.push_back(box);
        form->addRow(QString::fromStdString(settings.boxes[i].caption), box);
    }
    cmdImport = new QPushButton(QStringLiteral("Узяти з Ворлен-Бухгалтерії"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(new QLabel(QStringLiteral("Вкажіть коди Н/У : (через кому)"), this));
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("(в формате 363/ 2,361/ 3,)"), this));
    layout->addWidget(cmdImport);
    connect(cmdImport, &QPushButton::clicked, this, &InfVorlenDialog::runImport);
}

void InfVorlenDialog::runImport() {
    const auto start = typedDate(txtStart);
    const auto end = typedDate(txtEnd);
    if (!start || !end) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Импорт", "Введите пожалуйста период!");
        return;
    }
    std::vector<std::string> values;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        std::string v = boxes[i]->text().toStdString();
        // Only the box after the two-character one loses its surrounding blanks; the others are
        // passed on exactly as typed.
        values.push_back(i == kCodeLists + 1 ? std::string(text::trimBlanks(v)) : v);
    }
    const InfImportResult result = runInfImport(table_, report_, {*start, *end}, values, vuzIni_);
    if (result.stop) {
        shell::messages().show(shell::MessageIcon::Exclamation, result.stop->title, result.stop->text);
        return;
    }
    // Settings that could not be stored do not undo the import: the warning comes first, then the
    // usual closing message, and the dialog is accepted.
    if (!result.settingsStored)
        shell::messages().show(shell::MessageIcon::Exclamation, "Импорт", framework::params::kIniWriteFailed);
    shell::messages().show(shell::MessageIcon::Information, framework::imports::kImportEndTitle,
                           framework::imports::importEndMessage(result.filled));
    accept();
}

}  // namespace pelt::reports::payroll::execution::ui
