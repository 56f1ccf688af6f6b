/*
 * Takes the program from vuz.ini to the event loop in one fixed sequence. Each step leaves what
 * later ones need in the process-wide state or in the members: configuration gives the root
 * folder, the root folder gives the databases, and these serve the organisation tree. The login
 * then picks the organisation, after which the update check may run the structure repair. An
 * impossible start ends through stop() or through an exception that run() reports, while help,
 * interrupted operations and the repair handle their own failures so that the start can go on.
 */
#include "shell/startup/startup.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

#include "platform/db/container.h"
#include "platform/text/app_conf.h"
#include "platform/text/config_path.h"
#include "platform/text/ini_file.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/core/org_tree.h"
#include "shell/startup/edition.h"
#include "shell/startup/ini_switch.h"
#include "shell/startup/org_change.h"
#include "shell/startup/program_stamp.h"
#include "shell/startup/support_line.h"
#include "shell/startup/wait_window.h"

namespace pelt::shell {
namespace {

namespace stdfs = std::filesystem;

// Ties an entry of section Call to the AppState flag it sets, so a new switch needs only a new row
// in the table below.
struct PartSwitch {
    const char* key;
    bool AppState::*global;
};

constexpr PartSwitch kPartSwitches[] = {
    {"Zar", &AppState::gZar}, {"Nal", &AppState::gNal}, {"Otr", &AppState::gOtr},
    {"En", &AppState::gEn},   {"Osn", &AppState::gOsn},
};

// One required database: how its path follows from the data folder, and the message shown when it
// is missing. The rows are tried in order, so the first failure decides the message. branchOnly
// rows count only while gOtr is on.
struct DatabaseCheck {
    stdfs::path (*file)(const stdfs::path& dataFolder);
    const char* missing;
    bool branchOnly;
};

constexpr DatabaseCheck kDatabaseChecks[] = {
    {systemDatabaseOf, "Нет системной базы данных, проверьте пути в файле vuz.ini.!", false},
    {reportDatabaseOf, "Нет базы данных, проверьте пути в файле vuz.ini.!", false},
    {branchDatabaseOf, "Нет отраслевой базы данных, проверьте пути в файле vuz.ini.!", true},
};

// A regular file that is an SQLite database: empty (a new database without tables) or starting with
// the SQLite header.
bool isDatabaseFile(const stdfs::path& file) {
    // The length 16 is given explicitly because the header is 15 characters plus a zero byte, and
    // a view built from the bare literal would stop before that byte.
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::error_code ec;
    if (!stdfs::is_regular_file(file, ec)) return false;
    // On an error file_size sets ec and does not return 0, so an unreadable size falls through to
    // the header test.
    if (stdfs::file_size(file, ec) == 0 && !ec) return true;
    std::ifstream in(file, std::ios::binary);
    std::array<char, kHeader.size()> head{};
    // A file shorter than 16 bytes makes the read fail and is rejected without comparing a partly
    // filled buffer.
    return in.read(head.data(), head.size()) && std::string_view(head.data(), head.size()) == kHeader;
}

}  // namespace

Startup::Startup(StartupUi& ui, StartupOptions options) : ui_(ui), options_(std::move(options)) {}

// Defined here because the header only forward-declares db::Container, and unique_ptr needs the
// complete type to delete it.
Startup::~Startup() = default;

StartupEnd Startup::run() {
    try {
        return runSequence();
    } catch (const std::exception& e) {
        // The databases and the wait window are closed before the message, which waits for the
        // user and may come from any step.
        closeDatabases();
        end_wait();
        messages().show(MessageIcon::Stop, "Ошибка", e.what());
        return StartupEnd::ProgramEnds;
    }
}

StartupEnd Startup::runSequence() {
    vuzIni_ = options_.startFolder / "vuz.ini";
    std::error_code ec;
    if (!stdfs::is_regular_file(vuzIni_, ec)) return stop("Нет файла настройки!");
    ui_.showMainWindow();
    // Starts from default values, so nothing from an earlier run in the same process survives; it
    // must come before readConfiguration fills the state.
    appState() = AppState{};
    readConfiguration();
    // Every program file (the template, the backups) lies there: a missing folder is not made up.
    if (!stdfs::is_directory(appState().PROJ_PATH, ec))
        return stop(fmt::format("Нет каталога программы «{}» (PROJ_PATH), проверьте пути в файле vuz.ini.!",
                                text::GetAppConf(vuzIni_, "PROJ_PATH")));
    bindHelp();
    if (!openDatabases()) return StartupEnd::ProgramEnds;
    appState().setSetting("CUR_DATE", today());
    finishInterrupted();

    ui_.openWaitWindow();
    ensureRoot();
    // Read once and kept: the screen and the later update stamp both use this same time.
    executableTime_ = lastChangeTime(options_.executable);
    ui_.buildScreen(BuildScreen(editionOf(appState()), executableTime_));
    ui_.showToolBars();
    ui_.runMenu(isBranchEdition(appState()));
    end_wait();

    if (!login()) return StartupEnd::ProgramEnds;
    auto& state = appState();
    // After the login DB_R_PATH may point to the chosen organisation's folder, while MAIN_DB_PATH
    // still holds the root. With root data and organisation folder data/5, IS_PATH "1" gives data
    // and any other value data/5.
    state.PATH_MAIN_DB = iniEntryIsOne(vuzIni_, "CONF", "IS_PATH") ? state.MAIN_DB_PATH : state.DB_R_PATH;
    if (repairAfterUpdate()) return StartupEnd::ProgramEnds;

    ui_.installShutdownHandler();
    closeDatabases();
    return StartupEnd::EventLoop;
}

// Returns ProgramEnds so that a caller can stop and return in one statement. It also works when
// vuz.ini itself is missing, as the support line then falls back to the default number.
StartupEnd Startup::stop(const std::string& text) const {
    messages().show(MessageIcon::Stop, "Ошибка", text + "\n" + contactDevelopersLine(vuzIni_));
    return StartupEnd::ProgramEnds;
}

void Startup::readConfiguration() {
    auto& state = appState();
    state.lcfileini = vuzIni_;
    const std::string root = text::GetAppConf(vuzIni_, "DB_R_PATH");
    state.DB_R_PATH = text::normalizePath(root);
    // The setting keeps the text as configured, whereas the DB_R_PATH field holds the normalised
    // path.
    state.setSetting("DB_R_PATH", root);
    state.PROJ_PATH = text::normalizePath(text::GetAppConf(vuzIni_, "PROJ_PATH"));
    // Remembers the root before the login can move DB_R_PATH; the stamp file is later looked up
    // under it.
    state.MAIN_DB_PATH = state.DB_R_PATH;
    for (const auto& [key, global] : kPartSwitches) state.*global = iniEntryReadsAsOne(vuzIni_, "Call", key);
}

void Startup::bindHelp() {
    const auto& edition = editionOf(appState());
    const auto file = appState().PROJ_PATH / edition.helpFile;
    std::error_code ec;
    if (stdfs::is_regular_file(file, ec)) {
        ui_.bindHelp(file);
        return;
    }
    // A missing help file is reported but does not stop the start; help is just switched off.
    messages().show(MessageIcon::Stop, "Увага!",
                    fmt::format("Файл довідки {} не знайдено!", edition.helpFile));
    ui_.bindHelp(std::nullopt);
}

bool Startup::openDatabases() {
    auto& state = appState();
    // Every check passes before the first container opens, so a failed one leaves nothing open.
    for (const auto& check : kDatabaseChecks) {
        if (check.branchOnly && !state.gOtr) continue;
        if (!isDatabaseFile(check.file(state.DB_R_PATH))) {
            stop(check.missing);
            return false;
        }
    }
    state.DB_SYS_PATH = state.DB_R_PATH / kSystemFolder;
    // Depends on gOtr alone, like the check above, and not on the full branch edition, which also
    // needs gOsn.
    if (state.gOtr)
        branch_ = std::make_unique<db::Container>(branchDatabaseOf(state.DB_R_PATH), db::OpenMode::ReadOnly);
    system_ = std::make_unique<db::Container>(systemDatabaseOf(state.DB_R_PATH));
    return true;
}

bool Startup::login() {
    for (;;) {
        switch (enterChosenOrg([this] { return ui_.openLogin(); })) {
            case OrgChange::Cancelled:
                return false;
            case OrgChange::Changed:
                return true;
            case OrgChange::Refused:
                // Leaves only the switch; the endless loop then opens the login again.
                break;  // the user was told why and chooses again
        }
    }
}

// When no root can be set, one is created and the second call makes it current.
void Startup::ensureRoot() {
    if (set_this_org(*system_)) return;
    create_new_org(*system_);
    set_this_org(*system_);
}

bool Startup::repairAfterUpdate() {
    const auto& state = appState();
    const std::string running = executableTime_ ? stampText(*executableTime_) : std::string();
    const auto stampFile = state.MAIN_DB_PATH / kStampFile;
    if (!structureRepairDue(vuzIni_, stampFile, running)) {
        writeProgramStamp(vuzIni_, stampFile, running);
        return false;
    }
    // The repair opens the same database files itself, so the connections held here are released
    // first.
    closeDatabases();
    // The update is cleared only after the whole run, so that a run that failed or was killed is
    // started again by the next start. A failed run does not lock the installation out.
    StructureRepairResult result;
    // A missing repair function or an exception leaves done false, so both end in the warning
    // below with the stamp untouched.
    try {
        if (options_.repair)
            result = options_.repair({.folder = state.DB_R_PATH / "", .branch = isBranchEdition(state)});
    } catch (const std::exception& error) {
        result.failure = error.what();
    }
    if (result.done) {
        // The stamp comes before is_update: if the program dies between the two writes, an
        // is_update of "1" still stands and the repair runs again.
        writeProgramStamp(vuzIni_, stampFile, running);
        text::WriteFileIni(vuzIni_, "CONF", "is_update", "0");
        return true;
    }
    messages().show(
        MessageIcon::Exclamation, "Исправление структур БД",
        "Виправлення структур БД не завершено." + (result.failure.empty() ? "" : "\n" + result.failure) +
            "\nПрограма працюватиме далі, а виправлення буде повторено під час наступного запуску.");
    return false;
}

void Startup::finishInterrupted() const {
    if (!options_.finishInterrupted) return;
    // Caught here because an exception reaching run() would end the program, though this work can
    // wait for the next start.
    try {
        options_.finishInterrupted();
    } catch (const std::exception& e) {
        messages().show(MessageIcon::Exclamation, "Увага!",
                        fmt::format("Не вдалося завершити перервану операцію з каталогом організації: {}\n"
                                    "Її буде завершено під час наступного запуску.",
                                    e.what()));
    }
}

// Resetting an empty pointer does nothing, so this may be called repeatedly, as happens after a
// failed repair.
void Startup::closeDatabases() {
    system_.reset();
    branch_.reset();
}

}  // namespace pelt::shell
