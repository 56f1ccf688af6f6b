// Two copies of the program on one installation print the same report at the same moment: each writes its
// data table and fills the installed template in a work folder of its own, keeps its own document in the
// user's documents folder under a name of its own with the period, opens it from there, and leaves no
// work folder behind when it ends; both documents are still there afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/kept_document.h"
#include "app/lotrix_library.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/fs/work_folder.h"
#include "reports/payroll/execution/execution_tables.h"
#include "reports/payroll/execution/inf_kekv.h"
#include "reports/payroll/execution/inf_print.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace {

using namespace pelt;
namespace execution = reports::payroll::execution;

// Stands in for the desktop's opener: records the path it was given.
constexpr std::string_view kOpener = "#!/bin/sh\necho \"$1\" >> \"$RECORD/opened\"\n";

struct Copy {
    const char* name;
    const char* amount;
};

// One copy of the program: its own report database with one row, printed through the installed template.
// The data table is written before `ready` is said; the template runs after `go` is closed.
int printOnce(const Copy& copy, int ready, int go) {
    int argc = 1;
    char arg0[] = "pelt";
    char* argv[] = {arg0, nullptr};
    QCoreApplication app(argc, argv);
    test::ScopedMessages messages;
    const test::TempDir own;
    db::Container reports(own / "kazna.db", db::OpenMode::Create);
    db::ensureTable(reports, execution::infKekvTable());
    db::Table inf(reports, execution::infKekvTable());
    const execution::InfPeriod q1{{2026, 1, 1}, {2026, 3, 31}};
    const std::int64_t row = execution::addRow(inf, q1);
    inf.update(row, {{"cname", copy.name}, {"n1", *db::Decimal::parse(copy.amount)}});
    execution::printInf(fs::workFolder(), inf, q1, {"Петренко", "Коваль", "Ректор", "Бухгалтер"},
                        [&](const std::filesystem::path& templ) {
                            char c = 1;
                            (void)!write(ready, &c, 1);
                            (void)!read(go, &c, 1);
                            app::runReportTemplate(templ, app::documentPeriod(q1.start, q1.end));
                        });
    QElapsedTimer waited;
    waited.start();
    while (!app.findChildren<QProcess*>().isEmpty() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return messages->shown.empty() ? 0 : 2;
}

// The texts of the cells of a spreadsheet document.
std::vector<std::string> cellTexts(const std::string& sheet) {
    static const std::regex data(R"(<Data[^>]*>([^<]*)</Data>)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), data); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
    }
    return out;
}

TEST(TwoCopiesPrint, EachCopyKeepsItsOwnDocumentAndRemovesItsWorkFolderAtTheEnd) {
    const test::TempDir runtime;
    const test::TempDir record;
    const test::TempDir home;
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home / "Документи").c_str(), 1);
    const std::filesystem::path kept = home / "Документи" / "Pelt";
    std::filesystem::create_directories(record / "bin");
    test::writeBytes(record / "bin" / "xdg-open", kOpener);
    std::filesystem::permissions(record / "bin" / "xdg-open", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (record / "bin").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    setenv("RECORD", record.path().c_str(), 1);

    const Copy copies[] = {{"Факультет економіки", "1000.00"}, {"Бібліотека", "2500.00"}};
    std::vector<pid_t> pids;
    std::vector<int> readyEnds, goEnds;
    for (const Copy& copy : copies) {
        int ready[2], go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            int code = 3;
            try {
                code = printOnce(copy, ready[1], go[0]);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
            }
            std::exit(code);
        }
        close(ready[1]);
        close(go[0]);
        pids.push_back(pid);
        readyEnds.push_back(ready[0]);
        goEnds.push_back(go[1]);
    }
    // Both data tables are written before either copy fills its template.
    for (const int end : readyEnds) {
        char c = 0;
        EXPECT_EQ(read(end, &c, 1), 1);
        close(end);
    }
    for (const int end : goEnds) close(end);
    for (const pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    setenv("PATH", path.c_str(), 1);
    unsetenv("RECORD");

    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");

    // Each copy opened its own document in the documents folder, the period in both names.
    std::vector<std::string> opened = lines(test::readBytes(record / "opened"));
    std::ranges::sort(opened);
    EXPECT_EQ(opened, (std::vector<std::string>{(kept / "inf_kekv_2026-01-01_2026-03-31.xml").string(),
                                                (kept / "inf_kekv_2026-01-01_2026-03-31_2.xml").string()}));
    // Their work folders went when they ended; the documents stay.
    EXPECT_TRUE(std::filesystem::is_empty(runtime.path()));

    // The two documents differ in each copy's own row and in nothing else.
    std::vector<std::vector<std::string>> documents;
    for (const std::string& file : opened) documents.push_back(cellTexts(test::readBytes(file)));
    ASSERT_EQ(documents.size(), 2U);
    const auto holds = [](const std::vector<std::string>& cells, const std::string& text) {
        return std::ranges::find(cells, text) != cells.end();
    };
    if (!holds(documents[0], copies[0].name)) std::swap(documents[0], documents[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(holds(documents[i], copies[i].name)) << i;
        EXPECT_TRUE(holds(documents[i], copies[i].amount)) << i;
        EXPECT_FALSE(holds(documents[i], copies[1 - i].name)) << i;
        EXPECT_FALSE(holds(documents[i], copies[1 - i].amount)) << i;
    }
    std::vector<std::string> second = documents[1];
    std::ranges::replace(second, std::string(copies[1].name), std::string(copies[0].name));
    std::ranges::replace(second, std::string(copies[1].amount), std::string(copies[0].amount));
    EXPECT_EQ(second, documents[0]);
}

}  // namespace
