#include "schema/repair/structure_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <sqlite3.h>

#include "platform/db/raw_sql.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/fs/archiver.h"
#include "platform/text/ini_file.h"
#include "repair_fixture.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"

namespace pelt::schema::repair {
namespace {

namespace stdfs = std::filesystem;
using namespace db::fields;

const db::TableDecl kObsolete{.name = "old_book", .fields = {C("kod", 4), N("suma", 12, 2)}};

struct OldStructures : test::RepairFixture {
    std::vector<stdfs::path> orgs = folders();
    std::string missing;   // a table removed from the first organisation
    db::TableDecl shrunk;  // a table left with its first field only in the second organisation

    OldStructures() {
        // Declared tables that the template and the organisations have; the shrunk one is no reference
        // book that the imports refill.
        db::Container templ(program / kTemplateFolder / "my" / shell::kReportDatabase,
                            db::OpenMode::ReadOnly);
        for (const auto& decl : reportSchema().tables()) {
            if (!templ.hasTable(decl.name) || !hasTable(orgs[0], decl.name)) continue;
            if (shrunk.name.empty() && decl.fields.size() >= 2 &&
                db::Table::stored(templ, decl.name).count() == 0)
                shrunk = decl;
            else
                missing = decl.name;
        }
        {
            db::Container report(shell::reportDatabaseOf(orgs[0]));
            report.dropTable(missing);
        }
        {
            db::Container report(shell::reportDatabaseOf(orgs[1]));
            report.dropTable(shrunk.name);
            db::TableDecl first{.name = shrunk.name, .fields = {shrunk.fields.front()}};
            db::ensureTable(report, first);
            db::Table(report, first).insert(db::Record(db::Table(report, first).blank()));
        }
        db::Container report(shell::reportDatabaseOf(orgs[2]));
        db::ensureTable(report, kObsolete);
        db::Table(report, kObsolete).insert(db::FieldValues{{"kod", "A1"}, {"suma", 5}});
    }
    bool hasTable(const stdfs::path& folder, const std::string& name) const {
        db::Container report(shell::reportDatabaseOf(folder), db::OpenMode::ReadOnly);
        return report.hasTable(name);
    }
    std::vector<std::string> tablesOf(const stdfs::path& folder) const {
        db::Container report(shell::reportDatabaseOf(folder), db::OpenMode::ReadOnly);
        return report.tables();
    }
};

TEST_F(OldStructures, UnattendedRunBringsTheWholeTreeToTheTemplateAfterACheckedBackup) {
    messages->answers = {false};  // no reports of the previous period
    std::vector<std::string> progress;
    EXPECT_TRUE(startupRepair({.progress = [&](std::string_view name) { progress.emplace_back(name); }})(
        {.folder = root / "", .branch = false}));

    EXPECT_FALSE(
        asked("Для исправления структур БД программа должна закрыть все окна и завершить работу. "
              "Продолжить?"));
    EXPECT_TRUE(asked("Чи були створені звіти за попередній період?"));
    EXPECT_EQ(progress.size(), orgs.size());
    // The template imports of the run find every table they fill.
    for (const auto& shown : messages->shown) {
        EXPECT_NE(shown.icon, shell::MessageIcon::Exclamation) << shown.text;
        EXPECT_NE(shown.icon, shell::MessageIcon::Stop) << shown.text;
    }

    db::Container templ(program / kTemplateFolder / "my" / shell::kReportDatabase, db::OpenMode::ReadOnly);
    for (const auto& folder : orgs)
        for (const auto& table : tablesOf(folder))
            EXPECT_TRUE(templ.hasTable(table)) << folder << " " << table;
    EXPECT_FALSE(hasTable(orgs[2], kObsolete.name));
    {
        db::Container report(shell::reportDatabaseOf(orgs[1]), db::OpenMode::ReadOnly);
        const auto table = db::Table::stored(report, shrunk.name);
        EXPECT_EQ(table.count(), 1);
        EXPECT_EQ(table.decl().fields.size(), shrunk.fields.size());
    }
    EXPECT_TRUE(hasTable(orgs[0], missing));

    // The backup was made before the drop and holds the obsolete table with its row.
    const auto files = backups();
    ASSERT_FALSE(files.empty());
    const auto first = *std::ranges::min_element(files);
    ASSERT_EQ(first.extension(), ".001");
    const auto restored = dir / "restored";
    fs::Archiver::extract(first, restored);
    const auto relative = orgs[2].lexically_relative(root);
    db::Container archived(shell::reportDatabaseOf(restored / relative), db::OpenMode::ReadOnly);
    EXPECT_EQ(db::Table::stored(archived, kObsolete.name).count(), 1);
    EXPECT_EQ(text::ReadFileIni(shell::appState().lcfileini, "CONF", "is_update"), "0");
}

struct OwnRows : test::RepairFixture {};

TEST_F(OwnRows, UnattendedRunKeepsTheOrganisationsOwnCodesRulesAndRuleEditorBooks) {
    const auto orgs = folders();
    for (const auto& folder : orgs) {
        db::Container report(shell::reportDatabaseOf(folder));
        db::Table::stored(report, "kpk")
            .insert(db::FieldValues{{"kpk", 7777777}, {"ckpk", "Власна програма"}});
        for (const char* rules : {"is_err_month", "is_err_year"})
            db::Table::stored(report, rules)
                .insert(db::FieldValues{{"expr1", "[form2;f;10]"}, {"expr2", "1"}});
        db::Table::stored(report, "s1").insert(db::FieldValues{{"pkey", "_OWNFORM01"}, {"cname", "form2"}});
        db::Table::stored(report, "s2").insert(db::FieldValues{{"pkey", "_OWNFORM01"}, {"col", "f"}});
    }
    startupRepair({})({.folder = root / "", .branch = false});
    for (const auto& folder : orgs) {
        SCOPED_TRACE(folder);
        db::Container report(shell::reportDatabaseOf(folder), db::OpenMode::ReadOnly);
        EXPECT_EQ(db::Table::stored(report, "kpk").count({.where = "kpk = 7777777"}), 1);
        EXPECT_GT(db::Table::stored(report, "kpk").count(), 1);  // with the template's codes
        for (const char* rules : {"is_err_month", "is_err_year"})
            EXPECT_EQ(db::Table::stored(report, rules).count({.where = "expr1 = '[form2;f;10]'"}), 1)
                << rules;
        EXPECT_EQ(db::Table::stored(report, "s1").count({.where = "pkey = '_OWNFORM01'"}), 1);
        EXPECT_EQ(db::Table::stored(report, "s2").count({.where = "col = 'f'"}), 1);
    }
}

// A trigger planted in an organisation's file does not run while the repair writes, and is dropped.
TEST_F(OwnRows, APlantedTriggerNeitherRunsNorStays) {
    const auto orgs = folders();
    const auto file = shell::reportDatabaseOf(orgs[0]);
    {
        db::Container report(file);
        db::Table::stored(report, "kpk")
            .insert(db::FieldValues{{"kpk", 7777777}, {"ckpk", "Власна програма"}});
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(raw,
                     "CREATE TRIGGER wipe AFTER INSERT ON kpk BEGIN DELETE FROM kpk WHERE kpk = 7777777; END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(raw);
    startupRepair({})({.folder = root / "", .branch = false});
    db::Container report(file, db::OpenMode::ReadOnly);
    EXPECT_EQ(db::Table::stored(report, "kpk").count({.where = "kpk = 7777777"}), 1);
    EXPECT_EQ(db::testing::rawValue(report, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"),
              "0");
    EXPECT_TRUE(std::ranges::any_of(messages->shown, [](const auto& shown) {
        return shown.text.find(
                   "видалено тригери та подання, яких програма не оголошує:\nkazna.db: trigger wipe") !=
               std::string::npos;
    }));
}

TEST_F(OldStructures, AFailedBackupDropsNothingAndLeavesTheUpdateDue) {
    test::writeBytes(program / "db_deleted", "not a folder");
    startupRepair({})({.folder = root, .branch = false});

    EXPECT_TRUE(hasTable(orgs[2], kObsolete.name));
    EXPECT_FALSE(hasTable(orgs[0], missing));
    EXPECT_EQ(text::ReadFileIni(shell::appState().lcfileini, "CONF", "is_update"), "1");
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->shown.back().icon, shell::MessageIcon::Stop);
}

TEST_F(OldStructures, AFailedStepIsNoSuccessWhileAnUnsafeFolderIsOnlyLeftOut) {
    {
        db::Container system(shell::systemDatabaseOf(root));
        db::Table org(system, schema::org());
        const std::string key(
            org.get(org.insert(db::FieldValues{{"napos", "Чужа"}}))->operator[]("pkey").text());
        db::Table(system, schema::hierarchy())
            .insert(db::FieldValues{{"p_parent", shell::appState().THIS_ORG}, {"p_child", key}});
        db::Table(system, schema::settings())
            .insert(db::FieldValues{{"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", "../outside"}});
    }
    messages->answers = {false};
    EXPECT_TRUE(startupRepair({})({.folder = root / "", .branch = false}));
    EXPECT_TRUE(hasTable(orgs[0], missing));
    const auto refused = std::ranges::find_if(
        messages->shown, [](const auto& shown) { return shown.text.find("Чужа") != std::string::npos; });
    ASSERT_NE(refused, messages->shown.end());
    EXPECT_EQ(refused->icon, shell::MessageIcon::Exclamation);

    // Reports of the previous period: the realignment of every report folder fails.
    messages->answers = {true};
    int realigned = 0;
    const auto failing = [&](const stdfs::path&) {
        ++realigned;
        throw std::runtime_error("realign failed");
    };
    EXPECT_FALSE(startupRepair({.realign = failing})({.folder = root / "", .branch = false}));
    EXPECT_EQ(realigned, static_cast<int>(orgs.size()));
    messages->answers = {true};
    EXPECT_EQ(updatestru(true, {.realign = failing}), RepairOutcome::Failed);
}

TEST_F(OldStructures, InteractiveRunAnsweredNoChangesNothing) {
    bool closed = false;
    EXPECT_EQ(updatestru(false, {.closeWindows = [&] { closed = true; }}), RepairOutcome::Declined);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(backups().empty());
    EXPECT_TRUE(hasTable(orgs[2], kObsolete.name));
}

TEST_F(OldStructures, CurrentOrganisationOnlyLeavesTheOthers) {
    auto& state = shell::appState();
    state.DB_R_PATH = orgs[2];
    // Continue, not all organisations, no previous period, no imports.
    messages->answers = {true, false, false, false};
    std::vector<stdfs::path> realigned;
    EXPECT_EQ(updatestru(false, {.realign = [&](const stdfs::path& f) { realigned.push_back(f); }}),
              RepairOutcome::Done);

    EXPECT_TRUE(asked("Импортировать все справочники для этой организации?"));
    EXPECT_FALSE(hasTable(orgs[2], kObsolete.name));
    EXPECT_FALSE(hasTable(orgs[0], missing));
    EXPECT_TRUE(realigned.empty());
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_EQ(fs::Archiver::list(backups().front()).empty(), false);
}

TEST_F(OldStructures, BranchRunGivesEveryOrganisationABranchDatabaseAndDropsNothing) {
    stdfs::remove_all(orgs[3] / shell::kBranchFolder);
    startupRepair({})({.folder = root / "", .branch = true});

    // No branch table is declared yet: the branch books are passed over without a message.
    for (const auto& shown : messages->shown) {
        EXPECT_NE(shown.icon, shell::MessageIcon::Exclamation) << shown.text;
        EXPECT_NE(shown.icon, shell::MessageIcon::Stop) << shown.text;
    }
    for (const auto& folder : orgs) EXPECT_TRUE(stdfs::exists(shell::branchDatabaseOf(folder))) << folder;
    EXPECT_TRUE(hasTable(orgs[2], kObsolete.name));
    EXPECT_FALSE(asked("Чи були створені звіти за попередній період?"));
    EXPECT_FALSE(backups().empty());
}

TEST(CleanDb, KeepsTemplateNamesInAnyCaseAndDropsNothingWithoutATemplate) {
    test::TempDir dir;
    stdfs::create_directories(dir / "my");
    {
        db::Container report(dir / "my" / shell::kReportDatabase, db::OpenMode::Create);
        for (const char* name : {"Balance", "old_a", "old_b"})
            db::ensureTable(report, {.name = name, .fields = {C("kod", 4)}});
    }
    EXPECT_TRUE(clean_db(dir / "my", {}).empty());
    EXPECT_EQ(clean_db(dir / "my", {" BALANCE ", "zachto"}), (std::vector<std::string>{"old_a", "old_b"}));
    db::Container report(dir / "my" / shell::kReportDatabase, db::OpenMode::ReadOnly);
    EXPECT_EQ(report.tables(), std::vector<std::string>{"Balance"});
}

}  // namespace
}  // namespace pelt::schema::repair
