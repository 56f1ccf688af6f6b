/*
 * Shows the send and take window and turns its fields into requests for sendHead() and takeHead().
 * openPerebrosOrg() gathers the setup from the application state and moves it into the window,
 * which keeps it for all later sends and takes. Both actions check the typed values first, then
 * let the user choose reports, then run the transfer. Errors thrown on the way end as a message,
 * and the window stays open for another try.
 */
#include "exchange/head/ui/perebros_org_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fmt/format.h>

#include "exchange/head/head_transfer.h"
#include "exchange/head/take_record.h"
#include "exchange/transfer/transfer_send.h"
#include "exchange/transfer/ui/report_choice_dialog.h"
#include "exchange/transfer/ui/transfer_form_parts.h"
#include "framework/base/ui/qt_text.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::exchange::head::ui {

namespace {
using framework::qText;
using framework::utf8;
}  // namespace

// The widgets get this window as parent, so Qt deletes them with it. `setup` has been moved from
// by the time the body runs, hence the use of setup_ throughout.
PerebrosOrgWindow::PerebrosOrgWindow(HeadSetup setup, QWidget* parent)
    : vqform(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("perebros_org"));
    setWindowTitle(QStringLiteral("Переброс и взятие данных"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // The default way to choose reports, which setChooser() can replace. The dialog is modal, so
    // chosen() is read after the user has closed it.
    choose_ = [this](transfer::PeriodKind kind) {
        transfer::ui::ReportChoiceDialog dialog(kind, headChoiceBoxes(), QStringLiteral("perebros_org_wh"),
                                                this);
        dialog.exec();
        return dialog.chosen();
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Путь к БД:"), this), 0, 0);
    grid->addWidget(new QLabel(qText(setup_.reportFolder.string()), this), 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Путь:"), this), 1, 0);
    folder_ = new QLineEdit(qText(setup_.folder.string() + "/"), this);
    folder_->setObjectName(QStringLiteral("txtPathToArch"));
    grid->addWidget(folder_, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Дата отчета"), this), 2, 0);
    date_ = new QLineEdit(qText(setup_.origin.proposedDate), this);
    date_->setObjectName(QStringLiteral("txtDatvz"));
    date_->setInputMask(QStringLiteral("99/99/9999"));
    grid->addWidget(date_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("КПК:"), this), 2, 2);
    kpk_ = new QComboBox(this);
    kpk_->setObjectName(QStringLiteral("cboKpk"));
    // Items are added in the order of setup_.kpks, and send() uses the box's index to find the
    // code there. Sorting or filtering the box alone would send another code than the one shown.
    for (const auto& [text, code] : setup_.kpks) kpk_->addItem(qText(text));
    // Nothing is preselected, so send() refuses until the user has picked a code.
    kpk_->setCurrentIndex(-1);
    grid->addWidget(kpk_, 2, 3);
    // The period kind starts from the proposed date; the id of the checked button is the
    // PeriodKind value that send() and take() cast back.
    kind_ = transfer::ui::addPeriodKinds(this, grid, 3, transfer::proposedKind(setup_.origin.proposedDate));
    const auto [send, take, exit] = transfer::ui::addTransferButtons(this, grid, 4, 3);
    grid->addWidget(
        new QLabel(QStringLiteral("РАБОТАЕТ ДЛЯ ФОРМ 2Д, 41Д, 42Д, 43Д, 43Д1, 7Д, 7.1Д, Форма-1 Баланс"),
                   this),
        5, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("(для передачи данных)"), this), 6, 0, 1, 4);
    connect(send, &QPushButton::clicked, this, &PerebrosOrgWindow::send);
    connect(take, &QPushButton::clicked, this, &PerebrosOrgWindow::take);
    connect(exit, &QPushButton::clicked, this, &vqform::release);
}

// Shared by both actions, which pass their own message texts. An empty result ends the action
// before any report is chosen.
std::optional<text::Date> PerebrosOrgWindow::typedDate(std::string_view title, std::string_view noFolder) {
    return transfer::ui::typedReportDate(folder_, date_, title, noFolder);
}

// Needs a chosen KPK besides the folder and date, and tests it first. The question about replacing
// codes comes last, once the folder is known to exist, so the user is not asked in vain.
void PerebrosOrgWindow::send() {
    auto& messages = shell::messages();
    if (kpk_->currentIndex() < 0) {
        messages.show(shell::MessageIcon::Exclamation, "сообщение", "Вы не ввели данные");
        return;
    }
    const auto date = typedDate("сообщение", "Вы не ввели данные");
    if (!date) return;
    const auto kind = static_cast<transfer::PeriodKind>(kind_->checkedId());
    const auto chosen = choose_(kind);
    const framework::consolidation::OrgTree tree{*setup_.system, setup_.dataRoot, setup_.thisOrg,
                                                 setup_.currentOrg};
    // The values are positional and follow the field order of HeadSend. `false` stands for
    // replaceKekv until the answer is known further down. The cast of the index holds because a
    // negative one has already returned.
    HeadSend request{tree,
                     transfer::folderOf(utf8(folder_->text())),
                     *date,
                     kind,
                     setup_.kpks[static_cast<std::size_t>(kpk_->currentIndex())].second,
                     setup_.computer,
                     false,
                     shell::reportDatabaseOf(setup_.reportFolder)};
    const bool treasury = std::ranges::any_of(chosen, [](const auto* r) { return r->treasury; });
    try {
        // Thrown inside the try so that a missing folder is reported by the same handler as a
        // failed send.
        if (!std::filesystem::is_directory(request.folder))
            throw transfer::TransferError("Операция прервана!\nПроверте путь, имя директории или файла!");
        // Writes the date back in its day-month-year form, so the field shows the value that is
        // really sent.
        date_->setText(qText(text::toDayMonthYear(*date)));
        // The conditions are tested from left to right, so the question appears when zamK is set
        // and at least one chosen report is a treasury one; otherwise the answer is false with no
        // question.
        request.replaceKekv =
            setup_.origin.zamK && treasury && messages.ask("Внимание!", "Ввести замену КЕКРов?");
        sendHead(request, chosen);
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Exclamation, "Сообщение", error.what());
        return;
    }
    messages.show(shell::MessageIcon::Information, "Сообщение", "Готово!");
}

// Unlike send(), it needs no KPK. The path of the take record is built from the program folder,
// not from the transfer folder, so a later start finds it wherever the data came from.
void PerebrosOrgWindow::take() {
    auto& messages = shell::messages();
    const auto date = typedDate("Сообщение", "Вы не ввели путь");
    if (!date) return;
    const auto chosen = choose_(static_cast<transfer::PeriodKind>(kind_->checkedId()));
    const framework::consolidation::OrgTree tree{*setup_.system, setup_.dataRoot, setup_.thisOrg,
                                                 setup_.currentOrg};
    try {
        const auto result = takeHead({tree, transfer::folderOf(utf8(folder_->text())), *date,
                                      shell::reportDatabaseOf(setup_.reportFolder),
                                      headTakeRecordOf(shell::appState().PROJ_PATH)},
                                     chosen);
        // Refusals, untaken and unplaced data are warnings about a take that came back normally:
        // they are shown one after another and the closing message still follows. An exception
        // skips them all.
        for (const auto& refusal : result.refusals)
            messages.show(shell::MessageIcon::Exclamation, "Увага!", refusal);
        if (!result.untaken.empty()) messages.show(shell::MessageIcon::Exclamation, "Увага!", result.untaken);
        if (!result.unplaced.empty())
            messages.show(shell::MessageIcon::Exclamation, "Увага!", result.unplaced);
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Exclamation, "Сообщение", error.what());
        return;
    }
    messages.show(shell::MessageIcon::Information, "Сообщение", "Готово!");
}

// Gives nullptr after a message when anything here throws, such as a database that does not open
// or a folder that cannot be created, so callers have to test the result.
framework::vqform* openPerebrosOrg(QWidget* parent) {
    const auto& state = shell::appState();
    try {
        HeadSetup setup;
        // Held by pointer, so the container keeps its address when the setup is moved into the
        // window, and the organisation trees built there go on using the same one.
        setup.system = std::make_unique<db::Container>(state.DB_SYS_PATH / shell::kSystemDatabase);
        setup.dataRoot = state.MAIN_DB_PATH;
        setup.reportFolder = state.DB_R_PATH;
        setup.thisOrg = state.THIS_ORG;
        setup.currentOrg = state.CURRENT_ORG;
        setup.origin =
            transfer::transferOrigin(*setup.system, state.CURRENT_ORG, state.settingDate("CUR_DATE"));
        // A setting of another type than Decimal leaves `computer` empty instead of failing.
        if (const auto* number = std::get_if<db::Decimal>(&state.setting("COMP_N"))) setup.computer = *number;
        // The transfer folder is placed relative to the settings file, or to the working directory
        // when no such file is known.
        const auto start =
            state.lcfileini.empty() ? std::filesystem::current_path() : state.lcfileini.parent_path();
        setup.folder = transfer::defaultTransferFolder(start, shell::today());
        std::filesystem::create_directories(setup.folder);
        // Needed just to read the KPK list; it is closed when this function returns, before the
        // user can start a transfer.
        db::Container report(shell::reportDatabaseOf(state.DB_R_PATH), db::OpenMode::ReadOnly);
        const bool ownUnit = state.settingNumber("G_OR_M_BUD").isZero();
        const std::string codeSet = state.settingText("CODE_SET");
        for (const auto& row : db::Table::stored(report, "kpk").fetch({.order = {}})) {
            // With G_OR_M_BUD at zero the list is narrowed to rows whose kvk equals CODE_SET. Both
            // sides are trimmed, as padding blanks would otherwise make equal codes differ.
            if (ownUnit && text::trimBlanks(row["kvk"].toString()) != text::trimBlanks(codeSet)) continue;
            // The name is cut to 60 characters for display, and a shorter one is kept whole. The
            // code travels beside the text, so nothing has to be parsed back from it.
            setup.kpks.emplace_back(
                fmt::format("{} | {}", row["kpk"].toString(), std::string(row["ckpk"].text()).substr(0, 60)),
                row["kpk"].decimal());
        }
        return new PerebrosOrgWindow(std::move(setup), parent);
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка",
                               fmt::format("Вікно передачі даних не відкрито: {}", error.what()));
        return nullptr;
    }
}

}  // namespace pelt::exchange::head::ui
