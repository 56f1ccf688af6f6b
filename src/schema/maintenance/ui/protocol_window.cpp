/*
 * Collects a date range, builds the data protocol for it and shows the rendered print. A click
 * runs the whole chain in order: release the other windows, read the bounds, open the report
 * database, gather the lines, render them, show the HTML. A failure at any of the reported steps
 * ends the run, and the window stays ready for another click.
 */
#include "schema/maintenance/ui/protocol_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "framework/print/ui/print_document.h"
#include "schema/maintenance/data_protocol.h"
#include "schema/maintenance/maintenance_error.h"
#include "schema/maintenance/ui/report_database.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance::ui {

ProtFormWindow::ProtFormWindow(CloseOthers closeOthers, ShowPrint showPrint, QWidget* parent)
    : QWidget(parent), closeOthers_(std::move(closeOthers)), showPrint_(std::move(showPrint)) {
    // An empty callback gets the preview here, so runProtocol can call `showPrint_` without a
    // test; `closeOthers_` has no default and is tested before use.
    if (!showPrint_)
        showPrint_ = [](const QString& html, QWidget* owner) { print::previewHtml(html, owner); };
    setObjectName(QStringLiteral("prot_form"));
    setWindowTitle(QStringLiteral("Протокол форм"));
    auto* layout = new QHBoxLayout(this);
    from_ = new QLineEdit(this);
    to_ = new QLineEdit(this);
    // The mask keeps the slashes in the text, so a box left blank still reads as "//" and that is
    // what protocolBound receives.
    for (QLineEdit* box : {from_, to_}) box->setInputMask(QStringLiteral("99/99/9999"));
    layout->addWidget(new QLabel(QStringLiteral("Дата с"), this));
    layout->addWidget(from_);
    layout->addWidget(new QLabel(QStringLiteral("по"), this));
    layout->addWidget(to_);
    run_ = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), {}, this);
    run_->setToolTip(QStringLiteral("Протокол даних"));
    layout->addWidget(run_);
    connect(run_, &QPushButton::clicked, this, &ProtFormWindow::runProtocol);
}

void ProtFormWindow::runProtocol() {
    // This window is passed along so that it is spared when the others are released.
    if (closeOthers_) closeOthers_(this);
    const ProtocolRange range{protocolBound(framework::utf8(from_->text())),
                              protocolBound(framework::utf8(to_->text()))};
    // Opened afresh for each run and closed on return; openReportDatabase has already told the
    // user if the result is null.
    auto report = openReportDatabase();
    if (!report) return;
    std::vector<ProtocolLine> lines;
    try {
        lines = rep_protokol(*report, range);
    } catch (const MaintenanceError& error) {
        // Only MaintenanceError is turned into a message here; other exceptions pass through.
        shell::messages().show(shell::MessageIcon::Exclamation, "Проверка доступа к файлу", error.what());
        return;
    }
    const auto& state = shell::appState();
    const auto requisites =
        print::requisitesFromSettings([&](std::string_view key) { return state.settingText(key); }, "");
    const auto result = print::renderPrint(protRepJob(lines, requisites), print::programRepFolder());
    if (!result.ok) {
        shell::messages().show(shell::MessageIcon::Stop, "Протокол форм", result.error);
        return;
    }
    showPrint_(framework::qText(result.html), this);
}

}  // namespace pelt::schema::maintenance::ui
