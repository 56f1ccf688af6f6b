#include <gtest/gtest.h>

#include "framework/record_set/quarter.h"
#include "framework/record_set/record_set.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "support/temp_dir.h"

namespace pelt::framework::record_set {
namespace {

using namespace db::fields;

db::TableDecl reportTable() {
    return {.name = "fund",
            .fields = {C("pkey", 10), D("ddate"), C("codnalog", 20), N("a", 15, 2), N("b", 15, 2),
                       N("t", 15, 2), N("cnt", 6, 0), L("done")},
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

struct Fund : ::testing::Test {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    db::Table table = [this] {
        db::ensureTable(db, reportTable());
        return db::Table(db, reportTable());
    }();
    RecordSet set{table};
    // a of the previous quarter carried into b; t = a + b.
    RecordSetDecl decl{.table = "fund",
                       .carried =
                           [](int) {
                               return std::vector<Carry>{{"b", "a"}, {"codnalog", "codnalog"}};
                           },
                       .totals =
                           [](db::Record& r) {
                               r["t"] = r["a"].decimal() + r["b"].decimal();
                               return std::string();
                           }};

    std::int64_t report(int year, int quarter, const char* a, const char* codnalog = "") {
        const std::int64_t recno = *set.create(year, quarter);
        table.update(recno, {{"a", *db::Decimal::parse(a)}, {"codnalog", codnalog}});
        return recno;
    }
    std::string cell(std::int64_t recno, const char* field) { return set.record(recno)[field].toString(); }
};

TEST(Quarter, PeriodWordsOfEachQuarter) {
    const std::pair<text::Date, const char*> cases[] = {{{2026, 1, 1}, "перший квартал 2026"},
                                                        {{2026, 4, 1}, "перше півріччя 2026"},
                                                        {{2026, 7, 1}, "9 місяців 2026"},
                                                        {{2025, 10, 1}, "рік 2025"},
                                                        {{}, ""}};
    for (const auto& [date, words] : cases) EXPECT_EQ(periodWords(date), words);
}

TEST_F(Fund, CreateDatesTheFirstDayOfTheQuarterAndTheListShowsNewestFirst) {
    EXPECT_EQ(set.create(0, 1), std::nullopt);
    EXPECT_EQ(set.create(2026, 5), std::nullopt);
    EXPECT_EQ(table.count(), 0);
    const auto q3 = *set.create(2026, 3);
    const auto q1 = *set.create(2026, 1);
    const auto q1again = *set.create(2026, 1);
    const auto list = set.list();
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].date, "01/07/2026");
    EXPECT_EQ(list[1].date, "01/01/2026");
    EXPECT_EQ(list[2].date, "01/01/2026");
    EXPECT_EQ(set.find(list[0].key), q3);
    EXPECT_EQ(set.find(list[1].key), q1);
    EXPECT_EQ(set.find(list[2].key), q1again);
    EXPECT_NE(list[1].key, list[2].key);
}

TEST_F(Fund, DeleteHidesTheReportFromListFindAndCarryOver) {
    const auto q1 = report(2026, 1, "10");
    const auto q2 = report(2026, 2, "1");
    const std::string key(set.record(q1)["pkey"].text());
    set.remove("");
    EXPECT_EQ(set.list().size(), 2U);
    set.remove(key);
    EXPECT_EQ(set.list().size(), 1U);
    EXPECT_EQ(set.find(key), std::nullopt);
    set.total(q2, decl);
    EXPECT_EQ(cell(q2, "b"), "0.00");  // nothing carried from the deleted first quarter
}

TEST_F(Fund, CarryOverTakesTheFirstStoredReportOfThePreviousQuarterOfTheSameYearOnly) {
    report(2025, 3, "500", "OLD");    // the third quarter of last year is never taken
    report(2026, 1, "100", "FIRST");  // entered first: the one taken
    report(2026, 1, "200", "SECOND");
    const auto q2 = report(2026, 2, "7", "TYPED");
    const auto q3 = report(2026, 3, "9", "KEEP");
    const auto q4 = report(2026, 4, "3", "FOURTH");
    const auto q1late = report(2027, 1, "4", "TYPED1");

    set.total(q2, decl);
    EXPECT_EQ(cell(q2, "b"), "100.00");
    EXPECT_EQ(cell(q2, "t"), "107.00");
    EXPECT_EQ(cell(q2, "codnalog"), "FIRST");
    set.total(q2, decl);  // totalling twice gives what once gave
    EXPECT_EQ(cell(q2, "t"), "107.00");

    set.total(q3, decl);
    EXPECT_EQ(cell(q3, "b"), "7.00");
    EXPECT_EQ(cell(q3, "codnalog"), "FIRST");  // carried along from the second quarter's totalling

    set.total(q1late, decl);
    EXPECT_EQ(cell(q1late, "b"), "0.00");  // a first quarter copies nothing
    EXPECT_EQ(cell(q1late, "codnalog"), "TYPED1");

    set.remove(std::string(set.record(q3)["pkey"].text()));
    set.total(q4, decl);
    EXPECT_EQ(cell(q4, "b"), "0.00");  // no earlier quarter is tried
    EXPECT_EQ(cell(q4, "codnalog"), "FOURTH");
}

TEST_F(Fund, RoundingRoundsEveryNumericFieldHalvesAwayFromZero) {
    const auto r = report(2026, 1, "2.50");
    table.update(r, {{"b", *db::Decimal::parse("-2.5")}, {"t", *db::Decimal::parse("0.49")}, {"cnt", 3}});
    set.round(r);
    EXPECT_EQ(cell(r, "a"), "3.00");
    EXPECT_EQ(cell(r, "b"), "-3.00");
    EXPECT_EQ(cell(r, "t"), "0.00");
    EXPECT_EQ(cell(r, "cnt"), "3");
}

TEST_F(Fund, PrintCopyHoldsEveryFieldAndThePeriodWords) {
    const auto r = report(2026, 2, "12.30", "4411");
    const print::PrintTable copy = printCopy(table, set.record(r));
    ASSERT_EQ(copy.rows.size(), 1U);
    ASSERT_EQ(copy.fields.size(), table.decl().fields.size() + 1);
    EXPECT_EQ(copy.fields.back().name, "Monthi");
    EXPECT_EQ(std::get<std::string>(copy.rows[0].back()), "перше півріччя 2026");
    EXPECT_EQ(std::get<std::string>(copy.rows[0][1]), "01.04.2026");
    EXPECT_EQ(std::get<db::Decimal>(copy.rows[0][3]), *db::Decimal::parse("12.3"));
    EXPECT_EQ(std::get<bool>(copy.rows[0][7]), false);
}

}  // namespace
}  // namespace pelt::framework::record_set
