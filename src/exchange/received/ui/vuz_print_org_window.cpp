/*
 * Builds a small dialog that takes a report, a date and a period kind, and on OK turns them into a
 * print job. The constructor fills the report list and keeps the input widgets; ok() reads them
 * back, has receivedReports collect the rows, wraps these with orgZvitJob and hands the job to the
 * preview callback. A failure on the way ends in a message with the window still open.
 */
#include "exchange/received/ui/vuz_print_org_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exchange/transfer/ui/transfer_form_parts.h"
#include "framework/base/ui/qt_text.h"
#include "shell/core/messages.h"

namespace pelt::exchange::received::ui {

VuzPrintOrgWindow::VuzPrintOrgWindow(PrintOrgSetup setup, std::function<void(const print::PrintJob&)> preview,
                                     QWidget* parent)
    : vqform(parent), setup_(std::move(setup)), preview_(std::move(preview)) {
    setObjectName(QStringLiteral("vuz_print_org"));
    setWindowTitle(QStringLiteral("Друк звітів"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setAutoCenter(true);
    auto* grid = new QGridLayout(this);
    reports_ = offeredReports(*setup_.system);
    // Titles go in the order of reports_, because ok() uses the index of the report box to pick
    // the entry; sorting or filtering one without the other would print the wrong report.
    std::vector<std::string> titles;
    for (const auto& choice : reports_) titles.push_back(choice.title);
    const auto controls = transfer::ui::addReportDateKind(this, grid, titles, setup_.workingDate);
    report_ = controls.report;
    date_ = controls.date;
    kind_ = controls.kind;
    auto* okButton = controls.ok;
    auto* cancel = controls.cancel;
    connect(okButton, &QPushButton::clicked, this, &VuzPrintOrgWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &vqform::release);
}

void VuzPrintOrgWindow::ok() {
    auto& messages = shell::messages();
    const int index = report_->currentIndex();
    if (index < 0) {
        messages.show(shell::MessageIcon::Exclamation, "Уага!", "Оберіть форму!");
        return;
    }
    const bool emptyRows = messages.ask("Увага!", "Друкувати порожні рядки?");
    const auto date = text::parseDayMonthYear(framework::utf8(date_->text())).value_or(text::Date{});
    const auto& choice = reports_[static_cast<std::size_t>(index)];
    const framework::consolidation::OrgTree tree{*setup_.system, setup_.dataRoot, setup_.thisOrg,
                                                 setup_.currentOrg};
    // An exception from the listing or the preview is shown and returns before release(), so the
    // choices stay for another try.
    try {
        const auto rows = receivedReports(tree, setup_.headReportDb, choice.table, date, emptyRows);
        if (preview_) preview_(orgZvitJob(rows, {choice.title, date, kind_->checkedId()}));
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Exclamation, "Увага!", error.what());
        return;
    }
    release();
}

}  // namespace pelt::exchange::received::ui
