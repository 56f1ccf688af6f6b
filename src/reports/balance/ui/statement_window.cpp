/*
 * Makes a new financial-statement document from a source file and hands it to the opener. The
 * radio buttons choose the source: the template found from the setup's folders and period kind, or
 * a document picked by the user. Both ways meet in newDocument, which works with the temporary
 * folder.
 */
#include "reports/balance/ui/statement_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "reports/balance/financial_statement.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance::ui {

StatementWindow::StatementWindow(StatementSetup setup, QWidget* parent)
    : vqform(parent), setup_(std::move(setup)) {
    setWindowTitle(QStringLiteral("Фінансовий звіт"));
    setAutoCenter(true);
    auto* dateLabel = new QLabel(QStringLiteral("Дата:"), this);
    date_ = new QLineEdit(this);
    // The date label and box are in the layout but hidden, and accept does not read them.
    dateLabel->hide();
    date_->hide();
    newReport_ = new QRadioButton(QStringLiteral("Новый отчет"), this);
    earlierReport_ = new QRadioButton(QStringLiteral("За пред.период"), this);
    newReport_->setChecked(true);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    connect(ok_, &QPushButton::clicked, this, &StatementWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &StatementWindow::release);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dateLabel);
    layout->addWidget(date_);
    layout->addWidget(newReport_);
    layout->addWidget(earlierReport_);
    layout->addLayout(buttons);
}

void StatementWindow::accept() {
    std::filesystem::path source;
    // The text to report if the source does not exist; it starts as the template's and is replaced
    // below for a picked document.
    std::string_view missing = kNoTemplate;
    if (newReport_->isChecked()) {
        source = statementTemplate(setup_.vuzIni, setup_.startFolder, setup_.programFolder, setup_.mk);
    } else {
        // A setup without a picker counts as no choice, the same as a cancelled one: a message is
        // shown and the window stays as it is.
        source = setup_.pickFile ? setup_.pickFile() : std::filesystem::path();
        if (source.empty()) {
            shell::messages().show(shell::MessageIcon::Stop, "Увага!", kNoFileChosen);
            return;
        }
        missing = kNoChosenFile;
    }
    const auto made = newDocument(source, setup_.tempFolder, missing);
    // The result holds either an error text or the new path, so the text is tested first and the
    // path is read only when there is none.
    if (const auto* message = std::get_if<std::string>(&made)) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", *message);
        return;
    }
    if (setup_.open) setup_.open(std::get<std::filesystem::path>(made));
}

}  // namespace pelt::reports::balance::ui
