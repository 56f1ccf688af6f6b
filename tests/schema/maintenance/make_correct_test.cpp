/*
 * Checks that make_correct brings the rows of the report tables into line with the line numbers of
 * the book, and that realignDates picks the dates for it. The fixture builds three databases in a
 * temporary folder: the book and the catalogue in a template, the report in "my". A test fills
 * them, then calls run(), which closes all three, runs make_correct on the files and reopens only
 * the report. The filling therefore comes before run(), and results are read back with live() or
 * from the tables. Tests that expect an exception or no action call make_correct themselves.
 */
#include "schema/maintenance/make_correct.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/maintenance/maintenance_error.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"
#include "support/refused_writes.h"
#include "support/temp_dir.h"

namespace pelt::schema::maintenance {
namespace {

using Row =
    std::tuple<std::int64_t, std::int64_t, std::string, std::int64_t>;  // kpk, kekv/nstr, name, amount

// period takes its month from the program date and its year from the run date, while month stays
// in the program's year: program 2024-12-02 with run 2025-01-04 gives 2025-11-30 and 2024-11-30.
TEST(RealignDates, MonthOfProgramAndYearOfRun) {
    struct Case {
        text::Date program, run, period;
        int kind;
        text::Date month;
    };
    // month is the last day of the month before the program date, 29 February for March 2024.
    // January is the exception: month stays at 31 January and period goes back to 31 December of
    // the year before. February and March both give 31 March as period.
    const Case cases[] = {
        {{2024, 1, 15}, {2024, 1, 20}, {2023, 12, 31}, 3, {2024, 1, 31}},
        {{2024, 2, 1}, {2024, 2, 3}, {2024, 3, 31}, 1, {2024, 1, 31}},
        {{2024, 7, 9}, {2024, 7, 9}, {2024, 6, 30}, 1, {2024, 6, 30}},
        {{2024, 10, 1}, {2024, 10, 1}, {2024, 9, 30}, 1, {2024, 9, 30}},
        {{2024, 11, 5}, {2024, 11, 5}, {2024, 10, 31}, 2, {2024, 10, 31}},
        {{2024, 12, 2}, {2025, 1, 4}, {2025, 11, 30}, 2, {2024, 11, 30}},
        {{2024, 3, 10}, {2024, 3, 10}, {2024, 3, 31}, 1, {2024, 2, 29}},
    };
    for (const Case& c : cases) {
        const RealignDates dates = realignDates(c.program, c.run);
        EXPECT_EQ(dates.period, c.period) << c.program.month;
        EXPECT_EQ(dates.periodKind, c.kind) << c.program.month;
        EXPECT_EQ(dates.month, c.month) << c.program.month;
    }
}

class MakeCorrect : public ::testing::Test {
protected:
    static constexpr text::Date kPeriod{2024, 3, 31};
    static constexpr text::Date kMonth{2024, 1, 31};
    // The same values as the February case above, fixed here so that the tests do not depend on
    // the day they run.
    const RealignDates dates{kPeriod, 1, kMonth};

    MakeCorrect() {
        using namespace db::fields;
        const auto templ = dir.path() / "db_template";
        std::filesystem::create_directories(templ / shell::kReportFolder);
        std::filesystem::create_directories(templ / shell::kSystemFolder);
        std::filesystem::create_directories(dir.path() / "my");
        books.emplace(templ / shell::kReportFolder / shell::kReportDatabase, db::OpenMode::Create);
        catalogue.emplace(templ / shell::kSystemFolder / shell::kSystemDatabase, db::OpenMode::Create);
        report.emplace(dir.path() / "my" / shell::kReportDatabase, db::OpenMode::Create);
        // Each of the two added columns holds the line numbers of one report table, rad2 for form2
        // and groshiy for dod18. A 0 means the book line has no place in that table.
        auto book = schema::zachto();
        book.fields.push_back(N("rad2", 4, 0));
        book.fields.push_back(N("groshiy", 4, 0));
        db::ensureTable(*books, book);
        db::ensureTable(*catalogue, schema::vuz_info());
        db::ensureTable(*catalogue, schema::corr_for_x());
        db::ensureTable(*report, {.name = "form2",
                                  .fields = {N("kpk", 7, 0), N("kekv", 6, 0), N("nstr", 4, 0),
                                             C("cname", 100), N("p_adi_tp", 5, 0), N("d_m", 1, 0),
                                             N("m_k", 1, 0), L("oderg"), D("datvz"), N("zat", 12, 2)}});
        db::ensureTable(*report, {.name = "dod18",
                                  .fields = {N("kpk", 7, 0), N("nstr", 4, 0), C("cname", 100),
                                             N("p_adi_tp", 5, 0), D("datvz"), N("suma", 12, 2)}});
        // c_rad_name ties a report table to its column in the book, and pkey is what cross() takes
        // as owner. GROSHIY has to find the lower case column groshiy, so the name must match in
        // any case.
        db::Table vuz(*catalogue, schema::vuz_info());
        vuz.insert(db::FieldValues{{"pkey", "F2"}, {"c_tbl_name", "form2"}, {"c_rad_name", "rad2"}});
        vuz.insert(db::FieldValues{{"pkey", "D18"}, {"c_tbl_name", "dod18"}, {"c_rad_name", "GROSHIY"}});
    }

    void bookLine(std::int64_t kekv, std::string name, std::int64_t rad2, std::int64_t groshiy) {
        db::Table::stored(*books, "zachto")
            .insert(db::FieldValues{{"kekv", kekv}, {"cname", name}, {"rad2", rad2}, {"groshiy", groshiy}});
    }
    void cross(std::string owner, std::string column, int first, int last, int period) {
        db::Table(*catalogue, schema::corr_for_x())
            .insert(db::FieldValues{{"p_vuz_info", owner},
                                    {"c_col_n", column},
                                    {"n_str_beg", first},
                                    {"n_str_end", last},
                                    {"period", period}});
    }
    void treasuryRow(std::int64_t kpk, std::int64_t kekv, std::int64_t nstr, text::Date date, db::Decimal zat,
                     int mk = 1) {
        db::Table::stored(*report, "form2")
            .insert(db::FieldValues{{"kpk", kpk},
                                    {"kekv", kekv},
                                    {"nstr", nstr},
                                    {"p_adi_tp", 1},
                                    {"d_m", 1},
                                    {"m_k", mk},
                                    {"oderg", false},
                                    {"datvz", db::DateText{text::toStorageText(date)}},
                                    {"zat", zat}});
    }
    // kpk, nstr, name, amount in whole kopecks of the live rows at `date`, sorted.
    std::vector<Row> live(std::string_view table, std::string_view number, std::string_view amount,
                          text::Date date) {
        // fetch() leaves out rows marked as deleted. Amounts are compared as integers with two
        // decimals, so 7 reads as 700 and the cross mark -1 as -100.
        std::vector<Row> rows;
        for (const auto& row :
             db::Table::stored(*report, table)
                 .fetch({.where = "datvz = :d", .params = {{"d", db::DateText{text::toStorageText(date)}}}}))
            rows.emplace_back(row["kpk"].decimal().rescaled(0).mantissa(),
                              row[number].decimal().rescaled(0).mantissa(), std::string(row["cname"].text()),
                              row[amount].decimal().rescaled(2).mantissa());
        std::ranges::sort(rows);
        return rows;
    }
    // make_correct gets folders and opens the databases itself, so the fixture lets go of them
    // first. books and catalogue stay empty afterwards, and bookLine() or cross() would then
    // dereference an empty optional.
    void run() {
        books.reset();
        catalogue.reset();
        report.reset();
        make_correct(dir.path() / "my", dir.path() / "db_template", dates);
        report.emplace(dir.path() / "my" / shell::kReportDatabase);
    }

    test::TempDir dir;
    // Declared after dir and so destroyed before it: no database is still open when the temporary
    // folder goes.
    std::optional<db::Container> books, catalogue, report;
};

TEST_F(MakeCorrect, TreasuryRowsFollowTheBookAndGetCrossMarks) {
    bookLine(2110, "Оплата праці", 20, 0);
    bookLine(2120, "Нарахування", 0, 0);
    bookLine(200, "Поточні видатки", 5, 0);
    bookLine(2210, "Предмети", 30, 0);
    bookLine(1000, "Інше", 40, 0);
    cross("F2", "zat", 30, 30, -1);
    // moved code with an amount and a stale cross mark, withdrawn code, code-less upper row, KEKV 1000.
    treasuryRow(2201, 2110, 15, kPeriod, db::Decimal(7));
    treasuryRow(2201, 2120, 25, kPeriod, db::Decimal(3));
    treasuryRow(2201, 0, 5, kPeriod, db::Decimal(1));
    treasuryRow(2201, 1000, 99, kPeriod, db::Decimal(-1));
    treasuryRow(-1, 2110, 20, kPeriod, db::Decimal(-1));
    treasuryRow(2201, 2110, 9999, {2022, 12, 31}, db::Decimal(2));
    run();

    const auto period = live("form2", "nstr", "zat", kPeriod);
    EXPECT_EQ(period, (std::vector<Row>{{-1, 5, "Поточні видатки", 0},
                                        {-1, 20, "Оплата праці", 0},
                                        {-1, 30, "Предмети", -100},
                                        {-1, 40, "Інше", 0},
                                        {2201, 5, "Поточні видатки", 100},
                                        {2201, 20, "Оплата праці", 700},
                                        {2201, 30, "Предмети", -100},
                                        {2201, 99, "", 0}}));
    auto form2 = db::Table::stored(*report, "form2");
    EXPECT_EQ(form2.count({.withDeleted = true}) - form2.count(), 2);  // the withdrawn and the 9999 row
    EXPECT_TRUE(live("form2", "nstr", "zat", kMonth).empty());         // no rows there: none are added
}

TEST_F(MakeCorrect, NumberedRowsMoveAndLoseOldNumbers) {
    bookLine(0, "Залишок", 0, 10);
    bookLine(0, "Надійшло", 0, 30);  // was 20
    cross("D18", "suma", 10, 10, 1);
    auto dod = db::Table::stored(*report, "dod18");
    const auto add = [&](std::int64_t kpk, std::int64_t nstr, text::Date date, std::int64_t suma) {
        dod.insert(db::FieldValues{{"kpk", kpk},
                                   {"nstr", nstr},
                                   {"p_adi_tp", 2},
                                   {"cname", "старе"},
                                   {"datvz", db::DateText{text::toStorageText(date)}},
                                   {"suma", suma}});
    };
    add(2201, 10, kMonth, 5);
    add(2201, 20, kMonth, 6);
    add(2201, 0, {2020, 12, 31}, 1);
    run();

    EXPECT_EQ(live("dod18", "nstr", "suma", kMonth),
              (std::vector<Row>{{2201, 10, "Залишок", 500}, {2201, 30, "Надійшло", 0}}));
    auto table = db::Table::stored(*report, "dod18");
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.count({.withDeleted = true}), 4);
}

// balance takes its lines from bal_spr in the report database, not from the template's book, and
// p_bal_spr refers to pkey there.
TEST_F(MakeCorrect, BalanceDropsRowsOfRemovedBookLinesAndAddsNewOnes) {
    using namespace db::fields;
    db::ensureTable(*report,
                    {.name = "bal_spr", .fields = {C("pkey", 10), N("nstr", 4, 0), N("p_adi_tp", 5, 0)}});
    db::ensureTable(*report, {.name = "balance",
                              .fields = {C("p_bal_spr", 10), N("nord", 4, 0), N("p_adi_tp", 5, 0),
                                         N("kpk", 7, 0), D("datvz"), C("cname", 10), N("suma", 12, 2)}});
    db::Table(*catalogue, schema::vuz_info())
        .insert(db::FieldValues{{"pkey", "B"}, {"c_tbl_name", "balance"}, {"c_rad_name", "bal2"}});
    auto book = db::Table::stored(*report, "bal_spr");
    book.insert(db::FieldValues{{"pkey", "A1"}, {"nstr", 10}, {"p_adi_tp", 1}});
    book.insert(db::FieldValues{{"pkey", "A2"}, {"nstr", 20}, {"p_adi_tp", 1}});
    // B1 repeats line number 10 under type 2, so matching by number alone would not tell it from
    // A1.
    book.insert(db::FieldValues{{"pkey", "B1"}, {"nstr", 10}, {"p_adi_tp", 2}});
    auto balance = db::Table::stored(*report, "balance");
    for (const auto& [key, nord] : std::vector<std::pair<const char*, int>>{{"A1", 10}, {"GONE", 30}})
        balance.insert(db::FieldValues{{"p_bal_spr", key},
                                       {"nord", nord},
                                       {"p_adi_tp", 1},
                                       {"kpk", 2201},
                                       {"datvz", db::DateText{text::toStorageText(kPeriod)}},
                                       {"suma", 4}});
    run();

    std::vector<std::pair<std::string, std::int64_t>> rows;
    for (const auto& row : db::Table::stored(*report, "balance").fetch())
        rows.emplace_back(row["p_bal_spr"].text(), row["nord"].decimal().rescaled(0).mantissa());
    // Only the type 1 book lines are added to the type 1 group; the row of the removed line is gone.
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::int64_t>>{{"A1", 10}, {"A2", 20}}));
}

TEST_F(MakeCorrect, AFailureOnALaterTableLeavesEveryTableAsItWas) {
    bookLine(2110, "Оплата праці", 20, 0);
    bookLine(0, "Залишок", 0, 10);
    treasuryRow(2201, 2110, 15, kPeriod, db::Decimal(-1));
    db::Table::stored(*report, "dod18")
        .insert(db::FieldValues{{"kpk", 2201},
                                {"nstr", 20},
                                {"p_adi_tp", 2},
                                {"datvz", db::DateText{text::toStorageText(kMonth)}}});
    books.reset();
    catalogue.reset();
    report.reset();
    {
        const test::RefusedWrites held(SQLITE_UPDATE, "dod18");
        EXPECT_ANY_THROW(make_correct(dir.path() / "my", dir.path() / "db_template", dates));
    }
    report.emplace(dir.path() / "my" / shell::kReportDatabase);

    EXPECT_EQ(live("form2", "nstr", "zat", kPeriod), (std::vector<Row>{{2201, 15, "", -100}}));
}

// With no report folder the call returns quietly. With "my" in place, the missing book in the
// template raises MaintenanceError.
TEST_F(MakeCorrect, MissingReportFolderDoesNothingAndMissingTemplateIsAnError) {
    EXPECT_NO_THROW(make_correct(dir.path() / "none", dir.path() / "db_template", dates));
    books.reset();
    std::filesystem::remove(dir.path() / "db_template" / shell::kReportFolder / shell::kReportDatabase);
    EXPECT_THROW(make_correct(dir.path() / "my", dir.path() / "db_template", dates), MaintenanceError);
}

}  // namespace
}  // namespace pelt::schema::maintenance
