// Starts after a program update whose structure repair cannot repair one organisation: each start goes
// on into the program, the update stays due, the tree is archived once, and the start after the database
// was mended finishes the repair.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/db/schema_sync.h"
#include "platform/text/ini_file.h"
#include "repair_fixture.h"
#include "schema/repair/structure_run.h"
#include "shell/startup/fake_startup_ui.h"
#include "shell/startup/program_stamp.h"
#include "shell/startup/startup.h"

namespace pelt::schema::repair {
namespace {

namespace stdfs = std::filesystem;
using namespace db::fields;

const db::TableDecl kObsolete{.name = "old_book", .fields = {C("kod", 4)}};

struct DamagedChild : test::RepairFixture {
    stdfs::path start = dir / "demo";
    std::vector<stdfs::path> orgs = folders();

    DamagedChild() {
        // The program was updated since the last start.
        test::writeBytes(program / "pelt", "program");
        text::WriteFileIni(root / shell::kStampFile, "CONF", "dataexe", "01/01/15 00:00");
        for (const auto& folder : {orgs[1], orgs[2]}) {
            db::Container report(shell::reportDatabaseOf(folder));
            db::ensureTable(report, kObsolete);
        }
    }

    shell::StartupEnd startProgram() {
        test::FakeStartupUi ui;
        shell::Startup startup(
            ui, {.startFolder = start, .executable = program / "pelt", .repair = startupRepair({})});
        return startup.run();
    }
    bool hasObsolete(const stdfs::path& folder) const {
        db::Container report(shell::reportDatabaseOf(folder), db::OpenMode::ReadOnly);
        return report.hasTable(kObsolete.name);
    }
    std::size_t archives() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            backups(), [](const stdfs::path& file) { return file.extension() == ".001"; }));
    }
    std::string dataexe() const {
        return text::ReadFileIni(root / shell::kStampFile, "CONF", "dataexe").value_or("");
    }
};

TEST_F(DamagedChild, EachStartGoesOnUntilTheMendedDatabaseIsRepaired) {
    const auto damaged = shell::reportDatabaseOf(orgs[1]);
    const auto good = test::readBytes(damaged);
    test::writeBytes(damaged, std::string(4096, 'x'));

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        messages->shown.clear();
        EXPECT_EQ(startProgram(), shell::StartupEnd::EventLoop);
        EXPECT_EQ(archives(), 1u);
        EXPECT_EQ(dataexe(), "01/01/15 00:00");
        // The healthy organisations were repaired; the damaged one is named, with what to do.
        EXPECT_FALSE(hasObsolete(orgs[2]));
        const auto& last = messages->shown.back();
        EXPECT_EQ(last.icon, shell::MessageIcon::Exclamation);
        EXPECT_NE(last.text.find(orgs[1].string()), std::string::npos) << last.text;
        EXPECT_NE(last.text.find("наступного запуску"), std::string::npos) << last.text;
        EXPECT_EQ(test::readBytes(damaged), std::string(4096, 'x'));
    }

    test::writeBytes(damaged, good);
    messages->shown.clear();
    EXPECT_EQ(startProgram(), shell::StartupEnd::ProgramEnds);
    EXPECT_FALSE(hasObsolete(orgs[1]));
    EXPECT_EQ(archives(), 1u);
    EXPECT_NE(dataexe(), "01/01/15 00:00");
    EXPECT_EQ(text::ReadFileIni(start / "vuz.ini", "CONF", "is_update"), "0");
    for (const auto& shown : messages->shown)
        EXPECT_NE(shown.icon, shell::MessageIcon::Exclamation) << shown.text;
    // The next update archives afresh.
    EXPECT_TRUE(text::ReadFileIni(start / "vuz.ini", "CONF", "repair_archive").value_or("").empty());
}

}  // namespace
}  // namespace pelt::schema::repair
