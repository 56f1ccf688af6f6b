/*
 * Drives sending the database into an archive folder and receiving a subordinate's database from
 * one, with the questions and messages the user sees on the way. Both windows gather the answers
 * first and then hand the work to the archive functions, whose exceptions end up as message boxes
 * here. The receiving window keeps the subordinates in a vector that its list mirrors row by row,
 * so the vector is read again after each completed receive, delete or creation. A receive unpacks
 * into a trial, asks about organisations with the same code, then updates or adds, and finally
 * offers the structure repair. The two functions at the end fill the setups from the application
 * state and the ini file.
 */
#include "exchange/archive/ui/archive_windows.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <fmt/format.h>

#include "exchange/archive/archive_prints.h"
#include "exchange/archive/check_protocol.h"
#include "exchange/archive/database_archive.h"
#include "framework/base/ui/qt_text.h"
#include "platform/db/generated_key.h"
#include "platform/fs/file_access.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "schema/maintenance/pack_db.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"
#include "shell/core/org_tree.h"
#include "shell/org/ui/org_list_view.h"

namespace pelt::exchange::archive::ui {

namespace {

using framework::qText;
using framework::utf8;
using shell::MessageIcon;

// Reads an ini value as a switch by its leading number: "1" and "-1" are on, "0" is off. A missing
// value, an empty one or text without a number is off too, since stod throws on such text and the
// exception is caught here.
bool numberOn(const std::optional<std::string>& value) {
    if (!value) return false;
    try {
        return std::stod(*value) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

shell::LocalTime now() { return schema::repair::localNow(); }

}  // namespace

ToDiskWindow::ToDiskWindow(SendSetup setup, ArchiveHooks hooks, QWidget* parent)
    : ArchivePathWindow({.window = "Передача даних на дискету",
                         .label = "Путь к архіву:",
                         .action = "Передати",
                         .exit = "Вихід",
                         .startPath = "A:\\"},
                        parent),
      setup_(std::move(setup)),
      hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("to_disk"));
    auto* note =
        new QLabel(QStringLiteral("Вы можете передавать данные всех организаций с которыми вы работаете в "
                                  "программе либо данные только текущей организации. Чтобы выбрать один из "
                                  "вариантов вам будет задан вопрос когда вы нажмете кнопку передать."),
                   this);
    note->setWordWrap(true);
    layout()->addWidget(note);
}

// The checks run from the cheapest to the most disruptive: the path, the user's consent, the
// organisation codes and the archive folder come before any other window is closed or the database
// packed. A refusal up to that point leaves the user's other windows as they were.
void ToDiskWindow::runAction() {
    auto& messages = shell::messages();
    const std::string title = "Передача базы данных";
    if (text::trimBlanks(folderText()).empty()) {
        messages.show(MessageIcon::Exclamation, title, "Вы не ввели архив");
        return;
    }
    const auto vuz = shell::appState().lcfileini;
    const bool checks = numberOn(text::ReadFileIni(vuz, "CONF", "protError"));
    if (!messages.ask(title,
                      "Для передачи базы данных на дискету программа должна закрыть все окна. Продолжить?"))
        return;
    try {
        {
            // The inner block ends the life of this container before the packing and the access
            // check below, so that the window's own handle on the system database is gone by then.
            db::Container system(shell::systemDatabaseOf(setup_.mainFolder), db::OpenMode::ReadOnly);
            const auto invalid = invalidOrgCodes(system);
            if (!invalid.empty()) {
                // The answer decides just whether the list of wrong codes is previewed; the send
                // is refused either way.
                if (messages.ask("Внимание", "Передача запрещена! Некорректные ОКПО! Показать?") &&
                    hooks_.preview)
                    hooks_.preview(isOkpoJob("Список организаций с некоректным кодом ОКПО: ", invalid));
                return;
            }
        }
        const auto folder = archiveFolderOf(folderText());
        if (!std::filesystem::is_directory(folder)) {
            messages.show(MessageIcon::Exclamation, title,
                          "Операция прервана!\nПроверте путь, имя директории или файла!");
            return;
        }
        // Passes this window as the caller, so that it stays open while the others go. Their
        // closing comes before the packing and the access check, which need the database free of
        // the program's own users.
        if (hooks_.closeOtherWindows) hooks_.closeOtherWindows(this);
        schema::maintenance::pack_db();
        // Any result other than 0 counts as no access and ends the send before the user is asked
        // what to send.
        if (fs::CheckAccessToFile(setup_.currentFolder.string(), fs::kAccessFolder) != 0) {
            messages.show(MessageIcon::Exclamation, "Передача данных",
                          "Нет доступа к базе данных.\nВозможно, нужная база данных открыта и используется.");
            return;
        }
        const bool whole =
            messages.ask("Сообщение", "Передавать всю структуру организаций (Да) или только текущую (Нет)?");
        // Works on a copy because the lines below drop the checks for one run. The member keeps
        // them, so if protError is switched on in the ini file, the next press of the button
        // checks again. The date is taken anew for a window left open past midnight.
        SendSetup setup = setup_;
        setup.today = shell::today();
        if (!checks) setup.checks.reset();
        // Both callbacks capture local variables by reference, which holds because sendHooks is
        // used by the sendDatabase call within this same scope.
        SendHooks sendHooks{
            .sendDespiteErrors =
                [&](const CheckedOrg& org) {
                    messages.show(MessageIcon::Exclamation, "Внимание!", "Найдены ошибки в данных!");
                    if (hooks_.preview) hooks_.preview(protocolJob(org.protocol));
                    // The answer is returned to the send: Yes goes on despite the errors, No
                    // declines. The callback for subordinates below returns nothing, so it informs
                    // the user and offers no choice.
                    const bool go = messages.ask("Передача данных!", "Продолжить передачу данных?\n");
                    if (!go) messages.show(MessageIcon::Stop, "Передача данных", "Операция прервана!");
                    return go;
                },
            .subordinateErrors =
                [&](const CheckedOrg& org) {
                    messages.show(
                        MessageIcon::Exclamation, "Внимание!",
                        fmt::format(
                            "Обнаружены ошибки в данных подотчетной организации:\n{}.\nФайл ошибок: {}",
                            org.name, org.protocol.string()));
                    if (hooks_.preview) hooks_.preview(protocolJob(org.protocol));
                }};
        const auto outcome =
            sendDatabase(setup, whole ? SendMode::WholeStructure : SendMode::CurrentOnly, folder, sendHooks);
        // A stopped send is not reported as done; a user who declined in the callback above has
        // already been told of the interruption there.
        if (outcome.stopped) return;
        messages.show(MessageIcon::Information, title,
                      "Передача выполнена: " + std::string(text::trimBlanks(folderText())));
    } catch (const std::exception& error) {
        messages.show(MessageIcon::Exclamation, title, error.what());
    }
}

FromDiskWindow::FromDiskWindow(ReceiveSetup setup, bool ordered, ArchiveHooks hooks, QWidget* parent)
    : ArchivePathWindow({.window = "Одержання даних",
                         .label = "Путь к архіву:",
                         .action = "Одержати",
                         .exit = "Вихід",
                         .startPath = "A:\\"},
                        parent),
      setup_(std::move(setup)),
      ordered_(ordered),
      hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("from_disk"));
    // The text arrives as a view and is copied into a string, because it is shown later, in
    // afterGraft, when the viewed characters may be gone. Capturing this is sound as setup_
    // belongs to the window.
    setup_.notice = [this](std::string_view text) { notices_.emplace_back(text); };
    auto* box = layout();
    box->addWidget(
        new QLabel(QStringLiteral("Дані якої організації ви бажаете видалити або обновити?"), this));
    list_ = new QListView(this);
    box->addWidget(list_);
    search_ = new shell::OrgListView(this, list_);
    box->addWidget(new QLabel(
        QString::fromUtf8(shell::kSearchHint.data(), static_cast<qsizetype>(shell::kSearchHint.size())),
        this));
    chk_ = new QCheckBox(QStringLiteral("Прийняти дані нової організації:"), this);
    chk_->setObjectName(QStringLiteral("chk"));
    box->addWidget(chk_);
    // Offers a random key as the folder name, which the user may overwrite. The field starts
    // disabled to match the unticked box.
    txtNew_ = new QLineEdit(qText(db::randomKey()), this);
    txtNew_->setObjectName(QStringLiteral("txtNew"));
    txtNew_->setMaxLength(100);
    txtNew_->setEnabled(false);
    box->addWidget(txtNew_);
    box->addWidget(new QLabel(
        QStringLiteral("(введите название каталога БД новой организации, без символов пробела и на англ.)"),
        this));
    del_ = new QPushButton(QStringLiteral("Видалити"), this);
    del_->setObjectName(QStringLiteral("cmdDel"));
    del_->setToolTip(QStringLiteral("Удалить информацию о моей подотчетной организации"));
    auto* create = new QPushButton(QStringLiteral("Нова"), this);
    create->setObjectName(QStringLiteral("cmdNew"));
    create->setToolTip(QStringLiteral("Создать новую мою подотчетную организацию и БД по шаблону"));
    box->addWidget(del_);
    box->addWidget(create);
    // Keeps the name field and the list mutually exclusive, in step with runAction, which picks
    // its branch by the same box.
    connect(chk_, &QCheckBox::toggled, this, [this](bool on) {
        txtNew_->setEnabled(on);
        list_->setEnabled(!on);
    });
    // Qt replaces a view's selection model when a model is set, so this connection serves the
    // model the list has at this point and must come after the list view helper is built.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { del_->setEnabled(current.isValid()); });
    connect(del_, &QPushButton::clicked, this, &FromDiskWindow::deleteChosen);
    connect(create, &QPushButton::clicked, this, &FromDiskWindow::createFromTemplate);
    // Comes last because it uses the list, the search helper and the delete button made above.
    fill();
}

// Ignores the prompt passed in and gives the base class one of its own, with the receive's
// wording.
std::optional<std::string> FromDiskWindow::chooseFolder(const framework::params::FolderPrompt&) {
    return ArchivePathWindow::chooseFolder({.startAt = "a:\\",
                                            .prompt = "Выберете каталог, где находится архив БД:",
                                            .title = "Получение базы данных"});
}

// Reads the subordinates again and rebuilds the list. A failed read empties both, so no row is
// left that stands for an organisation no longer in the vector. Pointers from chosen() are invalid
// after this call.
void FromDiskWindow::fill() {
    try {
        subordinates_ = subordinatesOf(setup_, ordered_);
    } catch (const std::exception& error) {
        subordinates_.clear();
        shell::messages().show(MessageIcon::Stop, "Одержання даних", error.what());
    }
    std::vector<shell::OrgListRow> rows;
    // Rows go in the order of the vector, because chosen() uses the row number as its index.
    for (const auto& sub : subordinates_)
        rows.push_back({.key = sub.key, .napos = sub.name, .codtown = sub.okpo, .hasOrg = true});
    shell::OrgList orgs(std::move(rows));
    if (!subordinates_.empty()) orgs.select(0);
    search_->setList(std::move(orgs));
    // Set directly, so the button is right for an empty list even if no change of the current row
    // was signalled.
    del_->setEnabled(list_->currentIndex().isValid());
}

// Gives null without a usable row: Qt reports row -1 for an invalid index, and with three
// subordinates rows 0 to 2 are accepted. The pointer leads into subordinates_ and lasts until the
// next fill().
const Subordinate* FromDiskWindow::chosen() const {
    const int row = list_->currentIndex().row();
    return row < 0 || row >= static_cast<int>(subordinates_.size())
               ? nullptr
               : &subordinates_[static_cast<std::size_t>(row)];
}

// True means the receive may go on. An update tolerates one organisation with the received code,
// since the one being replaced may carry it, and asks from two on; a new organisation asks from
// one on.
bool FromDiskWindow::confirmSameCode(const Trial& trial, bool update) {
    auto& messages = shell::messages();
    if (trial.sameCode.size() <= (update ? 1u : 0u)) return true;
    // No skips both the list and the second question, and the receive continues; only a No to the
    // second question stops it.
    if (!messages.ask("Внимание!", "Организации с таким ОКПО уже есть! Показать?")) return true;
    if (hooks_.preview)
        hooks_.preview(isOkpoJob("Список уже существующих организаций с кодом ОКПО " + trial.receivedCode,
                                 trial.sameCode));
    return messages.ask("Внимание!", "Вы хотите продолжить принятие данных?");
}

// The repair comes last because its hook ends the program: the notices must have been shown by
// then. A fresh random name replaces the one that may just have been used.
void FromDiskWindow::afterGraft(const std::filesystem::path& folder) {
    fill();
    for (const auto& notice : notices_)
        shell::messages().show(MessageIcon::Exclamation, "Одержання даних", notice);
    notices_.clear();
    txtNew_->setText(qText(db::randomKey()));
    if (shell::messages().ask("Увага!", "Робити виправлення структур?") && hooks_.repair)
        hooks_.repair(folder);
}

void FromDiskWindow::runAction() {
    auto& messages = shell::messages();
    const auto folder = archiveFolderOf(folderText());
    const auto errors = protocolsWithErrors(folder);
    if (!errors.empty()) {
        for (const auto& protocol : errors)
            if (hooks_.preview) hooks_.preview(protocolJob(protocol));
        // Yes cancels here, the reverse of the other questions in this method, where Yes goes on.
        if (messages.ask("Внимание!",
                         "В передаваемых файлах обнаружены ошибки.\nОтменить принятие данных?")) {
            messages.show(MessageIcon::Stop, "Внимание!", "Операция прервана!");
            return;
        }
    }
    setup_.now = now();
    // A receive that threw never reached afterGraft, so its notices may still be here; without
    // this they would be told as part of the new one.
    notices_.clear();
    try {
        if (!chk_->isChecked()) {
            const Subordinate* sub = chosen();
            if (!sub || !receivedArchive(folder)) {
                messages.show(
                    MessageIcon::Information, "Получение данных",
                    "Вы не выбрали организацию для обновления данных или указали неправельный путь к "
                    "архиву.\nЕсли вы ранее не принимали данные нужной организации, \nто выберете 'принять "
                    "данные новой организации.'");
                return;
            }
            if (!messages.ask("Обновление данных",
                              "Данные о выбранной организации будут обновленны новыми. Продолжить?"))
                return;
            // Unpacked before the question about equal codes, because the received code and the
            // organisations sharing it are known from the trial. Declining returns before the tree
            // or the old folder is touched by the update.
            const auto trial = unpackForTrial(setup_, folder);
            if (!confirmSameCode(trial, true)) return;
            // A copy, not the pointer: afterGraft takes the folder by reference and calls fill(),
            // which replaces the vector sub points into, before it hands that folder to the
            // repair.
            const Subordinate target = *sub;
            updateOrganisation(setup_, target, trial);
            afterGraft(target.folder);
        } else {
            // The trimmed name serves both for taking the organisation and for the path given to
            // the repair, so the two agree.
            const std::string name(text::trimBlanks(utf8(txtNew_->text())));
            if (text::trimBlanks(folderText()).empty() || name.empty()) {
                messages.show(MessageIcon::Exclamation, "Получение БД", "Вы не ввели необходимые данные.");
                return;
            }
            const auto trial = unpackForTrial(setup_, folder);
            if (!confirmSameCode(trial, false)) return;
            takeNewOrganisation(setup_, name, trial);
            afterGraft(setup_.currentFolder / name);
        }
    } catch (const std::exception& error) {
        messages.show(MessageIcon::Exclamation, "Одержання даних", error.what());
    }
}

// Asks once for the deletion and a second time when the organisation's folder is shared. The
// chosen pointer stays usable throughout, as the list is refilled after the deletion.
void FromDiskWindow::deleteChosen() {
    auto& messages = shell::messages();
    const Subordinate* sub = chosen();
    if (!sub) return;
    if (!messages.ask("Удаление организации", "Вы уверены что необходимо удалить выбранную организацию?"))
        return;
    setup_.now = now();
    try {
        // A value here is the text that explains the sharing and opens the second question;
        // without one the deletion follows at once.
        if (const auto shared = sharedFolderOf(setup_, *sub);
            shared &&
            !messages.ask("Удаление организации",
                          *shared + "\nЕё данные остаются в этом каталоге, из дерева будет удалена только "
                                    "запись об организации. Продолжить?"))
            return;
        deleteOrganisation(setup_, *sub);
    } catch (const std::exception& error) {
        messages.show(MessageIcon::Exclamation, "Удаление", error.what());
        return;
    }
    fill();
    messages.show(MessageIcon::Information, "Удаление организации", "Организация успешно удалена!");
}

void FromDiskWindow::createFromTemplate() {
    bool ok = false;
    const QString answer = QInputDialog::getText(
        this, QStringLiteral("Добавление новой организации"),
        QStringLiteral("Введите название каталога БД, без символов пробела и на англ. "), QLineEdit::Normal,
        qText(db::randomKey()), &ok);
    const std::string name(text::trimBlanks(utf8(answer)));
    // Cancel, or a name of blanks alone, ends quietly with nothing created.
    if (!ok || name.empty()) return;
    try {
        newFromTemplate(setup_, name);
    } catch (const std::exception& error) {
        shell::messages().show(MessageIcon::Exclamation, "Добавление новой организации", error.what());
        return;
    }
    fill();
}

// With a parent, Qt deletes the window together with it; with a null parent the caller owns the
// result.
QWidget* openToDisk(ArchiveHooks hooks, QWidget* parent) {
    const auto& state = shell::appState();
    SendSetup setup{.currentFolder = state.DB_R_PATH,
                    .mainFolder = state.MAIN_DB_PATH,
                    .programFolder = state.PROJ_PATH,
                    .startFolder = state.lcfileini.parent_path(),
                    .currentOrg = state.CURRENT_ORG,
                    .withBranch = state.gOtr,
                    .today = shell::today()};
    // The checks are always prepared here; whether a send uses them is decided by protError at
    // each press of the button.
    setup.checks = CheckSetup{{},
                              state.settingDate("CUR_DATE"),
                              {.gOrMBud = static_cast<int>(state.settingNumber("G_OR_M_BUD").mantissa())}};
    // Stricter than numberOn: the exact text "1" turns it on, while "2", "1.0" or a missing key
    // leaves it off.
    setup.rulesFromMain = text::ReadFileIni(state.lcfileini, "CONF", "IS_ERR").value_or("") == "1";
    return new ToDiskWindow(std::move(setup), std::move(hooks), parent);
}

QWidget* openFromDisk(ArchiveHooks hooks, QWidget* parent) {
    const auto& state = shell::appState();
    // The start folder is derived from the ini file's place: an ini file in folder X gives
    // X/db_deleted/tmp. The time set here is refreshed before each receive and delete.
    ReceiveSetup setup{.systemDb = state.DB_SYS_PATH / shell::kSystemDatabase,
                       .mainFolder = state.MAIN_DB_PATH,
                       .currentFolder = state.DB_R_PATH,
                       .startFolder = state.lcfileini.parent_path() / "db_deleted" / "tmp",
                       .programFolder = state.PROJ_PATH,
                       .currentOrg = state.CURRENT_ORG,
                       .now = now()};
    // A missing key is passed on as an empty text, so unpackMegabytesOf settles the limit for that
    // case too.
    setup.unpackMegabytes =
        unpackMegabytesOf(text::ReadFileIni(state.lcfileini, "CONF", "unpackMB").value_or(""));
    const bool ordered = numberOn(text::ReadFileIni(state.lcfileini, "call", "order"));
    return new FromDiskWindow(std::move(setup), ordered, std::move(hooks), parent);
}

}  // namespace pelt::exchange::archive::ui
