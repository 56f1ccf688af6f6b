#include "exchange/branch/ui/otr_perebros_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/prints/text_column.h"
#include "exchange/transfer/transfer_send.h"
#include "exchange/transfer/ui/transfer_form_parts.h"
#include "framework/base/ui/qt_text.h"
#include "shell/core/messages.h"

namespace pelt::exchange::branch::ui {

namespace {

using framework::qText;
using framework::utf8;

// otr_perebros_wh: the six branch reports, every box enabled and unticked.
std::vector<const BranchReport*> chooseReports(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("otr_perebros_wh"));
    dialog.setWindowTitle(QStringLiteral("Выбор"));
    auto* layout = new QVBoxLayout(&dialog);
    std::vector<std::pair<const BranchReport*, QCheckBox*>> boxes;
    for (const auto& report : branchReports()) {
        boxes.emplace_back(&report, new QCheckBox(qText(report.caption), &dialog));
        layout->addWidget(boxes.back().second);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.exec();
    std::vector<const BranchReport*> chosen;
    for (const auto& [report, box] : boxes)
        if (box->isChecked()) chosen.push_back(report);
    return chosen;
}

}  // namespace

print::PrintJob takenJob(const std::vector<std::string>& taken) {
    print::PrintTable cur{"cur", {{"CNAME"}}, {}};
    for (const auto& caption : taken) cur.rows.push_back({caption});
    return prints::bandJob("otr_perebros", {std::move(cur)}, {prints::textColumn("CNAME", "Звіт", "1", 100)});
}

OtrPerebrosWindow::OtrPerebrosWindow(OtrSetup setup, std::function<void(const print::PrintJob&)> preview,
                                     QWidget* parent)
    : vqform(parent), setup_(std::move(setup)), preview_(std::move(preview)) {
    setObjectName(QStringLiteral("otr_perebros"));
    setWindowTitle(QStringLiteral("Переброс и взятие данных"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    choose_ = [this] { return chooseReports(this); };
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Путь к БД:"), this), 0, 0);
    grid->addWidget(new QLabel(qText(setup_.reportFolder.string()), this), 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Путь:"), this), 1, 0);
    folder_ = new QLineEdit(QStringLiteral("A:\\"), this);
    folder_->setObjectName(QStringLiteral("txtPathToArch"));
    grid->addWidget(folder_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Дата отчета"), this), 2, 0);
    date_ = new QLineEdit(qText(setup_.proposedDate), this);
    date_->setObjectName(QStringLiteral("txtDatvz"));
    date_->setInputMask(QStringLiteral("99/99/9999"));
    grid->addWidget(date_, 2, 1);
    const auto [send, take, exit] = transfer::ui::addTransferButtons(this, grid, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("РАБОТАЕТ ДЛЯ ОТРАСЛЕВЫХ ОТЧЕТОВ"), this), 4, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("(для передачи данных)"), this), 5, 0, 1, 3);
    connect(send, &QPushButton::clicked, this, &OtrPerebrosWindow::send);
    connect(take, &QPushButton::clicked, this, &OtrPerebrosWindow::take);
    connect(exit, &QPushButton::clicked, this, &vqform::release);
}

// The typed date as it stands: the branch reports are not moved to the month's end.
std::optional<text::Date> OtrPerebrosWindow::typedDate(std::string_view title, std::string_view noFolder) {
    if (!transfer::ui::typedReportDate(folder_, date_, title, noFolder)) return std::nullopt;
    return text::parseDayMonthYear(utf8(date_->text()));
}

void OtrPerebrosWindow::send() {
    auto& messages = shell::messages();
    const auto date = typedDate("сообщение", "Вы не ввели данные");
    if (!date) return;
    const auto chosen = choose_();
    try {
        sendBranch(
            {*setup_.branch, transfer::folderOf(utf8(folder_->text())), *date, setup_.computer, setup_.okpo},
            chosen);
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Exclamation, "Сообщение", error.what());
        folder_->setFocus();
        return;
    }
    messages.show(shell::MessageIcon::Information, "Сообщение", "Готово!");
}

void OtrPerebrosWindow::take() {
    auto& messages = shell::messages();
    const auto date = typedDate("Сообщение", "Вы не ввели путь");
    if (!date) return;
    const auto chosen = choose_();
    BranchTakeResult result;
    try {
        result = takeBranch({*setup_.branch, transfer::folderOf(utf8(folder_->text())), *date, setup_.okpo},
                            chosen);
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Exclamation, "Сообщение", error.what());
        return;
    }
    for (const auto& refusal : result.refusals)
        messages.show(shell::MessageIcon::Exclamation, "Увага!", refusal);
    messages.show(shell::MessageIcon::Information, "Сообщение", "Готово!");
    // The taken list is printed even when empty.
    if (preview_) preview_(takenJob(result.taken));
}

}  // namespace pelt::exchange::branch::ui
