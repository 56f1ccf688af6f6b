#include "schema/maintenance/year_closing.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/fs/archiver.h"
#include "schema/repair/repair_fixture.h"

namespace pelt::schema::maintenance {
namespace {

namespace stdfs = std::filesystem;
using namespace db::fields;

const db::TableDecl kReport{.name = "rep_t", .fields = {D("datvz"), N("zat", 12, 2)}};
const db::TableDecl kBook{.name = "book_t", .fields = {C("kod", 4)}};

// Report rows on the dates given and a book of three rows, the second marked for deletion.
void fillReportFolder(const stdfs::path& folder) {
    stdfs::create_directories(folder);
    db::Container report(folder / shell::kReportDatabase, db::OpenMode::OpenOrCreate);
    db::ensureTable(report, kReport);
    db::ensureTable(report, kBook);
    db::Table rows(report, kReport);
    for (const char* date : {"2023-11-30", "2023-09-30", "2022-12-31", "2023-12-31", "2024-01-31"})
        rows.insert(db::FieldValues{{"datvz", db::DateText{date}}, {"zat", 1}});
    db::Table book(report, kBook);
    for (const char* kod : {"A", "B", "C"}) book.insert(db::FieldValues{{"kod", kod}});
    book.markDeleted(2);
}

std::vector<std::string> column(const stdfs::path& folder, const db::TableDecl& decl, const char* field) {
    db::Container report(folder / shell::kReportDatabase, db::OpenMode::ReadOnly);
    std::vector<std::string> values;
    for (const auto& row : db::Table(report, decl).fetch({.withDeleted = true}))
        values.push_back(row[field].toString());
    return values;
}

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
    EXPECT_EQ(closed.rows, 4);
    EXPECT_EQ(closed.tables, 2);
    EXPECT_FALSE(stdfs::exists(dir / "my" / "rep_t.bak"));
}

TEST(CloseReportFolder, AFailureOnALaterTableLeavesTheEarlierOnesWhole) {
    test::TempDir dir;
    fillReportFolder(dir / "my");
    {
        db::Container report(dir / "my" / shell::kReportDatabase);
        ASSERT_EQ(
            sqlite3_exec(report.handle(),
                         "CREATE TRIGGER held BEFORE DELETE ON book_t BEGIN SELECT RAISE(ABORT, 'held'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
    }
    EXPECT_ANY_THROW(closeReportFolder(dir / "my", {2023, 12, 31}));
    EXPECT_EQ(column(dir / "my", kReport, "datvz").size(), 5u);
}

struct YearClosing : test::RepairFixture {
    std::vector<stdfs::path> orgs = folders();
    YearClosing() {
        for (const auto& folder : orgs) fillReportFolder(folder / shell::kReportFolder);
    }
    YearClosingHooks hooks(std::optional<std::string> answer) {
        return {.input = [answer](auto, auto, auto) { return answer; }, .closeWindows = [this] { ++closed; }};
    }
    int closed = 0;
};

TEST_F(YearClosing, ClosesEveryOrganisationAfterArchivingEachFolder) {
    messages->answers = {true};
    ASSERT_TRUE(_zakr_god(hooks("2023")));

    EXPECT_EQ(closed, 1);
    for (const auto& folder : orgs)
        EXPECT_EQ(column(folder / shell::kReportFolder, kReport, "datvz").size(), 2u) << folder;
    // One archive per organisation, each holding its rows as they were.
    std::size_t firstVolumes = 0;
    for (const auto& file : backups()) firstVolumes += file.extension() == ".001";
    EXPECT_EQ(firstVolumes, orgs.size());
    EXPECT_EQ(messages->shown.back().text, "Закрытие года по всем организациям завершено!");
}

TEST_F(YearClosing, NothingChangesWithoutAYearOrWhenTheBackupFails) {
    for (const auto& answer : {std::optional<std::string>{"0"}, std::optional<std::string>{}}) {
        EXPECT_FALSE(_zakr_god(hooks(answer)));
        EXPECT_TRUE(messages->shown.empty());
    }
    test::writeBytes(program / "db_deleted", "not a folder");
    messages->answers = {true};
    EXPECT_FALSE(_zakr_god(hooks("2023")));
    for (const auto& folder : orgs)
        EXPECT_EQ(column(folder / shell::kReportFolder, kReport, "datvz").size(), 5u);
    EXPECT_EQ(messages->shown.back().icon, shell::MessageIcon::Stop);
}

}  // namespace
}  // namespace pelt::schema::maintenance
