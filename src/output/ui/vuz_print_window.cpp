/*
 * Shows the print dialog and runs the batch it describes. The constructor fills the list from the
 * catalogue and keeps the controls; ok() reads them back into a request, builds all jobs from the
 * report database and then hands them to the preview one by one. reports_ and the titles in the
 * box share one order, which is how a box index leads to a report key.
 */
#include "output/ui/vuz_print_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fmt/format.h>

#include "exchange/transfer/ui/transfer_form_parts.h"
#include "framework/base/ui/qt_text.h"
#include "shell/core/messages.h"

namespace pelt::output::ui {

VuzPrintWindow::VuzPrintWindow(VuzPrintSetup setup, std::function<void(const print::PrintJob&)> preview,
                               QWidget* parent)
    : vqform(parent), setup_(std::move(setup)), preview_(std::move(preview)) {
    setObjectName(QStringLiteral("vuz_print"));
    setWindowTitle(QStringLiteral("Друк звітів"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setAutoCenter(true);
    auto* grid = new QGridLayout(this);
    // The system container is dereferenced here, so the setup must come with one.
    reports_ = catalogueChoices(*setup_.system);
    std::vector<std::string> titles;
    for (const auto& choice : reports_) titles.push_back(choice.title);
    const auto controls = exchange::transfer::ui::addReportDateKind(this, grid, titles, setup_.workingDate);
    report_ = controls.report;
    date_ = controls.date;
    kind_ = controls.kind;
    ok_ = controls.ok;
    connect(ok_, &QPushButton::clicked, this, &VuzPrintWindow::ok);
    connect(controls.cancel, &QPushButton::clicked, this, &vqform::release);
}

void VuzPrintWindow::ok() {
    auto& messages = shell::messages();
    const auto date = text::parseDayMonthYear(framework::utf8(date_->text()));
    if (!date || date->isEmpty()) {
        messages.show(shell::MessageIcon::Exclamation, "Увага!", "Ви ввели некоректну дату!");
        return;
    }
    // The id of the checked button is used directly as the period kind, so the ids must follow the
    // numbering in BatchRequest.
    BatchRequest request{*date, kind_->checkedId(), std::nullopt, 0};
    // With nothing selected the index is -1 and the key stays unset, which asks for the whole
    // catalogue.
    if (const int index = report_->currentIndex(); index >= 0)
        request.key = reports_[static_cast<std::size_t>(index)].key;
    request.carry = setup_.askCarry ? setup_.askCarry(this) : 0;
    BatchRun run;
    try {
        // Opened anew for each run and gone before the previews start. A failure anywhere in the
        // batch shows its message and previews nothing.
        db::Container report(setup_.reportDb, db::OpenMode::ReadOnly);
        run = batchPrint(
            {*setup_.system, report, *setup_.schema, setup_.declarationOf, setup_.amounts, setup_.requisites},
            request);
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Stop, "Помилка",
                      fmt::format("{}: {}", setup_.reportDb.string(), error.what()));
        return;
    }
    for (const TitledJob& print : run.jobs) {
        if (setup_.status) setup_.status(print.title);
        if (preview_) preview_(print.job);
    }
    if (const std::string message = run.message(); !message.empty())
        messages.show(shell::MessageIcon::Exclamation, "Увага!", message);
    if (run.jobs.empty())
        messages.show(shell::MessageIcon::Information, "Друк звітів",
                      fmt::format("На {} немає звітів з рядками: нічого не надруковано.",
                                  text::toDayMonthYear(*date, '.')));
}

}  // namespace pelt::output::ui
