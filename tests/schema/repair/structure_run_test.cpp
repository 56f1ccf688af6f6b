/*
 * Runs the structure repair over demo organisations whose databases were spoilt in known ways, and
 * checks files, messages and settings afterwards. Most tests go through startupRepair, which
 * returns a callable that does the unattended run and reports done or a failure text; updatestru
 * is called directly for the interactive questions and for its outcome. The fixtures plant old
 * structures or users' own rows, a run follows, and the databases are then opened again to compare
 * them with the template. The last test calls clean_db alone, without an installation.
 */
#include "schema/repair/structure_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <set>
#include <stdexcept>

#include <sqlite3.h>

#include "platform/db/raw_sql.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/fs/archiver.h"
#include "platform/text/ini_file.h"
#include "repair_fixture.h"
#include "schema/imports/import_members.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"

namespace pelt::schema::repair {
namespace {

namespace stdfs = std::filesystem;
using namespace db::fields;

// Stands in no template, so a full run has to drop it; the tests use its presence to tell whether
// a database was cleaned.
const db::TableDecl kObsolete{.name = "old_book", .fields = {C("kod", 4), N("suma", 12, 2)}};

// Gives three organisations one defect each: the first lacks a table, the second has a table cut
// to one field, the third has a table too many. A test can thus tell from a single database which
// part of the repair reached it.
struct OldStructures : test::RepairFixture {
    std::vector<stdfs::path> orgs = folders();
    std::string missing;   // a table removed from the first organisation
    db::TableDecl shrunk;  // a table left with its first field only in the second organisation

    OldStructures() {
        // Declared tables that the template and the organisations have; the shrunk one is no reference
        // book that the imports refill.
        db::Container templ(program / kTemplateFolder / "my" / shell::kReportDatabase,
                            db::OpenMode::ReadOnly);
        // shrunk becomes the first table with two or more fields and no rows in the template.
        // Every other table that passes the check overwrites missing, so the last of them is the
        // one removed; the two are always different tables.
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
            // One blank row, so that the test can see that adding the lost fields keeps the rows.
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
    // The answers are set before the run because the unattended repair still asks about the
    // previous period.
    messages->answers = {false};  // no reports of the previous period
    std::vector<std::string> progress;
    EXPECT_TRUE(startupRepair({.progress = [&](std::string_view name) { progress.emplace_back(name); }})(
                    {.folder = root / "", .branch = false})
                    .done);

    // An unattended run must not ask for leave to close the windows; only the interactive one
    // does.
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
    // Looks in one direction only: no table is left that the template lacks. That absent tables
    // were added is checked through missing below.
    for (const auto& folder : orgs)
        for (const auto& table : tablesOf(folder))
            EXPECT_TRUE(templ.hasTable(table)) << folder << " " << table;
    EXPECT_FALSE(hasTable(orgs[2], kObsolete.name));
    {
        db::Container report(shell::reportDatabaseOf(orgs[1]), db::OpenMode::ReadOnly);
        const auto table = db::Table::stored(report, shrunk.name);
        // The field count is back to the declared one and the blank row is still there, so the
        // table was extended without losing its content.
        EXPECT_EQ(table.count(), 1);
        EXPECT_EQ(table.decl().fields.size(), shrunk.fields.size());
    }
    EXPECT_TRUE(hasTable(orgs[0], missing));

    // The backup was made before the drop and holds the obsolete table with its row.
    const auto files = backups();
    ASSERT_FALSE(files.empty());
    // backups() has no fixed order, so the smallest path is taken as the first part of the
    // archive; extract() is given that part.
    const auto first = *std::ranges::min_element(files);
    ASSERT_EQ(first.extension(), ".001");
    const auto restored = dir / "restored";
    fs::Archiver::extract(first, restored);
    // The archive keeps paths relative to the data root, so the same relative path leads to the
    // organisation in the extracted copy.
    const auto relative = orgs[2].lexically_relative(root);
    db::Container archived(shell::reportDatabaseOf(restored / relative), db::OpenMode::ReadOnly);
    EXPECT_EQ(db::Table::stored(archived, kObsolete.name).count(), 1);
    EXPECT_EQ(text::ReadFileIni(shell::appState().lcfileini, "CONF", "is_update"), "0");
}

// The demo installation with its structure left whole: only the rows that the tests add differ
// from the template.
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
        // The two rows share the key _OWNFORM01, so the form and its column must both survive for
        // the pair to stay usable.
        db::Table::stored(report, "s1").insert(db::FieldValues{{"pkey", "_OWNFORM01"}, {"cname", "form2"}});
        db::Table::stored(report, "s2").insert(db::FieldValues{{"pkey", "_OWNFORM01"}, {"col", "f"}});
    }
    startupRepair({})({.folder = root / "", .branch = false});
    for (const auto& folder : orgs) {
        SCOPED_TRACE(folder);
        db::Container report(shell::reportDatabaseOf(folder), db::OpenMode::ReadOnly);
        // Exactly one: 0 would mean that the import replaced the book, 2 that it added the row
        // again.
        EXPECT_EQ(db::Table::stored(report, "kpk").count({.where = "kpk = 7777777"}), 1);
        EXPECT_GT(db::Table::stored(report, "kpk").count(), 1);  // with the template's codes
        for (const char* rules : {"is_err_month", "is_err_year"})
            EXPECT_EQ(db::Table::stored(report, rules).count({.where = "expr1 = '[form2;f;10]'"}), 1)
                << rules;
        EXPECT_EQ(db::Table::stored(report, "s1").count({.where = "pkey = '_OWNFORM01'"}), 1);
        EXPECT_EQ(db::Table::stored(report, "s2").count({.where = "col = 'f'"}), 1);
    }
}

struct TemplateBooks : test::RepairFixture {};

// Every book the template fills keeps the rows users added, and its rows of the template's identities
// take the template's values again, but for the name a user gave a line of the KEKV book; a template book
// without rows changes nothing.
TEST_F(TemplateBooks, ARepairKeepsAddedRowsAndGivesTemplateRowsTheTemplatesValues) {
    struct Book {
        const char* table;
        std::vector<std::string> identity;  // as the template's rows are told apart
        const char* edited;                 // the field a user changes in a template row
        db::FieldValues added;              // a row of the user's own
    };
    const Book books[] = {
        {"zachto", {"kekv"}, "cnamem", {{"kekv", 7777}, {"cname", "власний"}}},
        {"kpk", {"kpk"}, "ckpk", {{"kpk", 7777777}, {"ckpk", "власний"}}},
        {"bal_type", {"pkey"}, "ctype", {{"pkey", "_OWNROW001"}, {"a_p", 0}, {"ctype", "власний"}}},
        {"bal_spr",
         {"pkey"},
         "cname",
         {{"pkey", "_OWNROW001"}, {"nstr", 997}, {"p_adi_tp", 1}, {"cname", "власний"}}},
        {"f_2_tp", {"pkey"}, "cname", {{"pkey", "_OWNROW001"}, {"cname", "власний"}}},
        {"f_2_spr", {"tp", "nstr"}, "cname", {{"tp", "_F2TCOSTS"}, {"nstr", 997}, {"cname", "власний"}}},
        {"d_5_spr", {"type_id", "nstr"}, "cname", {{"type_id", 1}, {"nstr", 997}, {"cname", "власний"}}},
        // A corrected copy of a rule is the same rule: the original is not added beside it.
        {"is_err_month",
         {"pkey"},
         "expr2",
         {{"pkey", "_OWNROW001"}, {"expr1", "[form2;f;10]"}, {"desc", "власний"}}},
        {"is_err_year",
         {"pkey"},
         "expr2",
         {{"pkey", "_OWNROW001"}, {"expr1", "[form2;f;10]"}, {"desc", "власний"}}},
        {"s1", {"pkey"}, "desc", {{"pkey", "_OWNROW001"}, {"cname", "form2"}, {"desc", "власний"}}},
        {"s2", {"pkey", "col"}, "desc", {{"pkey", "_OWNROW001"}, {"col", "f"}, {"desc", "власний"}}},
        {"nds_spr", {"cnum"}, "cname", {{"cnum", "99"}, {"rozdil", 3}, {"cname", "власний"}}},
        {"ndsf_spr", {"nstr"}, "cname", {{"nstr", "99"}, {"gr", 3}, {"cname", "власний"}}},
        {"bol_spr", {"nstr"}, "cname", {{"nstr", "99"}, {"cname", "власний"}}},
        {"energo_spr", {"pkey"}, "cname", {{"pkey", "_OWNROW001"}, {"nstr", 997}, {"cname", "власний"}}},
    };
    // Copied into a vector so that the fourteen books of the same shape, told apart by nstr, can
    // be appended below.
    std::vector<Book> all(std::begin(books), std::end(books));
    for (const char* table :
         {"d_14y_spr", "d_15y_spr", "d_22y_spr", "d_26y_n_spr", "d_2y_spr", "m_2_spr", "f3_spr", "f4_spr",
          "roz1_spr", "ch1_spr", "d_5_1_spr", "dr_5_1_spr", "d_6_spr", "dr_6_spr"})
        all.push_back({table, {"nstr"}, "cname", {{"nstr", 997}, {"cname", "власний"}}});

    db::Container templ(program / kTemplateFolder / "my" / shell::kReportDatabase, db::OpenMode::ReadOnly);
    // Every book of the template with rows that an import fills is in the table above.
    std::set<std::string> covered;
    // Guards the table above: a book that gets rows in the template later fails here by name until
    // it is listed, instead of going untested.
    for (const auto& book : all) covered.insert(book.table);
    for (const auto& member : imports::members())
        for (const auto& book : member.tables)
            if (member.place == imports::Place::Report && templ.hasTable(book.name) &&
                book.name != "is_err" && db::Table::stored(templ, book.name).count() > 0) {
                EXPECT_TRUE(covered.contains(book.name)) << book.name;
            }

    // Compares all identity fields together. In f_2_spr, for example, the same nstr under another
    // tp is a different row.
    const auto identityOf = [](const db::Record& row, const Book& book) {
        std::vector<db::Value> values;
        for (const auto& field : book.identity) values.push_back(row[field]);
        return values;
    };
    const auto org = folders()[1];
    {
        db::Container report(shell::reportDatabaseOf(org));
        for (const auto& book : all) {
            auto table = db::Table::stored(report, book.table);
            const auto templateRows = db::Table::stored(templ, book.table).fetch();
            if (!templateRows.empty()) {
                // The user changed the book's row of the first template row.
                int edited = 0;
                // Marked rows are searched too, and only the first match is changed, so that one
                // known template row differs from the template before the run.
                for (const auto& row : table.fetch({.withDeleted = true}))
                    if (edited == 0 && identityOf(row, book) == identityOf(templateRows.front(), book)) {
                        table.update(row.recno(), {{book.edited, "змінено"}});
                        ++edited;
                    }
                EXPECT_EQ(edited, 1) << book.table;
            }
            // The user's row is added even where the template book is empty; there it must simply
            // remain, with nothing else beside it.
            table.insert(book.added);
        }
        auto zachto = db::Table::stored(report, "zachto");
        // The one exception to the template's values. For this book the edited field is cnamem, so
        // the name in cname can be followed separately to the end of the test.
        const auto line = zachto.fetch({.where = "kekv = 2110"});
        ASSERT_EQ(line.size(), 1u);
        zachto.update(line.front().recno(), {{"cname", "Оплата праці установи"}});
    }
    messages->answers = {false};
    ASSERT_TRUE(startupRepair({})({.folder = root / "", .branch = false}).done);

    db::Container report(shell::reportDatabaseOf(org), db::OpenMode::ReadOnly);
    for (const auto& book : all) {
        SCOPED_TRACE(book.table);
        // A multiset ignores the order of rows but counts equal values, so a template row added
        // twice shows up as a difference.
        std::multiset<std::string> expected;
        for (const auto& row : db::Table::stored(templ, book.table).fetch())
            expected.insert(row[book.edited].toString());
        // Finds which field of the added row holds the user's text, as it need not be the edited
        // one: for is_err_month the text is in desc while expr2 is edited.
        const auto named =
            std::ranges::find(book.added, db::Value("власний"), &db::FieldValues::value_type::second);
        ASSERT_NE(named, book.added.end());
        std::multiset<std::string> found;
        std::size_t own = 0;
        for (const auto& row : db::Table::stored(report, book.table).fetch()) {
            if (row[named->first] == db::Value("власний"))
                ++own;
            else
                found.insert(row[book.edited].toString());
        }
        EXPECT_EQ(own, 1u);
        // Equal sets show three things at once: the changed value was put back, no template row is
        // lost and none was doubled.
        EXPECT_EQ(found, expected);
    }
    EXPECT_EQ(db::Table::stored(report, "zachto").fetch({.where = "kekv = 2110"}).front()["cname"].text(),
              "Оплата праці установи");
}

// Every book an import fills from the template's rows, of every database, carries an identity, and a row a
// user added to it is still there after the repairs that follow an update.
TEST_F(TemplateBooks, EveryBookTheTemplateFillsKeepsAUsersRowOverTheRepairsAfterAnUpdate) {
    using imports::Place;
    const auto org = folders()[1];
    messages->answers = {false};
    // Run first so that the organisation has a branch database to open when the loop reaches books
    // of that place.
    ASSERT_TRUE(startupRepair({})({.folder = root / "", .branch = true}).done);  // the branch databases
    const auto fileOf = [&](Place place, const stdfs::path& folder) {
        return place == Place::Report   ? shell::reportDatabaseOf(folder)
               : place == Place::System ? shell::systemDatabaseOf(folder)
                                        : shell::branchDatabaseOf(folder);
    };
    struct Walked {
        Place place;
        std::string table;
        std::string marked;  // the text field that holds the user's mark
    };
    std::vector<Walked> walked;
    // Several members may fill the same book. Only its first appearance in a place is used, or the
    // user's row would be inserted twice and the final count of 1 would fail.
    std::set<std::pair<Place, std::string>> seen;
    for (const auto& member : imports::members())
        for (const auto& book : member.tables) {
            db::Container templ(fileOf(member.place, program / kTemplateFolder), db::OpenMode::ReadOnly);
            if (!templ.hasTable(book.name) || !seen.emplace(member.place, book.name).second) continue;
            auto rows = db::Table::stored(templ, book.name).fetch();
            if (rows.empty()) continue;
            SCOPED_TRACE(book.name);
            EXPECT_FALSE(book.key.fields.empty());
            // The user's row: the first template row under an identity of its own.
            db::Container target(fileOf(member.place, org));
            auto table = db::Table::stored(target, book.name);
            db::FieldValues own;
            // Takes in the former key fields as well, so that the user's row differs from the
            // template's rows under the present key and under the former one.
            std::set<std::string> identity(book.key.fields.begin(), book.key.fields.end());
            identity.insert(book.key.former.begin(), book.key.former.end());
            bool marked = false;
            for (const auto& field : table.decl().fields) {
                // Text keys get _OWNROW001, which is ten characters long; a narrower field is
                // filled with nines instead, so width 2 gives 99.
                if (identity.contains(field.name) && field.isText()) {
                    own.emplace_back(field.name,
                                     field.width >= 10 ? "_OWNROW001" : std::string(field.width, '9'));
                } else if (identity.contains(field.name)) {
                    // Numeric keys get one more than the largest in the template: 1, 2 and 5 give
                    // 6. Starting at 0 keeps the result at 1 or above.
                    double most = 0;
                    for (const auto& row : rows) most = std::max(most, std::stod(row[field.name].toString()));
                    own.emplace_back(field.name, static_cast<std::int64_t>(most) + 1);
                } else if (!marked && field.type == db::FieldType::Character && field.width >= 7) {
                    own.emplace_back(field.name, "власний");
                    walked.push_back({member.place, book.name, field.name});
                    marked = true;
                }
            }
            ASSERT_TRUE(marked) << "no text field to mark";
            table.insert(own);
        }
    // Keeps the test from passing on next to nothing if most books were skipped above as absent or
    // empty.
    EXPECT_GE(walked.size(), 20u);
    // Both kinds of run go over the same rows, the report run first and the branch run after it.
    for (const bool branch : {false, true}) {
        messages->answers = {false};
        ASSERT_TRUE(startupRepair({})({.folder = root / "", .branch = branch}).done);
    }
    for (const auto& book : walked) {
        db::Container target(fileOf(book.place, org), db::OpenMode::ReadOnly);
        EXPECT_EQ(db::Table::stored(target, book.table).count({.where = book.marked + " = 'власний'"}), 1)
            << book.table;
    }
}

// A trigger planted in an organisation's file does not run while the repair writes, and is dropped.
TEST_F(OwnRows, APlantedTriggerNeitherRunsNorStays) {
    const auto orgs = folders();
    const auto file = shell::reportDatabaseOf(orgs[0]);
    {
        // The block closes the database before the plain SQLite connection below opens the same
        // file.
        db::Container report(file);
        db::Table::stored(report, "kpk")
            .insert(db::FieldValues{{"kpk", 7777777}, {"ckpk", "Власна програма"}});
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // The trigger deletes the user's code on any insert into kpk, so a single firing during the
    // import would leave no such row and the count below would be 0.
    ASSERT_EQ(
        sqlite3_exec(raw,
                     "CREATE TRIGGER wipe AFTER INSERT ON kpk BEGIN DELETE FROM kpk WHERE kpk = 7777777; END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(raw);
    startupRepair({})({.folder = root / "", .branch = false});
    db::Container report(file, db::OpenMode::ReadOnly);
    EXPECT_EQ(db::Table::stored(report, "kpk").count({.where = "kpk = 7777777"}), 1);
    // sqlite_master lists every object in the database, so this shows that no trigger remains
    // under any name.
    EXPECT_EQ(db::testing::rawValue(report, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"),
              "0");
    // The removal is not silent: the message names the database file and the trigger.
    EXPECT_TRUE(std::ranges::any_of(messages->shown, [](const auto& shown) {
        return shown.text.find(
                   "видалено тригери та подання, яких програма не оголошує:\nkazna.db: trigger wipe") !=
               std::string::npos;
    }));
}

TEST_F(OldStructures, AFailedBackupDropsNothingAndLeavesTheUpdateDue) {
    // A plain file under the name of the backup folder makes it impossible to create the archive.
    test::writeBytes(program / "db_deleted", "not a folder");
    const auto result = startupRepair({})({.folder = root, .branch = false});

    EXPECT_TRUE(hasTable(orgs[2], kObsolete.name));
    // The missing table was not added either: without a backup the run stops before it changes any
    // structure.
    EXPECT_FALSE(hasTable(orgs[0], missing));
    // The flag stays at 1, so the update remains due.
    EXPECT_EQ(text::ReadFileIni(shell::appState().lcfileini, "CONF", "is_update"), "1");
    // Start-up tells the user what failed and what to do.
    EXPECT_FALSE(result.done);
    EXPECT_NE(result.failure.find("Архів бази не створено"), std::string::npos) << result.failure;
    EXPECT_NE(result.failure.find((program / "db_deleted").string()), std::string::npos) << result.failure;
}

TEST_F(OldStructures, AFailedStepIsNoSuccessWhileAnUnsafeFolderIsOnlyLeftOut) {
    // The folder name leads out of the data root, so the run must leave this organisation out.
    // orgs was filled before the call and does not contain it.
    addChild("Чужа", "../outside");
    messages->answers = {false};
    EXPECT_TRUE(startupRepair({})({.folder = root / "", .branch = false}).done);
    EXPECT_TRUE(hasTable(orgs[0], missing));
    const auto refused = std::ranges::find_if(
        messages->shown, [](const auto& shown) { return shown.text.find("Чужа") != std::string::npos; });
    ASSERT_NE(refused, messages->shown.end());
    EXPECT_EQ(refused->icon, shell::MessageIcon::Exclamation);

    // Reports of the previous period: the realignment of every report folder fails.
    messages->answers = {true};
    int realigned = 0;
    // Counts before it throws, so that the count shows how many folders were tried, not how many
    // succeeded.
    const auto failing = [&](const stdfs::path&) {
        ++realigned;
        throw std::runtime_error("realign failed");
    };
    EXPECT_FALSE(startupRepair({.realign = failing})({.folder = root / "", .branch = false}).done);
    // One failure does not end the loop: each organisation in the tree is tried once, and the
    // refused folder is not among them.
    EXPECT_EQ(realigned, static_cast<int>(orgs.size()));
    messages->answers = {true};
    EXPECT_EQ(updatestru(true, {.realign = failing}), RepairOutcome::Failed);
}

// Two damaged report databases, one unreadable, one spoilt in the middle so that its tables open but
// their books fail: each failing start names both in its one failure text and shows nothing itself, and
// advises the archive written before the first failing start, which alone can hold sound copies.
TEST_F(OldStructures, AFailingRepairNamesEveryDamagedFileOnceAndAdvisesAnArchiveFromBeforeIt) {
    const stdfs::path earlier = program / "db_deleted" / "20_12_2024" / "10_00_00.zip";
    stdfs::create_directories(earlier.parent_path());
    fs::Archiver::create(earlier, orgs[1], {});
    // Sets the file a day back, so that its time lies well before the two starts below.
    stdfs::last_write_time(earlier, stdfs::file_time_type::clock::now() - std::chrono::hours(24));
    const std::vector<stdfs::path> damaged = {shell::reportDatabaseOf(orgs[2]),
                                              shell::reportDatabaseOf(orgs[3])};
    // An SQLite file begins with a fixed header; with nothing but x in it this one cannot be read
    // as a database at all.
    test::writeBytes(damaged[0], std::string(8192, 'x'));
    std::string spoilt = test::readBytes(damaged[1]);
    ASSERT_GT(spoilt.size(), 3 * 4096u);
    // The first 8192 bytes stay as they were and the rest is overwritten, so the damage shows only
    // when the contents of the tables are read.
    for (std::size_t i = 2 * 4096; i < spoilt.size(); ++i) spoilt[i] = '\x5a';
    test::writeBytes(damaged[1], spoilt);

    // The second start matters for the advice: it must still name the archive from before the
    // first failure, not one written since.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        messages->shown.clear();
        messages->answers = {false};
        const auto result = startupRepair({})({.folder = root / "", .branch = false});
        EXPECT_FALSE(result.done);
        for (const auto& file : damaged)
            EXPECT_NE(result.failure.find(file.string()), std::string::npos) << result.failure;
        EXPECT_NE(result.failure.find("відновіть з архіву, зробленого раніше: " + earlier.string()),
                  std::string::npos)
            << result.failure;
        for (const auto& file : damaged) {
            const auto at = result.failure.find(file.string());
            // Searches again just past the first hit, so a second mention of the file fails. A
            // file not named at all is caught by the loop above.
            EXPECT_EQ(result.failure.find(file.string(), at + 1), std::string::npos) << result.failure;
        }
        // Start-up shows the failure itself: the run shows no stop of its own and names no file.
        for (const auto& shown : messages->shown) {
            EXPECT_NE(shown.icon, shell::MessageIcon::Stop) << shown.text;
            for (const auto& file : damaged)
                EXPECT_EQ(shown.text.find(file.filename().string()), std::string::npos) << shown.text;
        }
    }

    // With this archive gone no copy from before the failures is left, and the text has to say so
    // instead of advising a later one.
    stdfs::remove(earlier);
    messages->shown.clear();
    messages->answers = {false};
    // Called directly, updatestru shows the failure itself, as one warning for both files; through
    // startupRepair it is handed back as text instead.
    EXPECT_EQ(updatestru(true, {}), RepairOutcome::Failed);
    std::vector<std::string> warnings;
    for (const auto& shown : messages->shown)
        if (shown.icon == shell::MessageIcon::Exclamation) warnings.push_back(shown.text);
    ASSERT_EQ(warnings.size(), 1u);
    for (const auto& shown : messages->shown) EXPECT_NE(shown.icon, shell::MessageIcon::Stop) << shown.text;
    for (const auto& file : damaged)
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Жоден раніший архів"), std::string::npos) << warnings[0];
}

TEST_F(OldStructures, InteractiveRunAnsweredNoChangesNothing) {
    // No answers are set, and the first question then counts as refused. The flag shows that the
    // windows are closed only after consent.
    bool closed = false;
    EXPECT_EQ(updatestru(false, {.closeWindows = [&] { closed = true; }}), RepairOutcome::Declined);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(backups().empty());
    EXPECT_TRUE(hasTable(orgs[2], kObsolete.name));
}

TEST_F(OldStructures, CurrentOrganisationOnlyLeavesTheOthers) {
    auto& state = shell::appState();
    // The organisation in DB_R_PATH is the current one, and it is the only one repaired once the
    // second question is answered no. The fixture restores the state afterwards.
    state.DB_R_PATH = orgs[2];
    // Continue, not all organisations, no previous period, no imports.
    messages->answers = {true, false, false, false};
    std::vector<stdfs::path> realigned;
    EXPECT_EQ(updatestru(false, {.realign = [&](const stdfs::path& f) { realigned.push_back(f); }}),
              RepairOutcome::Done);

    EXPECT_TRUE(asked("Импортировать все справочники для этой организации?"));
    EXPECT_FALSE(hasTable(orgs[2], kObsolete.name));
    // Still missing, which shows that the first organisation was not touched.
    EXPECT_FALSE(hasTable(orgs[0], missing));
    // The third answer says that there are no reports of the previous period, so the realignment
    // is not called even for the current organisation.
    EXPECT_TRUE(realigned.empty());
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_EQ(fs::Archiver::list(backups().front()).empty(), false);
}

TEST_F(OldStructures, BranchRunGivesEveryOrganisationABranchDatabaseAndDropsNothing) {
    // Makes one organisation start without its branch folder, so the run has to create the folder
    // and the database.
    stdfs::remove_all(orgs[3] / shell::kBranchFolder);
    startupRepair({})({.folder = root / "", .branch = true});

    // No branch table is declared yet: the branch books are passed over without a message.
    for (const auto& shown : messages->shown) {
        EXPECT_NE(shown.icon, shell::MessageIcon::Exclamation) << shown.text;
        EXPECT_NE(shown.icon, shell::MessageIcon::Stop) << shown.text;
    }
    for (const auto& folder : orgs) EXPECT_TRUE(stdfs::exists(shell::branchDatabaseOf(folder))) << folder;
    // The obsolete table is in the report database, which a branch run does not clean; a backup is
    // made all the same.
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
    // An empty list of names means that there is no template to compare with. Taken literally it
    // would make every table obsolete, so nothing may be dropped.
    EXPECT_TRUE(clean_db(dir / "my", {}).empty());
    // Names are compared without outer blanks and without regard to case, so " BALANCE " keeps
    // Balance. A name with no table here, such as zachto, has no effect, and the result lists what
    // was dropped.
    EXPECT_EQ(clean_db(dir / "my", {" BALANCE ", "zachto"}), (std::vector<std::string>{"old_a", "old_b"}));
    db::Container report(dir / "my" / shell::kReportDatabase, db::OpenMode::ReadOnly);
    EXPECT_EQ(report.tables(), std::vector<std::string>{"Balance"});
}

}  // namespace
}  // namespace pelt::schema::repair
