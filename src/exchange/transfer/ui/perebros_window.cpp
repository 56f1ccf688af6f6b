/*
 * Lets the user send report transfer tables for one report date, or take them in, and opens that
 * window over the current organisation. openPerebros collects the databases, the origin and a
 * proposed folder into a setup that the window then owns. Sending and taking share a path: read
 * the folder and date, ask for the reports, then run the transfer under a wait cursor and turn an
 * exception into a message. The reports come from a replaceable function, so this path does not
 * depend on the dialog.
 */
#include "exchange/transfer/ui/perebros_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fmt/format.h>

#include "exchange/transfer/transfer_send.h"
#include "exchange/transfer/transfer_take.h"
#include "exchange/transfer/ui/report_choice_dialog.h"
#include "exchange/transfer/ui/transfer_form_parts.h"
#include "framework/base/ui/qt_text.h"
#include "platform/db/db_error.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::exchange::transfer::ui {

namespace {

using framework::qText;
using framework::utf8;

// Restoring in the destructor also covers a transfer that throws: unwinding takes the wait cursor
// off before the catch block shows its message.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

PerebrosWindow::PerebrosWindow(PerebrosSetup setup, QWidget* parent)
    : vqform(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("perebros"));
    setWindowTitle(QStringLiteral("Переброс и взятие данных"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // The dialog's result code is ignored, so closing it with Esc does not cancel the transfer:
    // boxes ticked by then still count. The dialog is gone when this returns, so the report
    // pointers must refer to objects that outlive it.
    choose_ = [this](PeriodKind kind) {
        ReportChoiceDialog dialog(kind, transferChoiceBoxes(), QStringLiteral("perebros_wh"), this);
        dialog.exec();
        return dialog.chosen();
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Путь к БД:"), this), 0, 0);
    auto* dbPath = new QLabel(qText(std::string(text::trimBlanks(setup_.reportFolder.string()))), this);
    dbPath->setObjectName(QStringLiteral("lblPathToDb"));
    grid->addWidget(dbPath, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Путь:"), this), 1, 0);
    folder_ = new QLineEdit(qText(setup_.folder.string() + "/"), this);
    folder_->setObjectName(QStringLiteral("txtPathToArch"));
    grid->addWidget(folder_, 1, 1);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("cmdSel"));
    grid->addWidget(pick, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Дата отчета"), this), 2, 0);
    date_ = new QLineEdit(qText(setup_.origin.proposedDate), this);
    date_->setObjectName(QStringLiteral("txtDatvz"));
    // With this mask the slashes stay in the text, so a box without digits reads as "//" and not
    // as an empty string.
    date_->setInputMask(QStringLiteral("99/99/9999"));
    grid->addWidget(date_, 2, 1);
    // The proposed date picks the checked kind just once. Typing another date later does not move
    // the option.
    kind_ = addPeriodKinds(this, grid, 3, proposedKind(setup_.origin.proposedDate));
    const auto [send, take, exit] = addTransferButtons(this, grid, 4, 2);
    grid->addWidget(
        new QLabel(QStringLiteral("РАБОТАЕТ ДЛЯ ФОРМ 2Д, 41Д, 42Д, 43Д, 43Д1, 7Д, 7.1Д, квартальных "
                                  "форм, разшифровки позабалансовых счетов"),
                   this),
        5, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("(для передачи данных)"), this), 6, 0, 1, 3);
    connect(pick, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QString(), folder_->text());
        // A cancelled folder dialog gives an empty string, and the old path then stays. The
        // separator is added to match the form the constructor fills in.
        if (!folder.isEmpty()) folder_->setText(QDir::toNativeSeparators(folder) + QDir::separator());
    });
    connect(send, &QPushButton::clicked, this, &PerebrosWindow::send);
    connect(take, &QPushButton::clicked, this, &PerebrosWindow::take);
    connect(exit, &QPushButton::clicked, this, &vqform::release);
}

std::optional<text::Date> PerebrosWindow::typedDate(std::string_view title, std::string_view noFolder) {
    return typedReportDate(folder_, date_, title, noFolder);
}

// The cast relies on the button ids from addPeriodKinds being the PeriodKind values. checkedId
// would be -1 with nothing checked, but that function checks one option at the start and the group
// is exclusive.
PeriodKind PerebrosWindow::kind() const { return static_cast<PeriodKind>(kind_->checkedId()); }

// Nothing is handed to sendReports until the date, the folder and the possible KEKV question are
// settled; a failure in the date or the folder returns early.
void PerebrosWindow::send() {
    auto& messages = shell::messages();
    const auto date = typedDate("сообщение", "Вы не ввели данные");
    if (!date) return;
    const auto chosen = choose_(kind());
    SendRequest request{*setup_.report,    folderOf(utf8(folder_->text())), *date, kind(), setup_.computer,
                        setup_.origin.okpo};
    // A path that is not an existing directory ends the send here and puts the focus back in the
    // folder box. The reports have been chosen by now, so the user chooses them again on the next
    // try.
    if (!std::filesystem::is_directory(request.folder)) {
        messages.show(shell::MessageIcon::Exclamation, "Сообщение",
                      "Операция прервана!\nПроверте путь, имя директории или файла!");
        folder_->setFocus();
        return;
    }
    // Shows the date the transfer really uses, which the month-end rule may have moved: 15/02/2026
    // typed becomes 28/02/2026.
    date_->setText(qText(text::toDayMonthYear(*date)));
    const bool treasury = std::ranges::any_of(chosen, [](const TransferReport* r) { return r->treasury; });
    // The operands are evaluated in order, so the question appears only when zamK is set and at
    // least one chosen report is a treasury one. Otherwise replaceKekv is false and nobody is
    // asked.
    request.replaceKekv =
        setup_.origin.zamK && treasury && messages.ask("Внимание!", "Ввести замену КЕКРов?");
    try {
        WaitCursor wait;
        sendReports(request, chosen);
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Exclamation, "Сообщение", error.what());
        return;
    }
    messages.show(shell::MessageIcon::Information, "Сообщение", "Готово!");
}

// Follows the path of send, but leaves the date box as typed and makes no directory test of its
// own. Refusals do not count as failure: they are shown one by one and the closing message still
// follows, while an exception skips it.
void PerebrosWindow::take() {
    auto& messages = shell::messages();
    const auto date = typedDate("Сообщение", "Вы не ввели путь");
    if (!date) return;
    const auto chosen = choose_(kind());
    try {
        TakeResult result;
        {
            // The inner scope ends the wait cursor before the refusals are shown; result is
            // declared outside it so that it survives.
            WaitCursor wait;
            result = takeReports({*setup_.report, folderOf(utf8(folder_->text())), *date, setup_.origin.okpo},
                                 chosen);
        }
        for (const auto& refusal : result.refusals)
            messages.show(shell::MessageIcon::Exclamation, "Увага!", refusal);
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Exclamation, "Сообщение", error.what());
        return;
    }
    messages.show(shell::MessageIcon::Information, "Сообщение", "Готово!");
}

// The whole setup runs inside the try block, so a database, folder or window that fails with an
// exception ends in one message and a null result, which callers must expect.
framework::vqform* openPerebros(QWidget* parent) {
    const shell::AppState& state = shell::appState();
    try {
        PerebrosSetup setup;
        setup.reportFolder = state.DB_R_PATH;
        setup.report = std::make_unique<db::Container>(shell::reportDatabaseOf(state.DB_R_PATH));
        // Needed just to work out the origin, so it is a read-only local that closes on return.
        // The report database moves into the window instead and lives as long as it does.
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        setup.origin = transferOrigin(system, state.CURRENT_ORG, state.settingDate("CUR_DATE"));
        // Taken only when the setting holds a Decimal; with another type in it, computer stays
        // unset.
        if (const auto* number = std::get_if<db::Decimal>(&state.setting("COMP_N"))) setup.computer = *number;
        const auto start =
            state.lcfileini.empty() ? std::filesystem::current_path() : state.lcfileini.parent_path();
        setup.folder = defaultTransferFolder(start, shell::today());
        // Created before the window shows it, so the proposed path passes the directory test in
        // send unless the user changes it. An existing folder is no error.
        std::filesystem::create_directories(setup.folder);
        return new PerebrosWindow(std::move(setup), parent);
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка",
                               fmt::format("Вікно передачі даних не відкрито: {}", error.what()));
        return nullptr;
    }
}

}  // namespace pelt::exchange::transfer::ui
