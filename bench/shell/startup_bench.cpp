// Start-up over an installation of N organisations (the argument): up to the login window with its
// list built, and on through the login and the current organisation's settings (the organisation
// listed last) to the event loop. The baseline reads the tables each needs once through the table
// layer: org and hierarchy for the login window, settings too for the event loop; "ratio" is
// start-up's time over the baseline's.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <span>
#include <string>

#include "bench/support/baseline_ratio.h"
#include "bench/support/org_installation.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/org/org_choice.h"
#include "shell/startup/startup.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;

// The login window as the program opens it: the list read from the system database, then OK on the
// organisation to choose; without one, the window is cancelled.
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
        benchmark::DoNotOptimize(list.rows().data());
        if (chooses_.empty()) return false;
        list.selectKey(chooses_);
        return shell::login_ok(system, shell::LoginMode::StartUp, list, {}) == shell::LoginResult::Chosen;
    }
    void installShutdownHandler() override {}

private:
    std::string chooses_;
};

shell::StartupEnd runStartup(const bench::OrgInstallation& installation, const std::string& chooses) {
    BenchUi ui(chooses);
    shell::Startup startup(
        ui, {.startFolder = installation.start(), .executable = installation.executable(), .repair = {}});
    return startup.run();
}

// Built once per size; the first start-up, which brings the stored folders up to date, runs here.
const bench::OrgInstallation& installation(int organisations) {
    static std::map<int, std::unique_ptr<bench::OrgInstallation>> built;
    auto& slot = built[organisations];
    if (!slot) {
        slot = std::make_unique<bench::OrgInstallation>(organisations);
        runStartup(*slot, slot->lastOrg());
    }
    return *slot;
}

struct TableRead {
    const char* table;
    const char* field;
};
// What the login window reads, and what the login adds.
constexpr TableRead kLoginTables[] = {{"org", "napos"}, {"hierarchy", "p_child"}};
constexpr TableRead kEventLoopTables[] = {{"org", "napos"}, {"hierarchy", "p_child"}, {"settings", "c_val"}};

void readTables(const bench::OrgInstallation& installation, std::span<const TableRead> tables) {
    db::Container system(installation.systemDatabase(), db::OpenMode::ReadOnly);
    std::size_t bytes = 0;
    for (const auto& [name, field] : tables) {
        const auto table = db::Table::stored(system, name);
        auto cursor = table.select({.withDeleted = true});
        while (cursor.next()) bytes += cursor.record()[field].text().size();
    }
    benchmark::DoNotOptimize(bytes);
}

void BM_StartupToLogin(benchmark::State& state) {
    const auto& tree = installation(static_cast<int>(state.range(0)));
    bench::timeAgainstBaseline(
        state,
        [&] {
            if (runStartup(tree, "") != shell::StartupEnd::ProgramEnds)
                state.SkipWithError("start-up went past the login window");
        },
        [&] { readTables(tree, kLoginTables); });
}
BENCHMARK(BM_StartupToLogin)->ArgName("orgs")->Arg(1000)->Arg(10000)->Apply(pelt::bench::manualMilliseconds);

void BM_StartupToEventLoop(benchmark::State& state) {
    const auto& tree = installation(static_cast<int>(state.range(0)));
    bench::timeAgainstBaseline(
        state,
        [&] {
            if (runStartup(tree, tree.lastOrg()) != shell::StartupEnd::EventLoop)
                state.SkipWithError("start-up did not reach the event loop");
        },
        [&] { readTables(tree, kEventLoopTables); });
}
BENCHMARK(BM_StartupToEventLoop)
    ->ArgName("orgs")
    ->Arg(1000)
    ->Arg(10000)
    ->Apply(pelt::bench::manualMilliseconds);

}  // namespace

BENCHMARK_MAIN();
