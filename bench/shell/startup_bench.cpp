// Start-up over an installation of N organisations: the whole real program against the lean Qt
// program (bench_startup_lean), both started the same way with QT_QPA_PLATFORM=offscreen and the probe
// preloaded, which ends each once its login window is shown and painted ("login"), or, after OK on the
// organisation listed last and that organisation's settings read, where the event loop would start
// ("loop"). "ratio" is ours over the baseline's.
//
//   bench_startup [--orgs=N] [benchmark flags]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/baseline_ratio.h"
#include "bench/support/org_installation.h"
#include "bench/support/size_flag.h"
#include "platform/db/container.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/org/org_choice.h"
#include "shell/startup/startup.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;

// The login window as the program opens it: the list read from the system database, then OK on the
// organisation to choose.
class BenchUi : public shell::StartupUi {
public:
    explicit BenchUi(std::string chooses) : chooses_(std::move(chooses)) {}
    void showMainWindow() override {}
    void bindHelp(const std::optional<stdfs::path>&) override {}
    void openWaitWindow() override {}
    void buildScreen(const shell::ScreenDecoration&) override {}
    void showToolBars() override {}
    void runMenu(bool) override {}
    bool openLogin() override {
        db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase);
        auto list = shell::openLoginList(system, shell::LoginMode::StartUp);
        list.selectKey(chooses_);
        return shell::login_ok(system, shell::LoginMode::StartUp, list, {}) == shell::LoginResult::Chosen;
    }
    void installShutdownHandler() override {}

private:
    std::string chooses_;
};

// Built once per size; the first start-up, which brings the stored folders up to date, runs here in
// this process.
const bench::OrgInstallation& installation(int organisations) {
    static std::map<int, std::unique_ptr<bench::OrgInstallation>> built;
    auto& slot = built[organisations];
    if (!slot) {
        slot = std::make_unique<bench::OrgInstallation>(organisations, PELT_PROGRAM);
        BenchUi ui(slot->lastOrg());
        shell::Startup startup(
            ui, {.startFolder = slot->start(), .executable = slot->executable(), .repair = {}});
        if (startup.run() != shell::StartupEnd::EventLoop)
            throw std::runtime_error("the first start-up did not reach the event loop");
    }
    return *slot;
}

int gOrganisations = 1000;

// Where the probe ended the program and how many organisations its login window listed; the point
// is empty when the program ended otherwise.
struct ProcessRun {
    std::string point;
    std::size_t listed = 0;
};

// `program` started in the installation's folder, ended by the probe at `end` ("login" or "loop"),
// choosing `chooses` in the login window on the way to the event loop.
ProcessRun runProgram(const char* program, const bench::OrgInstallation& installation, const std::string& end,
                      const std::string& chooses) {
    constexpr int kReached = 42;
    const auto report = installation.start() / "probe.out";
    std::filesystem::remove(report);
    // The environment is made before the fork: the child only changes folder and runs the program.
    std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen", "LD_PRELOAD=" PELT_STARTUP_PROBE,
                                         "PELT_PROBE_END=" + end, "PELT_PROBE_CHOOSE=" + chooses,
                                         "PELT_PROBE_OUT=" + report.string()};
    std::vector<char*> environment;
    for (auto& setting : settings) environment.push_back(setting.data());
    for (char** inherited = environ; *inherited != nullptr; ++inherited)
        if (!std::string_view(*inherited).starts_with("LD_PRELOAD=")) environment.push_back(*inherited);
    environment.push_back(nullptr);
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    const auto log = installation.start() / "program.log";
    const pid_t child = fork();
    if (child == 0) {
        // What the program says goes to its log, read when a run fails.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0 && dup2(out, STDOUT_FILENO) >= 0 && dup2(out, STDERR_FILENO) >= 0 &&
            chdir(installation.start().c_str()) == 0)
            execve(program, arguments, environment.data());
        _exit(1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != kReached) {
        std::cerr << "the program ended elsewhere:\n" << std::ifstream(log).rdbuf();
        return {};
    }
    ProcessRun run;
    std::ifstream(report) >> run.point >> run.listed;
    return run;
}

// The whole program up to `end` against the lean program; both login windows must list the same
// organisations.
void timeProgram(benchmark::State& state, const std::string& end, const std::string& chooses) {
    const auto& tree = installation(gOrganisations);
    ProcessRun ours, lean;
    bench::timeAgainstBaseline(
        state, [&] { ours = runProgram(PELT_PROGRAM, tree, end, chooses); },
        [&] { lean = runProgram(PELT_STARTUP_LEAN, tree, end, chooses); });
    if (ours.point != end || lean.point != end) state.SkipWithError("a program ended elsewhere");
    if (ours.listed != lean.listed) state.SkipWithError("the login windows listed other organisations");
}

void BM_ProgramToLogin(benchmark::State& state) { timeProgram(state, "login", ""); }

void BM_ProgramToEventLoop(benchmark::State& state) {
    timeProgram(state, "loop", installation(gOrganisations).lastOrg());
}

}  // namespace

int main(int argc, char** argv) {
    bench::takeSize(argc, argv, "orgs", gOrganisations);
    const std::string size = "/orgs:" + std::to_string(gOrganisations);
    for (auto* b :
         {benchmark::RegisterBenchmark(("ProgramToLogin" + size).c_str(), BM_ProgramToLogin),
          benchmark::RegisterBenchmark(("ProgramToEventLoop" + size).c_str(), BM_ProgramToEventLoop)})
        b->Apply(bench::manualMilliseconds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
