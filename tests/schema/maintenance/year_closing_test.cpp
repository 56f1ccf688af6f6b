/*
 * Checks the closing of a year: rows dated before its last day are removed, marked rows are packed
 * away, and the tree is archived first. closeReportFolder is tested alone on one folder, then
 * _zakr_god on a tree of organisations from the repair fixture, each given the same report
 * database. The hooks stand in for the year dialog, the closing of windows and the progress line.
 * A closed organisation holds 2 report rows and an untouched one 5, which is what the tree tests
 * compare. They also cover failures, unfit folder names and a folder shared by two organisations.
 */
#include "schema/maintenance/year_closing.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>

#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/fs/archiver.h"
#include "schema/maintenance/org_walk.h"
#include "schema/repair/repair_fixture.h"
#include "support/refused_writes.h"
#include "support/wait_log.h"

namespace pelt::schema::maintenance {
namespace {

namespace stdfs = std::filesystem;
using namespace db::fields;

// The datvz column makes this a table whose rows go by date; book_t has none, so its rows go only
// when marked.
const db::TableDecl kReport{.name = "rep_t", .fields = {D("datvz"), N("zat", 12, 2)}};
const db::TableDecl kBook{.name = "book_t", .fields = {C("kod", 4)}};

// Report rows on the dates given and a book of three rows, the second marked for deletion.
void fillReportFolder(const stdfs::path& folder) {
    stdfs::create_directories(folder);
    db::Container report(folder / shell::kReportDatabase, db::OpenMode::OpenOrCreate);
    db::ensureTable(report, kReport);
    db::ensureTable(report, kBook);
    db::Table rows(report, kReport);
    // The dates are out of order, so a cut by position would not pass. Closing 2023 drops the
    // first three and keeps 2023-12-31 and 2024-01-31.
    for (const char* date : {"2023-11-30", "2023-09-30", "2022-12-31", "2023-12-31", "2024-01-31"})
        rows.insert(db::FieldValues{{"datvz", db::DateText{date}}, {"zat", 1}});
    db::Table book(report, kBook);
    for (const char* kod : {"A", "B", "C"}) book.insert(db::FieldValues{{"kod", kod}});
    book.markDeleted(2);
}

// Rows marked deleted are read as well, so a row missing here has really left the table and is not
// just marked.
std::vector<std::string> column(const stdfs::path& folder, const db::TableDecl& decl, const char* field) {
    db::Container report(folder / shell::kReportDatabase, db::OpenMode::ReadOnly);
    std::vector<std::string> values;
    for (const auto& row : db::Table(report, decl).fetch({.withDeleted = true}))
        values.push_back(row[field].toString());
    return values;
}

// Leading blanks are skipped, and reading stops at the first character that is not part of the
// number. With no number in front the result is 0, an answer on which _zakr_god stops.
TEST(LeadingYear, TakesTheLeadingNumberOnly) {
    const std::pair<const char*, int> cases[] = {
        {"2023", 2023}, {" 2023 рік", 2023}, {"", 0}, {"рік 2023", 0}, {"0", 0}, {"-5", -5}};
    for (const auto& [answer, year] : cases) EXPECT_EQ(leadingYear(answer), year) << answer;
}

TEST(CloseReportFolder, KeepsTheLastDayOfTheYearAndLaterAndPacksEveryTable) {
    test::TempDir dir;
    fillReportFolder(dir / "my");
    test::writeBytes(dir / "my" / "rep_t.bak", "old");

    const auto closed = closeReportFolder(dir / "my", {2023, 12, 31});

    EXPECT_EQ(column(dir / "my", kReport, "datvz"), (std::vector<std::string>{"2023-12-31", "2024-01-31"}));
    EXPECT_EQ(column(dir / "my", kBook, "kod"), (std::vector<std::string>{"A", "C"}));
    // Three report rows by date and the marked book row make 4.
    EXPECT_EQ(closed.rows, 4);
    EXPECT_EQ(closed.tables, 2);
    EXPECT_FALSE(stdfs::exists(dir / "my" / "rep_t.bak"));
}

TEST(CloseReportFolder, AFailureOnALaterTableLeavesTheEarlierOnesWhole) {
    test::TempDir dir;
    fillReportFolder(dir / "my");
    {
        // Packing book_t has to delete its marked row, and that is refused. The five rows of rep_t
        // then show that both tables are changed together or not at all.
        const test::RefusedWrites held(SQLITE_DELETE, "book_t");
        EXPECT_ANY_THROW(closeReportFolder(dir / "my", {2023, 12, 31}));
    }
    EXPECT_EQ(column(dir / "my", kReport, "datvz").size(), 5u);
}

struct YearClosing : test::RepairFixture {
    // Taken when the fixture is built, so organisations that a test adds later are not in it.
    std::vector<stdfs::path> orgs = folders();
    YearClosing() {
        for (const auto& folder : orgs) fillReportFolder(folder / shell::kReportFolder);
    }
    YearClosingHooks hooks(std::optional<std::string> answer) {
        // answer is captured by value because the hook outlives this call; the other two write
        // into the fixture.
        return {.input = [answer](auto, auto, auto) { return answer; },
                .closeWindows = [this] { ++closed; },
                .progress = [this](std::string_view name) { progress.emplace_back(name); }};
    }
    std::vector<std::size_t> reportRows() const {
        std::vector<std::size_t> rows;
        for (const auto& folder : orgs)
            rows.push_back(column(folder / shell::kReportFolder, kReport, "datvz").size());
        return rows;
    }
    int closed = 0;
    std::vector<std::string> progress;
};

TEST_F(YearClosing, ClosesEveryOrganisationAfterOneArchiveOfTheTree) {
    ASSERT_GT(orgs.size(), 2u);
    messages->answers = {true};
    test::WaitLog wait(messages);
    ASSERT_TRUE(_zakr_god(hooks("2023")));

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(reportRows(), std::vector<std::size_t>(orgs.size(), 2));
    EXPECT_EQ(progress.size(), orgs.size());
    // The root's folder holds the whole tree: one archive, with every organisation's rows as they were.
    std::vector<stdfs::path> firstVolumes;
    // An archive may be split into volumes, and its first one ends in .001, so counting those
    // counts archives.
    for (const auto& file : backups())
        if (file.extension() == ".001") firstVolumes.push_back(file);
    ASSERT_EQ(firstVolumes.size(), 1u);
    std::set<std::string> archived;
    for (const auto& entry : fs::Archiver::list(firstVolumes.front())) archived.insert(entry.name);
    // Archive names are relative to the root, with forward slashes. For the root itself the
    // relative path is ".", and lexically_normal() takes the "./" off the front.
    for (const auto& folder : orgs)
        EXPECT_TRUE(archived.contains(
            (folder.lexically_relative(root) / shell::kReportFolder / shell::kReportDatabase)
                .lexically_normal()
                .generic_string()))
            << folder;
    // The question, then one message once the wait window is hidden.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown.back().text.rfind("Закрытие года по всем организациям завершено!", 0), 0u);
    EXPECT_NE(messages->shown.back().text.find("Архів бази " + firstVolumes.front().string()),
              std::string::npos);
    EXPECT_EQ(wait.events, (std::vector<test::WaitLog::Event>{{true, 1}, {false, 1}}));
}

TEST_F(YearClosing, ARunCutShortIsCompletedByRunningItAgain) {
    // The second organisation's rows cannot go this time.
    messages->answers = {true};
    {
        // The path limits the refusal to one organisation's database; the others go through, and
        // the call still returns true.
        const test::RefusedWrites held(SQLITE_DELETE, "rep_t",
                                       orgs[1] / shell::kReportFolder / shell::kReportDatabase);
        ASSERT_TRUE(_zakr_god(hooks("2023")));
    }
    auto expected = std::vector<std::size_t>(orgs.size(), 2);
    expected[1] = 5;
    EXPECT_EQ(reportRows(), expected);
    const auto& partial = messages->shown.back();
    EXPECT_EQ(partial.icon, shell::MessageIcon::Exclamation);
    EXPECT_NE(partial.text.find(orgs[1].string()), std::string::npos);
    EXPECT_NE(partial.text.find("запустіть його ще раз"), std::string::npos);
    EXPECT_NE(messages->shown.front().text.find("запустіть його ще раз"), std::string::npos);

    // With the refusal gone the second run finishes orgs[1]. The folders closed before have
    // nothing more to lose and stay at 2 rows.
    messages->answers = {true};
    ASSERT_TRUE(_zakr_god(hooks("2023")));
    EXPECT_EQ(reportRows(), std::vector<std::size_t>(orgs.size(), 2));
    EXPECT_EQ(column(orgs[0] / shell::kReportFolder, kReport, "datvz"),
              (std::vector<std::string>{"2023-12-31", "2024-01-31"}));
    EXPECT_EQ(messages->shown.back().text.rfind("Закрытие года по всем организациям завершено!", 0), 0u);
}

TEST_F(YearClosing, AnUnsafeFolderNameLeavesOnlyThatOrganisationOpen) {
    // An organisation below the root whose folder name points outside the tree, at a report database.
    const auto outside = dir / "outside";
    // A real report database waits at the outside path, so a walk that followed the name would cut
    // it from 5 rows to 2.
    fillReportFolder(outside / shell::kReportFolder);
    addChild("Чужа", "../../outside");
    messages->answers = {true};
    ASSERT_TRUE(_zakr_god(hooks("2023")));

    EXPECT_EQ(reportRows(), std::vector<std::size_t>(orgs.size(), 2));
    EXPECT_EQ(progress.size(), orgs.size());
    EXPECT_EQ(column(outside / shell::kReportFolder, kReport, "datvz").size(), 5u);
    // The question, then one message naming the organisation left out.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown.back().icon, shell::MessageIcon::Exclamation);
    EXPECT_NE(messages->shown.back().text.find("Чужа"), std::string::npos);
}

// Children named like the root's own database folders, each with a child of its own: the root's report
// folder is closed once as the root's, and the message names each organisation left out once.
TEST_F(YearClosing, AChildNamedLikeItsParentsDatabaseFoldersIsNamedOnceWithItsChild) {
    std::vector<std::string> expected;
    // The inner addChild runs first and returns the key of the new organisation, which becomes the
    // parent of the one in "below". Each name gives two expected lines: one for the bad name
    // itself, one for the child lying under it.
    for (const std::string name : {"my", "data_sys", "data_otr"}) {
        const std::string tail =
            " \"" + name +
            "\" (U_ORG_DIR): її дані недоступні, доки назву не виправлено в картці організації.";
        addChild("Нижча " + name, "below", addChild("Вкладена " + name, name));
        expected.push_back("Організація \"Вкладена " + name + "\" має недопустиму назву каталогу" + tail);
        expected.push_back("Організація \"Нижча " + name + "\" лежить у каталозі організації \"Вкладена " +
                           name + "\", що має недопустиму назву" + tail);
    }
    std::ranges::sort(expected);
    messages->answers = {true};
    ASSERT_TRUE(_zakr_god(hooks("2023")));

    EXPECT_EQ(reportRows(), std::vector<std::size_t>(orgs.size(), 2));
    EXPECT_EQ(progress.size(), orgs.size());
    ASSERT_EQ(messages->shown.size(), 2u);
    const std::string text = messages->shown.back().text;
    const std::string head =
        "Рік закрито не в усіх організаціях.\n\nНедопустима назва каталогу, "
        "організацію пропущено:\n";
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    std::vector<std::string> lines;
    // The names stand one to a line after the head, up to the first empty line. Both lists are
    // sorted because the order of the names is not part of the check.
    for (std::size_t from = head.size(); from < text.size() && text[from] != '\n';) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    std::ranges::sort(lines);
    EXPECT_EQ(lines, expected);
    // No report folder may have been made under these names, for example a second my inside the
    // root's own my.
    for (const char* name : {"my", "data_sys", "data_otr"})
        EXPECT_FALSE(stdfs::exists(root / name / shell::kReportFolder)) << name;
}

TEST_F(YearClosing, AFolderSharedWithAChildIsWalkedOnceAsItsOwnersByEveryWalkOfTheTree) {
    const std::string sharing = "У каталозі кореня";
    {
        // A child of the root whose blank folder setting makes it work in the root's own folder.
        db::Container system(shell::systemDatabaseOf(root));
        auto org = db::Table::stored(system, "org");
        // The insert gives no pkey, so the row is read back for the key it was given.
        const std::string key(
            org.get(org.insert(db::FieldValues{{"napos", sharing}}))->operator[]("pkey").text());
        db::Table::stored(system, "hierarchy")
            .insert(db::FieldValues{{"p_parent", shell::appState().THIS_ORG}, {"p_child", key}});
        db::Table::stored(system, "settings")
            .insert(db::FieldValues{{"p_child", key}, {"c_name", "U_ORG_DIR"}, {"c_val", " "}});
    }
    // Packing all and the estimate correction walk these.
    std::vector<std::string> walked;
    // The shared folder counts as its owner's, so the number of walked folders stays at
    // orgs.size() and the child's name is absent.
    for (const auto& org : treeFolders(root)) walked.push_back(org.name);
    EXPECT_EQ(walked.size(), orgs.size());
    EXPECT_EQ(std::ranges::count(walked, sharing), 0);

    messages->answers = {true};
    ASSERT_TRUE(_zakr_god(hooks("2023")));
    EXPECT_EQ(progress.size(), orgs.size());
    EXPECT_EQ(std::ranges::count(progress, sharing), 0);
    EXPECT_EQ(reportRows(), std::vector<std::size_t>(orgs.size(), 2));
}

TEST_F(YearClosing, NothingChangesWithoutAYearOrWhenTheBackupFails) {
    // A year of 0 and a cancelled dialog both end before the question, so no message appears.
    for (const auto& answer : {std::optional<std::string>{"0"}, std::optional<std::string>{}}) {
        EXPECT_FALSE(_zakr_god(hooks(answer)));
        EXPECT_TRUE(messages->shown.empty());
    }
    // A plain file where the backup folder belongs makes the backup fail. No folder may be closed
    // without the archive, so the rows stay at 5 everywhere.
    test::writeBytes(program / "db_deleted", "not a folder");
    messages->answers = {true};
    test::WaitLog wait(messages);
    EXPECT_FALSE(_zakr_god(hooks("2023")));
    EXPECT_EQ(reportRows(), std::vector<std::size_t>(orgs.size(), 5));
    EXPECT_EQ(messages->shown.back().icon, shell::MessageIcon::Stop);
    EXPECT_EQ(wait.events, (std::vector<test::WaitLog::Event>{{true, 1}, {false, 1}}));
}

}  // namespace
}  // namespace pelt::schema::maintenance
