#pragma once
// The program's start-up: configuration, database checks, main screen, login, the current
// organisation's settings and the structure repair after a program update.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "shell/core/local_time.h"
#include "shell/startup/startup_ui.h"
#include "shell/startup/structure_repair.h"

namespace pelt::db {
class Container;
}

namespace pelt::shell {

enum class StartupEnd { EventLoop, ProgramEnds };

struct StartupOptions {
    std::filesystem::path startFolder;  // the folder of vuz.ini: the current folder of the process
    std::filesystem::path executable;   // the running program, whose last change makes the stamp
    StructureRepair repair;             // required whenever a program update can be found
    // Finishes or undoes the folder operations a killed program left; run once the databases open.
    std::function<void()> finishInterrupted = {};
};

class Startup {
public:
    Startup(StartupUi& ui, StartupOptions options);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // Runs the sequence up to the event loop, starting the process-wide state afresh. A condition that
    // makes the start impossible shows its message and gives ProgramEnds, as do a cancelled login and
    // a structure repair that went through; nothing is written to vuz.ini or dataexe.ini before the login
    // succeeded, and after a program update the stamp and is_update change only once the repair has gone
    // through. A repair that did not go through is reported and the start goes on.
    StartupEnd run();

private:
    StartupEnd runSequence();
    StartupEnd stop(const std::string& text) const;
    void readConfiguration();
    void bindHelp();
    bool openDatabases();
    void ensureRoot();
    bool login();
    // Runs the structure repair when it is due; true when the program ends after it.
    bool repairAfterUpdate();
    void finishInterrupted() const;
    void closeDatabases();

    StartupUi& ui_;
    StartupOptions options_;
    std::filesystem::path vuzIni_;
    std::optional<LocalTime> executableTime_;
    std::unique_ptr<db::Container> system_;
    std::unique_ptr<db::Container> branch_;
};

}  // namespace pelt::shell
