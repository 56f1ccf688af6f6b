/*
 * Checks the totals of a treasury report over a group of programmes, along with the list of groups
 * offered and the date in the heading. KpkBook supplies the programme codes and names, the fixture
 * holds the report rows of single programmes, and kpkGroupRows adds those up by row number for the
 * chosen group. The choice -1 stands for all KPK and is no sum: it takes the rows stored under -1.
 */
#include <gtest/gtest.h>

#include "framework/params/programme_groups.h"
#include "reports/treasury/kpk_group_totals.h"
#include "treasury_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::kpkGroupRows;

// Fills the programme book with single programmes and with named groups. There is a programme
// 1012030 but no entry for 1012000, so that group can be listed only by deriving it from the code.
struct KpkBook {
    explicit KpkBook(db::Container& db) {
        db::ensureTable(db, schema::kpk());
        table = std::make_unique<db::Table>(db, schema::kpk());
        for (auto [code, name] : std::vector<std::pair<std::int64_t, const char*>>{{-1, "Усі КПК"},
                                                                                   {1011010, "КПК 10"},
                                                                                   {1011020, "КПК 20"},
                                                                                   {1012030, "КПК 30"},
                                                                                   {1011000, "Група 10110"},
                                                                                   {1010000, "Група 101"}})
            table->insert({{"kpk", code}, {"ckpk", name}});
    }
    std::unique_ptr<db::Table> table;
};

TEST(KpkGroupTotals, PickerListsEachGroupOnceAllKpkFirstDeletedProgrammesToo) {
    TreasuryDb db;
    KpkBook book(db.db);
    // A code yields two groups, by its first three and its first four digits: 1011010 gives
    // 1010000 and 1011000. The programmes share 1010000, yet it is listed once.
    EXPECT_EQ(framework::params::programmeGroups(*book.table),
              (std::vector<std::string>{"-1", "1010000", "1011000", "1012000"}));
    // A record marked as deleted still adds its groups, here 2020000 and 2021000.
    book.table->markDeleted(book.table->insert({{"kpk", 2021010}, {"ckpk", "Вилучена"}}));
    EXPECT_EQ(framework::params::programmeGroups(*book.table),
              (std::vector<std::string>{"-1", "1010000", "1011000", "1012000", "2020000", "2021000"}));
}

TEST(KpkGroupTotals, GroupsSumByRowNumber) {
    TreasuryDb db;
    KpkBook book(db.db);
    db.add(form2Layout(),
           {{.type = 1, .nstr = 10, .cells = {{"sum_fak", "1"}}, .kpk = 1011010},
            {.type = 1, .nstr = 15, .kekv = 2111, .cells = {{"sum_fak", "100"}}, .kpk = 1011010},
            {.type = 1,
             .nstr = 40,
             .kekv = 2110,
             .cells = {{"sum_fak", "-1"}, {"sum_fin", "2"}},
             .kpk = 1011010},
            {.type = 1, .nstr = 10, .cells = {{"sum_fak", "2"}}, .kpk = 1011020},
            {.type = 1, .nstr = 40, .kekv = 2110, .cells = {{"sum_fin", "3"}}, .kpk = 1011020},
            {.type = 1, .nstr = 10, .cells = {{"sum_fak", "4"}}, .kpk = 1012030},
            {.type = 2, .nstr = 10, .cells = {{"sum_fak", "1000"}}, .kpk = 1011010}});
    // The identity selects date, type and period. Its KPK of -1 does not narrow the group, which
    // is given by the last argument of kpkGroupRows.
    framework::report::ReportIdentity id{.ddate = kDate, .nkpk = -1, .naditp = 1, .dm = 1, .mk = 1};

    // Group 1011000 covers 1011010 and 1011020, so row 10 is 1 + 2 = 3; the 1000 belongs to type 2
    // and is left out. Row 15 has an amount but does not appear in the result.
    const auto two = kpkGroupRows(form2Layout(), *db.form2, *book.table, id, 1011000);
    // The assertion stops the test here, because the lines below index into the result.
    ASSERT_EQ(two.size(), 2U);
    EXPECT_EQ(two[0].nstr, 10);
    EXPECT_EQ(two[0].amounts.at("sum_fak").toString(2), "3.00");
    EXPECT_EQ(two[0].ckpk, "Група 10110");
    EXPECT_EQ(two[0].kpk, 1011000);
    // The first programme's cross mark survives although the second has no amount in that cell,
    // while sum_fin beside it is summed as 2 + 3 = 5.
    EXPECT_EQ(two[1].amounts.at("sum_fak").toString(2), "-1.00");
    EXPECT_EQ(two[1].amounts.at("sum_fin").toString(2), "5.00");

    // The wider group also takes in 1012030, so row 10 becomes 1 + 2 + 4 = 7.
    const auto four = kpkGroupRows(form2Layout(), *db.form2, *book.table, id, 1010000);
    ASSERT_EQ(four.size(), 2U);
    EXPECT_EQ(four[0].amounts.at("sum_fak").toString(2), "7.00");

    EXPECT_TRUE(kpkGroupRows(form2Layout(), *db.form2, *book.table, id, 2020000).empty());
}

TEST(KpkGroupTotals, AllKpkChoiceTakesTheWindowsOwnRows) {
    TreasuryDb db;
    KpkBook book(db.db);
    // Adding up the programmes as well would give 9 + 1 = 10.
    db.add(form2Layout(), {{.type = 1, .nstr = 10, .cells = {{"sum_fak", "9"}}, .kpk = -1},
                           {.type = 1, .nstr = 10, .cells = {{"sum_fak", "1"}}, .kpk = 1011010}});
    framework::report::ReportIdentity id{.ddate = kDate, .nkpk = -1, .naditp = 1, .dm = 1, .mk = 1};
    const auto rows = kpkGroupRows(form2Layout(), *db.form2, *book.table, id, -1);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].amounts.at("sum_fak").toString(2), "9.00");
    EXPECT_EQ(rows[0].ckpk, "Усі КПК");
}

TEST(KpkGroupTotals, HeadingDate) {
    using reports::treasury::groupHeadingDate;
    // The heading carries the day after the report date, across a year's end and onto 29 February
    // in a leap year. The exception among these cases is Form 2's v variant with mk 3, which keeps
    // 31 December; with mk 1 it moves on like the others.
    const struct {
        const TreasuryLayout& formDecl;
        text::Date date;
        std::int64_t mk;
        text::Date heading;
    } cases[] = {
        {form2Layout(), {2010, 3, 31}, 1, {2010, 4, 1}},
        {form2Layout(), {2010, 9, 30}, 1, {2010, 10, 1}},
        {form2Layout(), {2010, 12, 31}, 3, {2011, 1, 1}},
        {form2vLayout(), {2010, 12, 31}, 3, {2010, 12, 31}},
        {form2vLayout(), {2010, 12, 31}, 1, {2011, 1, 1}},
        {form41Layout(), {2012, 2, 28}, 2, {2012, 2, 29}},
    };
    for (const auto& c : cases) EXPECT_EQ(groupHeadingDate(c.formDecl, c.date, c.mk), c.heading);
}

}  // namespace
}  // namespace pelt::test

namespace pelt::test {
namespace {

// Form 4-3.1's group sums its currency cells and keeps one row's currency code.
TEST(KpkGroupTotals, CurrencyCodeIsNoSum) {
    TreasuryDb db;
    // The form's table is not among those the fixture makes itself, and table(form) would
    // otherwise give Form 2's.
    db.addTable(reports::treasury::form431());
    KpkBook book(db.db);
    const TreasuryLayout& form = reports::treasury::form431Layout();
    db.add(form, {{.type = 1,
                   .nstr = 50,
                   .kekv = 2111,
                   .cells = {{"ostn_c", "10"}, {"nkodval", "840"}},
                   .kpk = 1011010},
                  {.type = 1,
                   .nstr = 50,
                   .kekv = 2111,
                   .cells = {{"ostn_c", "5"}, {"nkodval", "840"}},
                   .kpk = 1011020}});
    // Both programmes fall into group 1011000 with the same row number, so they merge into one
    // row: ostn_c is 10 + 5 = 15, while a summed currency code would read 1680.
    framework::report::ReportIdentity id{.ddate = kDate, .nkpk = -1, .naditp = 1, .dm = 1, .mk = 1};
    const auto rows = kpkGroupRows(form, db.table(form), *book.table, id, 1011000);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].amounts.at("ostn_c").toString(2), "15.00");
    EXPECT_EQ(rows[0].amounts.at("nkodval").toString(0), "840");
}

}  // namespace
}  // namespace pelt::test
