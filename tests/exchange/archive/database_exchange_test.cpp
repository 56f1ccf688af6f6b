/*
 * Sends databases from one installation in a temporary folder and receives them in another. The
 * path under test is `sendDatabase` into a folder, `unpackForTrial` from that folder into a trial
 * copy, then `updateOrganisation` or `takeNewOrganisation` from the trial into the parent's tree.
 * `create_under_org`, which hangs a received tree of rows under an organisation, is also called
 * directly on edited copies of the system database. Refusals arrive as `ArchiveRefusal`, and the
 * tests compare a snapshot of the parent from before and after to show that nothing was half done.
 */
#include <archive.h>
#include <archive_entry.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>

#include "exchange/archive/check_protocol.h"
#include "exchange/archive/database_archive.h"
#include "exchange/archive/database_receive.h"
#include "exchange/archive/database_send.h"
#include "exchange/archive/graft.h"
#include "exchange/archive/two_installations.h"
#include "platform/db/transaction.h"
#include "platform/fs/archive_volumes.h"
#include "platform/fs/archiver.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {
namespace {

namespace stdfs = std::filesystem;
using test_support::Installation;

// Builds a zip straight through libarchive, so that entry names and contents a normal send would
// not produce can be given as they are. It returns void because the `ASSERT_` macros leave the
// function with a plain return.
void writeZip(const stdfs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    ::archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    ASSERT_EQ(archive_write_open_filename(a, file.c_str()), ARCHIVE_OK);
    for (const auto& [name, data] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_filetype(entry, AE_IFREG);
        // The size is set before the header is written, since the header announces how much data
        // follows.
        archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
        ASSERT_EQ(archive_write_header(a, entry), ARCHIVE_OK);
        archive_write_data(a, data.data(), data.size());
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

// Returns the folder it makes, so a call can stand inside another call's argument. An existing
// folder is left as it is.
stdfs::path made(const stdfs::path& folder) {
    stdfs::create_directories(folder);
    return folder;
}

// Describes each child of the organisation with key `parent` as name@folder, the folder taken
// relative to the data folder: a department nested in econ reads as "…@econ/fin". `subordinatesOf`
// lists from the current organisation of its setup, so a setup with that key is built in place.
// The generic form keeps forward slashes on every platform.
std::vector<std::string> childNames(const Installation& at, const std::string& parent) {
    std::vector<std::string> names;
    for (const auto& sub : subordinatesOf(
             [&] {
                 auto setup = at.receiving();
                 setup.currentOrg = parent;
                 return setup;
             }(),
             false))
        names.push_back(sub.name + "@" + sub.folder.lexically_relative(at.data()).generic_string());
    return names;
}

// The two installations shared by the tests, with the checks for a refused receive. The fixture is
// built anew for each test, so no test sees what another did to the trees.
struct Exchange : test_support::TwoInstallations {
    // The trial folder a refused receive left for its check reports; empty when none is left.
    stdfs::path lastTrial() const {
        // With an error code given, a missing folder yields an empty walk instead of an exception,
        // and the result is then the empty path.
        std::error_code ec;
        for (const auto& entry : stdfs::directory_iterator(parent.start() / "db_deleted" / "tmp", ec))
            if (entry.is_directory()) return entry.path();
        return {};
    }
    // Unpacking the archive of `folder` is refused with a message holding `why`, and nothing changes.
    void expectRefused(const stdfs::path& folder, std::string_view why) {
        // The check reports of a refused trial may remain while the snapshots still match, so
        // those are looked for separately through `lastTrial`.
        const std::string before = parent.snapshot();
        try {
            unpackForTrial(parent.receiving(), folder);
            // Reached only when no exception came. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << "accepted " << folder;
        } catch (const ArchiveRefusal& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
        EXPECT_EQ(parent.snapshot(), before);
    }
};

// Takes one parent through the whole exchange. The steps build on each other: econ is updated, the
// college is received a second time, the first college is deleted and a fresh organisation is
// made, so the list at the end depends on all of them in this order.
TEST_F(Exchange, ASubordinateSendsAndItsParentUpdatesTakesDeletesAndCreates) {
    {
        db::Container econ(shell::reportDatabaseOf(sender.data() / "econ"));
        // A marker row put in on the sender's side. Counting nord = 77 in the parent's econ after
        // the update shows that the data really came out of the archive.
        db::Table::stored(econ, "balance")
            .insert(db::FieldValues{{"datvz", db::DateText{"2026-11-30"}}, {"nord", 77}});
    }
    const auto whole = sendDatabase(sender.sending("econ"), SendMode::WholeStructure, made(dir / "out1"), {});
    EXPECT_EQ(whole.archive, dir / "out1" / "db.zip.001");
    ASSERT_EQ(whole.checked.size(), 3u);  // econ and its two subordinates
    // Check protocols are filed under the organisation's code, in a file named by the day. They
    // are found both beside the archive and under the sender's start folder.
    EXPECT_EQ(readProtocol(dir / "out1" / "Errors" / "02070988" / "21_12_2026.txt"),
              std::vector<std::string>{kNoErrors});
    EXPECT_TRUE(stdfs::exists(dir / "out1" / "Errors" / "02070989" / "21_12_2026.txt"));
    EXPECT_TRUE(stdfs::exists(sender.start() / "ERRORS" / "02070990" / "21_12_2026.txt"));
    const auto one = sendDatabase(sender.sending("college"), SendMode::CurrentOnly, made(dir / "out2"), {});
    // The working copy made for packing must be gone once the send returns.
    EXPECT_FALSE(stdfs::exists(sender.program() / "tmp_data"));
    ASSERT_EQ(one.checked.size(), 1u);

    // The update: the same folder, the subtree from the archive, the root under a new key.
    const std::string oldEcon = parent.keyOf("econ");
    auto trial = unpackForTrial(parent.receiving(), dir / "out1");
    EXPECT_EQ(trial.receivedCode, "02070988");
    // The update gives the organisation a new key, so a key read earlier is stale from here on.
    // The folder name still finds it, which is why later steps ask `keyOf` again.
    const std::string newEcon = updateOrganisation(parent.receiving(), subordinate("econ"), trial);
    EXPECT_NE(newEcon, oldEcon);
    EXPECT_EQ(parent.keyOf("econ"), newEcon);
    {
        db::Container econ(shell::reportDatabaseOf(parent.data() / "econ"));
        EXPECT_EQ(db::Table::stored(econ, "balance").count({.where = "nord = 77"}), 1);
    }
    EXPECT_EQ(childNames(parent, newEcon).size(), 2u);
    // The databases replaced by the update are kept in a folder stamped with the day and time,
    // which the test setup holds fixed.
    EXPECT_TRUE(stdfs::exists(parent.program() / "db_updated" / "21_12_2026_14_05_09" / "my" / "kazna.db"));

    // The college sent alone, taken as a new organisation beside the one of the same code.
    trial = unpackForTrial(parent.receiving(), dir / "out2");
    EXPECT_EQ(trial.receivedCode, "02070991");
    EXPECT_EQ(trial.sameCode.size(), 1u);
    const std::string college2 = takeNewOrganisation(parent.receiving(), "college2", trial);
    EXPECT_EQ(parent.keyOf("college2"), college2);
    // Only the college itself was sent, so the copy arrives without the workshops that the
    // existing college has below it.
    EXPECT_TRUE(childNames(parent, college2).empty());

    // Deleting an organisation takes its subordinates along. The workshops' folder is moved under
    // the stamped one, and their key can no longer be found, which `keyOf` reports as an empty
    // string.
    deleteOrganisation(parent.receiving(), subordinate("college"));
    EXPECT_FALSE(stdfs::exists(parent.data() / "college"));
    EXPECT_TRUE(stdfs::exists(parent.program() / "db_deleted" / "21_12_2026_14_05_09" / "workshops"));
    EXPECT_EQ(parent.keyOf("workshops"), "");

    const std::string fresh = newFromTemplate(parent.receiving(), "fresh");
    EXPECT_EQ(parent.keyOf("fresh"), fresh);

    // Library, econ, college2 and fresh make four, the first college being gone. For the last one
    // only the part from the @ on is compared, leaving its name open.
    auto names = childNames(parent, parent.keyOf(""));
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "Наукова бібліотека університету@library");
    EXPECT_EQ(names[1], "Факультет економіки та управління@econ");
    EXPECT_EQ(names[2], "Технічний коледж університету@college2");
    EXPECT_EQ(names[3].substr(names[3].find('@')), "@fresh");
    for (const auto& sub : subordinatesOf(parent.receiving(), false))
        EXPECT_TRUE(stdfs::exists(shell::reportDatabaseOf(sub.folder))) << sub.name;
}

// Goes from archives that cannot be unpacked to ones that unpack but hold bad data. Each case has
// a folder of its own, and the parent has to stay unchanged after every one.
TEST_F(Exchange, BadArchivesChangeNothingAndSayWhy) {
    sendDatabase(sender.sending("college", false), SendMode::CurrentOnly, made(dir / "good"), {});
    const auto refused = [&](const stdfs::path& folder, std::string_view why) { expectRefused(folder, why); };
    stdfs::create_directories(dir / "escape");
    // The first entry climbs out of the folder it is unpacked into, the second has an ordinary
    // name. One such entry is enough to refuse the whole archive.
    writeZip(dir / "escape" / "db.zip", {{"../../evil.txt", "x"}, {"my/kazna.db", "y"}});
    refused(dir / "escape", "поврежден");
    EXPECT_FALSE(stdfs::exists(dir / "evil.txt"));

    stdfs::create_directories(dir / "cut");
    const std::string volume = test::readBytes(dir / "good" / "db.zip.001");
    // Half a volume stands for a copy that broke off.
    test::writeBytes(dir / "cut" / "db.zip.001", volume.substr(0, volume.size() / 2));
    refused(dir / "cut", "поврежден");

    // A report database overwritten in the middle.
    stdfs::create_directories(dir / "broken_src" / "my");
    stdfs::create_directories(dir / "broken_src" / "data_sys");
    fs::DoCopyDirTree((parent.data() / "college" / "my").string(), (dir / "broken_src" / "my").string());
    fs::DoCopyDirTree((parent.data() / "data_sys").string(), (dir / "broken_src" / "data_sys").string());
    std::string bytes = test::readBytes(dir / "broken_src" / "my" / "kazna.db");
    // Overwrites bytes 4096 to 16383 at most, and fewer in a shorter file. The SQLite header in
    // the first 100 bytes stays intact, so the file still looks like a database and the damage
    // shows only when its content is checked.
    for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 4; ++i) bytes[i] = '\x5a';
    test::writeBytes(dir / "broken_src" / "my" / "kazna.db", bytes);
    stdfs::create_directories(dir / "broken");
    fs::Archiver::create(dir / "broken" / "db.zip", dir / "broken_src", {});
    refused(dir / "broken", "пошкоджена");
    EXPECT_TRUE(stdfs::exists(lastTrial() / "my" / "1.txt"));

    // A whole structure whose subordinate's database is damaged: the receiver's good copy stays.
    sendDatabase(sender.sending("econ", false), SendMode::WholeStructure, made(dir / "whole"), {});
    fs::Archiver::extract(dir / "whole" / "db.zip.001", dir / "deep_src");
    bytes = test::readBytes(dir / "deep_src" / "fin" / "my" / "kazna.db");
    for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 4; ++i) bytes[i] = '\x5a';
    test::writeBytes(dir / "deep_src" / "fin" / "my" / "kazna.db", bytes);
    fs::Archiver::create(made(dir / "deep") / "db.zip", dir / "deep_src", {});
    // The message gives the path inside the archive, so damage in a subordinate's database is not
    // mistaken for damage in the root's own my/kazna.db.
    refused(dir / "deep", "база fin/my/kazna.db пошкоджена");
    EXPECT_TRUE(stdfs::exists(lastTrial() / "fin" / "my" / "1.txt"));

    // A file that is no database: said in words, and of the trial only the check reports stay.
    writeZip(made(dir / "notdb") / "db.zip", {{"my/kazna.db", std::string(4096, 'x')},
                                              {"data_sys/data_sys.db", test::readBytes(parent.systemDb())}});
    // The system database beside it is the parent's good one, which leaves the 4096 letters as the
    // only reason to refuse.
    refused(dir / "notdb", "база my/kazna.db пошкоджена: файл не є базою даних: його заголовок пошкоджено");
    std::vector<std::string> left;
    for (const auto& entry : stdfs::recursive_directory_iterator(lastTrial()))
        if (entry.is_regular_file())
            left.push_back(entry.path().lexically_relative(lastTrial()).generic_string());
    EXPECT_EQ(left, std::vector<std::string>{"my/1.txt"});

    // Values their declared types cannot hold: words in a number, a number beyond any integer.
    const std::pair<const char*, const char*> misfits[] = {
        {"UPDATE kpk SET kpk = 'abc'", "значення 'abc' поля kpk таблиці kpk не відповідає типу"},
        {"UPDATE kpk SET kvk = 1e30", "значення 1.0e+30 поля kvk таблиці kpk не відповідає типу"},
    };
    // Each round unpacks the good archive again, so the second misfit is not tested on top of the
    // first.
    for (const auto& [sql, said] : misfits) {
        stdfs::remove_all(dir / "typed_src");
        stdfs::remove_all(dir / "typed");
        fs::Archiver::extract(dir / "good" / "db.zip.001", dir / "typed_src");
        {
            // The inner block closes the database before the folder is packed, so the archive gets
            // the finished file.
            db::Container report(dir / "typed_src" / "my" / "kazna.db");
            // Makes sure there is at least one row for the update to change.
            ASSERT_EQ(sqlite3_exec(report.handle(), "INSERT INTO kpk (kpk, ckpk, kvk) VALUES (7, 'x', 1)", nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK);
            // SQLite takes both values: a numeric column keeps text it cannot convert, and 1e30
            // stays a real number. It is the receiving check that has to find them.
            ASSERT_EQ(sqlite3_exec(report.handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
        }
        fs::Archiver::create(made(dir / "typed") / "db.zip", dir / "typed_src", {});
        refused(dir / "typed", std::string("база my/kazna.db пошкоджена: ") + said);
    }

    // An entry thousands of folders deep is named by its start and its end.
    std::string deep;
    // Gives 8000 characters of folders. The limit of 600 below counts bytes, in which a Cyrillic
    // letter takes two.
    for (int i = 0; i < 4000; ++i) deep += "a/";
    writeZip(made(dir / "deepentry") / "db.zip", {{deep + "my/kazna.db", "y"}});
    const std::string message =
        test_support::refusal([&] { unpackForTrial(parent.receiving(), dir / "deepentry"); });
    EXPECT_LT(message.size(), 600u) << message.size();
    EXPECT_NE(message.find("a/a/a/"), std::string::npos) << message;
    EXPECT_NE(message.find("символів)"), std::string::npos) << message;
    // This folder was never created. A missing archive ends in the same kind of refusal as a bad
    // one.
    refused(dir / "nothing", "Операция прервана");
}

// An archive beyond a bound is refused before anything lands in the trial folder.
TEST_F(Exchange, AReceivedArchiveBeyondABoundIsRefusedNamingIt) {
    // Stricter than the check for damaged archives: here not even a trial folder with reports may
    // remain, because the refusal comes before unpacking.
    const auto refused = [&](const stdfs::path& folder, std::string_view why) {
        expectRefused(folder, why);
        EXPECT_EQ(lastTrial(), stdfs::path());
    };
    std::vector<std::pair<std::string, std::string>> many;
    // Twice the bound of 5000, and every entry is empty, so the number of entries alone causes the
    // refusal and not their size.
    for (int i = 0; i < 10000; ++i) many.emplace_back(fmt::format("my/{}.txt", i), "");
    writeZip(made(dir / "many") / "db.zip", many);
    refused(dir / "many", "у ньому більше за 5000 елементів. Нічого не записано.");

    // One member of 2 GB of zeros, packed into a few megabytes as it is written.
    {
        ::archive* a = archive_write_new();
        archive_write_set_format_zip(a);
        archive_write_set_options(a, "zip:compression-level=1");
        ASSERT_EQ(archive_write_open_filename(a, (made(dir / "huge") / "db.zip").c_str()), ARCHIVE_OK);
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, "my/kazna.db");
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_filetype(entry, AE_IFREG);
        // One megabyte, 1048576 bytes. The 64-bit type matters: 2048 times this is 2147483648, one
        // more than a 32-bit int can hold.
        constexpr std::int64_t chunk = 1 << 20;
        archive_entry_set_size(entry, 2048 * chunk);
        ASSERT_EQ(archive_write_header(a, entry), ARCHIVE_OK);
        const std::string zeros(chunk, '\0');
        // Writes the same megabyte 2048 times, exactly the size declared in the header, so the 2
        // GB are never held in memory at once.
        for (int i = 0; i < 2048; ++i) archive_write_data(a, zeros.data(), zeros.size());
        archive_entry_free(entry);
        archive_write_close(a);
        archive_write_free(a);
    }
    refused(dir / "huge", "його вміст (2048 МБ) перевищує");
}

// Blanks around the number are dropped, so " 2048 " counts. Zero, a negative number, an empty text
// and anything not made of plain digits fall back to 1024; "1e3" is not read as 1000.
TEST(UnpackSetting, AWholeNumberOfMegabytesOrTheDefault) {
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"", 1024}, {"64", 64}, {" 2048 ", 2048}, {"0", 1024}, {"-5", 1024}, {"1e3", 1024}, {"abc", 1024}};
    for (const auto& [text, megabytes] : cases) EXPECT_EQ(unpackMegabytesOf(text), megabytes) << text;
}

// Of a received archive only the databases are taken, and the triggers and views planted in them go.
TEST_F(Exchange, AReceivedArchiveGivesOnlyItsDatabasesWithoutStoredCode) {
    sendDatabase(sender.sending("college", false), SendMode::CurrentOnly, made(dir / "good"), {});
    const auto source = dir / "planted_src";
    fs::Archiver::extract(dir / "good" / "db.zip.001", source);
    // Three kinds of stray file: one at the top, one beside the report database and one beside the
    // system database.
    test::writeBytes(source / "run.exe", "MZ");
    test::writeBytes(source / "my" / "notes.txt", "x");
    // SQLite looks for a journal of exactly this name when it opens the database and may roll back
    // from it, so such a file must not travel with the database.
    test::writeBytes(source / "data_sys" / "data_sys.db-journal", "x");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(shell::reportDatabaseOf(source).c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE planted (a INTEGER);"
                           "CREATE TRIGGER wipe AFTER INSERT ON planted BEGIN DELETE FROM planted; END;"
                           "CREATE VIEW peek AS SELECT 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before packing, so that nothing still holds the file while it is read into the
    // archive.
    sqlite3_close(raw);
    fs::Archiver::create(made(dir / "planted") / "db.zip", source, {});

    auto setup = parent.receiving();
    std::vector<std::string> notices;
    setup.notice = [&](std::string_view text) { notices.emplace_back(text); };
    const auto trial = unpackForTrial(setup, dir / "planted");
    std::vector<std::string> files;
    for (const auto& entry : stdfs::recursive_directory_iterator(trial.folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(trial.folder).generic_string());
    // Directory walks come in no fixed order, so the list is sorted before it is compared.
    std::ranges::sort(files);
    EXPECT_EQ(files, (std::vector<std::string>{"data_sys/data_sys.db", "my/kazna.db"}));
    // One notice covers everything removed, with a line for each object that begins with the path
    // of its database.
    EXPECT_EQ(notices,
              std::vector<std::string>{"З отриманих баз видалено тригери та подання, яких програма не "
                                       "оголошує:\nmy/kazna.db: trigger wipe\nmy/kazna.db: view peek"});
    db::Container report(shell::reportDatabaseOf(trial.folder), db::OpenMode::ReadOnly);
    // A schema holds tables, indexes, triggers and views. With the first two left out, a count of
    // zero means that neither a trigger nor a view remains.
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(report.handle(),
                                 "SELECT count(*) FROM sqlite_master WHERE type <> 'table' AND "
                                 "type <> 'index'",
                                 -1, &count, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);
    sqlite3_finalize(count);
}

// One snapshot, taken before the first attempt, serves for the whole test, so a trace left by any
// failed attempt would also show in the checks after it.
TEST_F(Exchange, AnUpdateRefusedOrFailingAtAnyStepLeavesTheInstallationAsItWas) {
    sendDatabase(sender.sending("college", false), SendMode::CurrentOnly, made(dir / "college"), {});
    sendDatabase(sender.sending("econ", false), SendMode::WholeStructure, made(dir / "econ"), {});
    const std::string before = parent.snapshot();
    const auto trial = unpackForTrial(parent.receiving(), dir / "college");
    // The college's archive is offered as an update of econ, a different organisation.
    EXPECT_THROW(updateOrganisation(parent.receiving(), subordinate("econ"), trial), ArchiveRefusal);
    EXPECT_EQ(parent.snapshot(), before);
    // A folder name must not lead out of the data folder.
    EXPECT_THROW(takeNewOrganisation(parent.receiving(), "../college3", trial), ArchiveRefusal);
    EXPECT_THROW(takeNewOrganisation(parent.receiving(), "college", trial),
                 ArchiveRefusal);  // its databases exist
    EXPECT_EQ(parent.snapshot(), before);

    const auto econTrial = unpackForTrial(parent.receiving(), dir / "econ");
    for (const char* failing : {"backup", "swap", "rows"}) {
        auto setup = parent.receiving();
        // The update reports each step by name, and an exception thrown from that callback stops
        // it there. Whatever earlier steps had done must then be undone: stopping at "rows", for
        // example, has to bring back the folders as well.
        setup.progress = [failing](std::string_view step) {
            if (step == failing) throw std::runtime_error(std::string("stopped at ") + failing);
        };
        EXPECT_THROW(updateOrganisation(setup, subordinate("econ"), econTrial), std::runtime_error)
            << failing;
        EXPECT_EQ(parent.snapshot(), before) << failing;
        // Clears any backup of this round. The fixed clock gives the next round the same stamp, so
        // it would otherwise meet this one's folder.
        stdfs::remove_all(parent.program() / "db_updated");
    }
    {
        // Another program holds the system database for writing.
        db::Container other(parent.systemDb());
        db::Transaction hold(other);
        // The insert makes the transaction hold SQLite's write lock. It is never committed, so the
        // added row is gone when the block ends and the snapshot after it can match.
        db::Table::stored(other, "settings").insert(db::FieldValues{{"c_name", "X"}});
        EXPECT_ANY_THROW(updateOrganisation(parent.receiving(), subordinate("econ"), econTrial));
    }
    EXPECT_EQ(parent.snapshot(), before);
}

// Departments without a code of their own carry the faculty's: an archive of the faculty alone still lacks
// them, and one of the whole structure holds them.
TEST_F(Exchange, AnUpdateCountsSubordinatesCarryingTheUpdatedOrganisationsCodeByTheirOwnRows) {
    for (auto* at : {&sender, &parent}) {
        db::Container system(at->systemDb());
        auto org = db::Table::stored(system, "org");
        // Gives both departments the faculty's code in both installations. Codes then no longer
        // tell the three apart, and a search for missing subordinates by code would take the
        // faculty's own row for theirs.
        for (const auto& row : org.fetch({.where = "codtown IN ('02070989', '02070990')"}))
            org.update(row.recno(), db::FieldValues{{"codtown", "02070988"}});
    }
    sendDatabase(sender.sending("econ", false), SendMode::CurrentOnly, made(dir / "alone"), {});
    sendDatabase(sender.sending("econ", false), SendMode::WholeStructure, made(dir / "whole"), {});
    const std::string before = parent.snapshot();
    const auto alone = unpackForTrial(parent.receiving(), dir / "alone");
    // The refusal names both departments, since replacing the subtree with this archive would
    // delete them.
    EXPECT_EQ(
        test_support::refusal([&] { updateOrganisation(parent.receiving(), subordinate("econ"), alone); }),
        "Невозможно обновить данные: в архиве нет подчинённых организаций, которые сейчас входят в "
        "обновляемую: «Кафедра фінансів і обліку», «Кафедра менеджменту».\nПри обновлении они были бы "
        "удалены. Получите архив всей структуры организации.");
    EXPECT_EQ(parent.snapshot(), before);
    const auto whole = unpackForTrial(parent.receiving(), dir / "whole");
    const std::string econ = updateOrganisation(parent.receiving(), subordinate("econ"), whole);
    // With the whole structure both come back, each in its folder below econ.
    EXPECT_EQ(childNames(parent, econ), (std::vector<std::string>{"Кафедра фінансів і обліку@econ/fin",
                                                                  "Кафедра менеджменту@econ/mng"}));
}

TEST_F(Exchange, AGraftRefusesATreeItCannotHangWhole) {
    sendDatabase(sender.sending("econ", false), SendMode::WholeStructure, made(dir / "econ"), {});
    const auto trial = unpackForTrial(parent.receiving(), dir / "econ");
    const auto received = shell::systemDatabaseOf(trial.folder);
    db::Container system(parent.systemDb());
    // Applies one change to a fresh copy of the received system database and expects the graft to
    // be refused for the reason `why`. The received file itself stays as it was, so the cases do
    // not influence each other.
    const auto refuses = [&](auto change, std::string_view why) {
        const std::string before = parent.snapshot();
        stdfs::copy_file(received, dir / "copy.db", stdfs::copy_options::overwrite_existing);
        {
            // Closed at the end of the block, before the graft reads the file.
            db::Container copy(dir / "copy.db");
            change(copy);
        }
        try {
            create_under_org(system, dir / "copy.db", parent.keyOf(""), "econ2");
            ADD_FAILURE() << why;
        } catch (const ArchiveRefusal& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
        EXPECT_EQ(parent.snapshot(), before);
    };
    refuses(
        [](db::Container& copy) {
            // A second row with an empty parent gives the tree two roots, and there is no telling
            // which one to hang.
            db::Table::stored(copy, "hierarchy")
                .insert(db::FieldValues{{"p_parent", ""}, {"p_child", "_SECONDROO"}});
        },
        "кореневих");
    refuses(
        [&](db::Container& copy) {
            auto hierarchy = db::Table::stored(copy, "hierarchy");
            // Puts the key of the parent's own college under the received root. That key is taken
            // in the receiving tree, and one organisation cannot stand in two places.
            const auto root = hierarchy.fetch({.where = "trim(p_parent) = ''"}).front()["p_child"];
            hierarchy.insert(db::FieldValues{{"p_parent", root}, {"p_child", parent.keyOf("college")}});
        },
        "уже є");
    refuses(
        [](db::Container& copy) {
            auto settings = db::Table::stored(copy, "settings");
            // The folder setting holds only the last step: "fin" here means econ/fin. A value with
            // ".." would therefore lead out of the organisation's folder.
            for (const auto& row : settings.fetch({.where = "c_name = 'U_ORG_DIR' AND c_val = 'fin'"}))
                settings.update(row.recno(), db::FieldValues{{"c_val", "../../outside"}});
        },
        "за межі");
    // The new folder must be a single name, not a path.
    EXPECT_THROW(create_under_org(system, received, parent.keyOf(""), "a/b"), ArchiveRefusal);
    // A folder another subordinate of the root names already: their one report would be added twice.
    const std::string before = parent.snapshot();
    try {
        // The blanks are trimmed before comparing, so this is the folder econ again.
        create_under_org(system, received, parent.keyOf(""), " econ ");
        ADD_FAILURE() << "a second organisation given the folder econ";
    } catch (const ArchiveRefusal& error) {
        EXPECT_NE(std::string(error.what()).find("«econ»"), std::string::npos) << error.what();
    }
    EXPECT_EQ(parent.snapshot(), before);

    // Without its own U_ORG_DIR row the root still gets one naming its folder.
    stdfs::copy_file(received, dir / "copy.db", stdfs::copy_options::overwrite_existing);
    {
        db::Container copy(dir / "copy.db");
        // The root is read first, since its key is needed to tell which rows to remove below.
        auto tree = db::Table::stored(copy, "hierarchy").fetch({.where = "trim(p_parent) = ''"});
        db::Table::stored(copy, "settings")
            .markDeleted({.where = "c_name = 'U_ORG_DIR' AND p_child = :k",
                          .params = {{"k", tree.front()["p_child"]}}});
        // Cuts the tree down to its root but leaves the departments' settings, which then belong
        // to nobody in it.
        db::Table::stored(copy, "hierarchy").markDeleted({.where = "trim(p_parent) <> ''"});
        db::Table::stored(copy, "org")
            .markDeleted({.where = "pkey <> :k", .params = {{"k", tree.front()["p_child"]}}});
    }
    const auto graft = create_under_org(system, dir / "copy.db", parent.keyOf(""), "econ2");
    // `keyOf` searches by folder, so finding the key proves that the folder setting was written.
    EXPECT_EQ(parent.keyOf("econ2"), graft.key);
    // The settings of the subordinates whose rows were removed are left out.
    EXPECT_FALSE(graft.refused.empty());
    for (const auto& row : graft.refused) EXPECT_TRUE(row.starts_with("settings ")) << row;
}

// Rows a received tree carries for organisations outside it are left out and listed; the rest is grafted.
TEST_F(Exchange, AGraftTakesOnlyTheRowsOfTheReceivedTree) {
    sendDatabase(sender.sending("college", false), SendMode::CurrentOnly, made(dir / "college"), {});
    const auto trial = unpackForTrial(parent.receiving(), dir / "college");
    const auto received = shell::systemDatabaseOf(trial.folder);
    const std::string root = parent.keyOf(""), college = parent.keyOf("college");
    {
        db::Container copy(received);
        // Plants three foreign rows: a setting for the parent's root, a link below the parent's
        // college and an organisation found in neither tree. Taken over, the first two would
        // change organisations the archive has no say in.
        db::Table::stored(copy, "settings")
            .insert(db::FieldValues{{"p_child", root}, {"c_name", "ZAM_K"}, {"c_val", "1"}, {"c_type", "N"}});
        db::Table::stored(copy, "hierarchy")
            .insert(db::FieldValues{{"p_parent", college}, {"p_child", "FOREIGN01"}});
        db::Table::stored(copy, "org").insert(db::FieldValues{{"pkey", "FOREIGN01"}, {"napos", "Чужа"}});
    }
    db::Container system(parent.systemDb());
    const auto countOf = [&](const char* table, const std::string& where, const std::string& key) {
        return db::Table::stored(system, table).count({.where = where, .params = {{"k", key}}});
    };
    // The parent has rows of its own under these keys, so the counts are compared with the ones
    // from before the graft. FOREIGN01 is new to it and must count zero.
    const auto rootSettings = countOf("settings", "trim(p_child) = :k", root);
    const auto underCollege = countOf("hierarchy", "trim(p_parent) = :k", college);
    const auto graft = create_under_org(system, received, root, "college2");
    // Each line names the table first and then enough of the row to recognise it, such as the
    // setting's name with the key it belongs to.
    EXPECT_EQ(graft.refused,
              (std::vector<std::string>{"hierarchy " + college + " → FOREIGN01", "org FOREIGN01 Чужа",
                                        "settings ZAM_K (" + root + ")"}));
    EXPECT_EQ(countOf("settings", "trim(p_child) = :k", root), rootSettings);
    EXPECT_EQ(countOf("hierarchy", "trim(p_parent) = :k", college), underCollege);
    EXPECT_EQ(countOf("org", "trim(pkey) = :k", "FOREIGN01"), 0);
    EXPECT_EQ(parent.keyOf("college2"), graft.key);
    // Exactly one link and one organisation row: the new key is hung once and not doubled.
    EXPECT_EQ(countOf("hierarchy", "trim(p_child) = :k", graft.key), 1);
    EXPECT_EQ(countOf("org", "trim(pkey) = :k", graft.key), 1);
}

TEST_F(Exchange, ASendRefusesBadCodesAndKeepsTheEarlierArchiveUntilANewOneIsWhole) {
    {
        db::Container system(sender.systemDb());
        auto org = db::Table::stored(system, "org");
        const auto rows = org.fetch();
        org.update(rows[1].recno(), db::FieldValues{{"codtown", "123"}});
        ASSERT_EQ(invalidOrgCodes(system).size(), 1u);
        // `rows` was fetched before the change and still holds the old code, which puts the valid
        // state back for the sends below.
        org.update(rows[1].recno(), db::FieldValues{{"codtown", rows[1]["codtown"]}});
        EXPECT_TRUE(invalidOrgCodes(system).empty());
    }
    sendDatabase(sender.sending(""), SendMode::WholeStructure, made(dir / "out"), {});
    const auto volumes = fs::filesOfArchiveName(dir / "out" / "db.zip");
    EXPECT_GT(volumes.size(), 0u);
    const std::string first = test::readBytes(dir / "out" / "db.zip.001");
    // A send that cannot finish: its source is gone.
    auto missing = sender.sending("college", false);
    // The source folder does not exist, so the send fails although the target folder already holds
    // a good archive.
    missing.currentFolder = dir / "gone";
    EXPECT_THROW(sendDatabase(missing, SendMode::WholeStructure, made(dir / "out"), {}), ArchiveRefusal);
    EXPECT_EQ(test::readBytes(dir / "out" / "db.zip.001"), first);
    // A smaller archive leaves no volume of the earlier one.
    sendDatabase(sender.sending("college", false), SendMode::CurrentOnly, made(dir / "out"), {});
    EXPECT_LT(fs::filesOfArchiveName(dir / "out" / "db.zip").size(), volumes.size() + 1);
    EXPECT_EQ(fs::Archiver::list(dir / "out" / "db.zip.001").empty(), false);
    // Blanks around the typed path and the slash at its end are dropped.
    EXPECT_EQ(archiveFolderOf(" /x/y/ "), stdfs::path("/x/y"));
    // The target lies inside the data being sent, so the archive would end up among its own
    // sources.
    EXPECT_THROW(sendDatabase(sender.sending(""), SendMode::WholeStructure, sender.data() / "econ", {}),
                 ArchiveRefusal);
}

TEST(CheckProtocol, IsWritten1251WithCrLfAndReadBackWithItsCodeFolders) {
    test::TempDir dir;
    // An empty text still produces a file, with the line saying that there are no errors.
    writeProtocol(dir / "Errors" / "21_12_2026.txt", "");
    // Rows come in ended by a carriage return alone. Read back, they follow a heading and an empty
    // line, and the last row's ending does not add an empty row.
    writeProtocol(dir / "Errors" / "02070988" / "21_12_2026.txt",
                  "Рядок 1 (1.00 <> 2.00) \rРядок 2 (3.00 <> 4.00) \r");
    // Compared as raw bytes, because reading through `readProtocol` would hide a wrong encoding or
    // line ending. In Windows-1251 each letter is a single byte.
    EXPECT_EQ(test::readBytes(dir / "Errors" / "21_12_2026.txt"),
              "\xce\xf8\xe8\xe1\xee\xea \xed\xe5\xf2\r\n");
    EXPECT_EQ(
        readProtocol(dir / "Errors" / "02070988" / "21_12_2026.txt"),
        (std::vector<std::string>{kErrorsFound, "", "Рядок 1 (1.00 <> 2.00) ", "Рядок 2 (3.00 <> 4.00) "}));
    // The search starts above the Errors folder and goes down into the code folders. The protocol
    // without errors is passed over.
    EXPECT_EQ(protocolsWithErrors(dir.path()), std::vector{dir / "Errors" / "02070988" / "21_12_2026.txt"});
    // Days, months and times are padded to two digits: 3 February gives 03_02, and 4:05:09 gives
    // 04_05_09.
    EXPECT_EQ(protocolDayText({2026, 2, 3}), "03_02_2026");
    EXPECT_EQ(stampOf({{2026, 12, 21}, 4, 5, 9}), "21_12_2026_04_05_09");
}

}  // namespace
}  // namespace pelt::exchange::archive
