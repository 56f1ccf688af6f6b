// Start-up over an installation of 1,000 organisations: up to the login window, and on through the
// current organisation's settings (the organisation of the last folder) to the event loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/ini_file.h"
#include "schema/report_schema.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/startup/program_stamp.h"
#include "shell/startup/startup.h"
#include "support/temp_dir.h"

namespace {

namespace stdfs = std::filesystem;
using namespace pelt;

constexpr int kBranches = 10;
constexpr int kLeavesPerBranch = 99;  // with the root: 1,000 organisations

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
        if (chooses_.empty()) return false;
        shell::appState().CURRENT_ORG = chooses_;
        return true;
    }
    void installShutdownHandler() override {}

private:
    std::string chooses_;
};

struct TreeInstallation {
    test::TempDir dir;
    std::string lastOrg;

    TreeInstallation() {
        const auto data = dir / "data";
        const auto program = dir / "prog";
        stdfs::create_directories(program / "help");
        test::writeBytes(program / "help" / "index.html", "<html></html>");
        test::writeBytes(program / "pelt", "program");
        test::writeBytes(dir / "vuz.ini", "DB_R_PATH=" + (data / "").string() +
                                              "\r\nPROJ_PATH=" + (program / "").string() + "\r\n");
        schema::db_regeneration_sys(data / shell::kSystemFolder);
        schema::db_regeneration(data / shell::kReportFolder);
        const std::string stamp = shell::stampText(*shell::lastChangeTime(program / "pelt"));
        text::WriteFileIni(data / shell::kStampFile, "CONF", "dataexe", stamp);

        db::Container system(shell::systemDatabaseOf(data));
        db::Table org(system, schema::org());
        db::Table hierarchy(system, schema::hierarchy());
        db::Table settings(system, schema::settings());
        db::Transaction transaction(system);
        const auto add = [&](const std::string& parent, const std::string& folder) {
            const auto recno = org.insert(db::FieldValues{{"napos", "Організація " + folder}});
            std::string key(org.get(recno)->operator[]("pkey").text());
            hierarchy.insert(db::FieldValues{{"p_parent", parent}, {"p_child", key}});
            settings.insert(db::FieldValues{
                {"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", folder}, {"c_type", "C"}});
            settings.insert(
                db::FieldValues{{"p_child", key}, {"c_name", "DB_R_PATH"}, {"c_val", ""}, {"c_type", "C"}});
            for (const auto name : shell::kSettingGlobals)
                if (name != "DB_R_PATH")
                    settings.insert(db::FieldValues{
                        {"p_child", key}, {"c_name", std::string(name)}, {"c_val", "1"}, {"c_type", "N"}});
            return key;
        };
        const auto root = add("", "");
        for (int b = 0; b < kBranches; ++b) {
            const auto branch = add(root, "b" + std::to_string(b));
            for (int l = 0; l < kLeavesPerBranch - 1; ++l) lastOrg = add(branch, "l" + std::to_string(l));
        }
        transaction.commit();
    }

    shell::StartupEnd run(const std::string& chooses) {
        BenchUi ui(chooses);
        shell::Startup startup(ui, {.startFolder = dir.path(), .executable = dir / "prog" / "pelt", .repair = {}});
        return startup.run();
    }
};

TreeInstallation& installation() {
    static TreeInstallation tree;
    return tree;
}

void BM_StartupToLogin(benchmark::State& state) {
    auto& tree = installation();
    for (auto _ : state) benchmark::DoNotOptimize(tree.run(""));
}
BENCHMARK(BM_StartupToLogin)->Unit(benchmark::kMillisecond);

void BM_StartupToEventLoop(benchmark::State& state) {
    auto& tree = installation();
    for (auto _ : state) {
        if (tree.run(tree.lastOrg) != shell::StartupEnd::EventLoop)
            state.SkipWithError("start-up did not reach the event loop");
    }
}
BENCHMARK(BM_StartupToEventLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
