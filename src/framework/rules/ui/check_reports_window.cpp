/*
 * Lays out the controls of the report check, hands the choices to runCheck and lists the lines it
 * returns, which printing later reads back from the list. Both constructors build the same
 * controls; the one for a report form then overrides the defaults and may run the check itself.
 * The flag service_ tells the two uses apart afterwards: only a service run asks for consent, has
 * other windows closed and requests the all-programme rows.
 */
#include "framework/rules/ui/check_reports_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/print/check_prints.h"
#include "framework/rules/check_lists.h"
#include "framework/rules/check_run.h"
#include "framework/rules/ui/rules_print.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/reference_books.h"
#include "shell/core/messages.h"
#include "shell/startup/wait_window.h"

namespace pelt::framework::rules {

namespace {

void fill(vqcombobox& combo, const ListEntries& entries) {
    for (const auto& entry : entries) combo.addItem(qText(entry.text), qText(entry.value));
    // Nothing is selected at first, so `chosen` gives no value until the user or a preset picks an
    // entry.
    combo.setCurrentIndex(-1);
}

ListEntries entriesOf(db::Container& reports, const db::TableDecl& decl,
                      const std::function<ListEntries(const db::Table&)>& make) {
    // A database without the table gives an empty list, and the window still opens.
    if (!reports.hasTable(decl.name)) return {};
    return make(db::Table(reports, decl));
}

}  // namespace

CheckReportsWindow::CheckReportsWindow(CheckWindowSetup setup, QWidget* parent)
    : vqform(parent), setup_(std::move(setup)), service_(true) {
    buildControls();
}

CheckReportsWindow::CheckReportsWindow(CheckWindowSetup setup, const ReportFormCheck& form, QWidget* parent)
    : vqform(parent), setup_(std::move(setup)), service_(false) {
    // Has to come first: the lines below set controls that are created and filled there.
    buildControls();
    date_->setText(qText(text::toDayMonthYear(form.date)));
    ListEntries kpks;
    // The preset is worked out against the values the list really offers, read back from the
    // filled control.
    for (int i = 0; i < kpk_->count(); ++i) kpks.push_back({"", utf8(kpk_->itemData(i).toString())});
    const CheckPreset preset = reportFormPreset(form.table, form.kpk, form.adiTp, kpks);
    if (preset.kpk) kpk_->setValue(QString::number(*preset.kpk));
    if (preset.adiTp) type_->setValue(QString::number(*preset.adiTp));
    // Kind 3 selects button 2, the year, and kind 1 selects button 1; any other kind keeps the
    // choice made from the current date.
    if (form.mk == 1 || form.mk == 3) period_->setValue(form.mk == 3 ? 2 : 1);
    // Stays last, because the check reads the controls set above. It runs inside the constructor,
    // before a caller can replace the progress receiver, so its progress goes to the window's own
    // line.
    if (form.runAtOnce) check();
}

void CheckReportsWindow::buildControls() {
    setWindowTitle(QStringLiteral("Проверка отчетов"));
    auto* grid = new QGridLayout(this);
    date_ = new QLineEdit(this);
    // With the mask an untouched blank date still reads as "//", and the window passes the text on
    // unparsed.
    date_->setInputMask(QStringLiteral("99/99/9999"));
    date_->setText(qText(text::toDayMonthYear(setup_.curDate)));
    kpk_ = new vqcombobox(this);
    type_ = new vqcombobox(this);
    fill(*kpk_, entriesOf(*setup_.reports, schema::kpk(), [this](const db::Table& t) {
        return checkKpkList(t, setup_.budget.gOrMBud, setup_.codeSet);
    }));
    fill(*type_, entriesOf(*setup_.reports, schema::adi_tp(), checkTypeList));
    period_ = new vqoptiongroup(this);
    auto* periodRow = new QHBoxLayout(period_);
    periodRow->addWidget(period_->addButton(QStringLiteral("Квартал")));
    periodRow->addWidget(period_->addButton(QStringLiteral("Год")));
    // 1 stands for the quarter and 2 for the year, in the order the buttons were added; `check`
    // and the form constructor use the same numbers.
    period_->setValue(yearPreselected(setup_.curDate) ? 2 : 1);
    auto* run = new vqcommandbutton(QStringLiteral("Проверить"), this);
    run->setAction([this] { check(); });
    auto* printButton = new vqcommandbutton(QStringLiteral("Печать"), this);
    printButton->setAction([this] { print(); });
    list_ = new vqlistbox(this);
    progressLine_ = new QLabel(this);
    progress_ = [this](std::string_view text) {
        progressLine_->setText(qText(text));
        // The run holds the event loop, so without an immediate repaint the label would not show
        // its new text until the run is over.
        progressLine_->repaint();
    };

    grid->addWidget(new QLabel(QStringLiteral("Введите дату:"), this), 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("КПК:"), this), 1, 0);
    grid->addWidget(kpk_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Тип:"), this), 1, 2);
    grid->addWidget(type_, 1, 3);
    grid->addWidget(period_, 0, 2, 1, 2);
    grid->addWidget(run, 2, 0);
    grid->addWidget(printButton, 2, 1);
    grid->addWidget(list_, 3, 0, 1, 4);
    grid->addWidget(progressLine_, 4, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
}

std::optional<std::int64_t> CheckReportsWindow::chosen(const vqcombobox& list) const {
    // No selection and an entry whose value is not a number both come out as "nothing chosen",
    // which keeps them apart from a real 0.
    if (list.currentIndex() < 0) return std::nullopt;
    bool ok = false;
    const auto value = list.value().toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

void CheckReportsWindow::check() {
    if (service_) {
        // Asked before anything changes, so a refusal leaves the earlier results in the list.
        if (!shell::messages().ask("Восстановление БД",
                                   "Для проверки отчетов программа должна закрыть все окна. Продолжить?")) {
            return;
        }
        // The callback is empty until the main window sets it, and calling an empty std::function
        // throws.
        if (closeOthers_) closeOthers_(this);
    }
    list_->clear();
    // Created after the question and held to the end of the method, so it spans both the run and
    // the filling of the list.
    const shell::WaitScope wait;
    // The controls are read here, once, so the run works on the choices as they stood at its
    // start.
    const CheckRun run{.dateText = utf8(date_->text()),
                       .kpk = chosen(*kpk_),
                       .adiTp = chosen(*type_),
                       .year = period_->value() == 2,
                       .buildAllKpk = service_};
    for (const auto& line : runCheck(*setup_.reports, setup_.ruleDb, run, setup_.budget, progress_))
        list_->addItem(qText(line));
}

QStringList CheckReportsWindow::lines() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
}

// Prints the lines as listed, without a new check; the requisites follow the date in the field at
// the time of printing.
void CheckReportsWindow::print() {
    std::vector<std::string> rows;
    for (const auto& line : lines()) rows.push_back(utf8(line));
    const auto requisites = currentRequisites(utf8(date_->text()));
    previewRulesPrint(print::errPrintJob(rows, requisites), this);
}

}  // namespace pelt::framework::rules
