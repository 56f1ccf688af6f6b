/*
 * Checks how the totals of a straxx record follow from its typed cells and, in the second quarter,
 * from the quarter before. A test creates a record with chosen cells, calls total on it and reads
 * the stored cells back. total both writes to the table and returns a message, which is empty when
 * the row 21 check has nothing to say. Quarters of one test share a table, which is how the second
 * finds the first.
 */
#include "fund_fixture.h"
#include "reports/payroll/funds/straxx_report.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::record_set::RecordSet;
using test::amt;
using Cells = std::vector<std::pair<const char*, const char*>>;

struct StraxxTotals : test::FundFixture {
    db::Table straxx = table(straxxTable());
    RecordSet set{straxx};

    std::int64_t report(int quarter, const Cells& cells) {
        const std::int64_t recno = *set.create(2026, quarter);
        db::FieldValues values;
        // codnalog is the one text cell used here; the others are stored as amounts.
        for (const auto& [field, value] : cells)
            values.emplace_back(field,
                                std::string(field) == "codnalog" ? db::Value(value) : db::Value(amt(value)));
        if (!values.empty()) straxx.update(recno, values);
        return recno;
    }
    void expect(std::int64_t recno, const Cells& cells) {
        for (const auto& [field, value] : cells)
            EXPECT_EQ(test::cellOf(straxx, recno, field), value) << field;
    }
};

TEST_F(StraxxTotals, SectionTwoRowsAndTheRowTwentyOneCheck) {
    struct Case {
        Cells typed;
        Cells totalled;
        bool check;
    };
    // In the last case sums build on sums: rad2 is 16 + 35 = 51 from tsum11 and tsum12, and rad7
    // is 100 + 51 + 4 = 155 from rad1, rad2 and rad4. Row 21 comes to 160, which the typed 50, 100
    // and 10 of rad13_1, rad14 and rad15 match, so the check is silent. In the first case just 30
    // stands against 100.
    const Case cases[] = {
        // Row 11 - row 20 = 70 and row 22 = 30: row 21 is 100, row 25 stays, the check speaks.
        {{{"rad1", "70"}, {"rad13_1", "30"}},
         {{"rad7", "70.00"}, {"rad13", "100.00"}, {"rad14", "0.00"}},
         true},
        // Rows 22, 23, 24 and 26 zero: row 25 takes row 21 and the check is silent.
        {{{"rad1", "70"}}, {{"rad13", "70.00"}, {"rad14", "70.00"}, {"rad8", "0.00"}}, false},
        // Paid more than due: row 12 is the difference, row 21 never negative.
        {{{"rad1", "30"}, {"rad9", "100"}},
         {{"rad20", "100.00"}, {"rad12", "100.00"}, {"rad8", "70.00"}, {"rad13", "0.00"}, {"rad14", "0.00"}},
         false},
        // Every row of the section.
        {{{"srn", "10"},    {"rn1", "1"},    {"rn2", "2"},    {"rn3", "3"},      {"ssn", "20"},
          {"sn1", "4"},     {"sn2", "5"},    {"sn3", "6"},    {"rp1", "7"},      {"sp3", "3"},
          {"rad4_1", "1"},  {"rad4_2", "1"}, {"rad4_3", "1"}, {"rad8_1", "1"},   {"rad3", "5"},
          {"rad1", "100"},  {"rad5", "2"},   {"rad6", "3"},   {"rad11_1", "1"},  {"rad11_2", "2"},
          {"rad11_3", "3"}, {"rad9", "20"},  {"rad19", "1"},  {"rad13_1", "50"}, {"rad15", "10"},
          {"rad14", "100"}},
         {{"krn", "6.00"},
          {"tsum11", "16.00"},
          {"ksn", "15.00"},
          {"tsum12", "35.00"},
          {"rad2", "51.00"},
          {"tsum13", "7.00"},
          {"tsum14", "3.00"},
          {"rad10", "10.00"},
          {"rad4", "4.00"},
          {"rad7", "155.00"},
          {"rad11", "6.00"},
          {"rad20", "35.00"},
          {"rad12", "35.00"},
          {"rad8", "0.00"},
          {"rad13", "160.00"},
          {"rad14", "100.00"}},
         false},
    };
    // A case relies on a record without the cells of the case before: with 30 still in rad13_1,
    // the second case could not get 70 in rad13.
    for (const Case& c : cases) {
        const auto q1 = report(1, c.typed);
        EXPECT_EQ(set.total(q1, straxxDecl()), c.check ? kRow21Check : "");
        expect(q1, c.totalled);
    }
}

TEST_F(StraxxTotals, SectionOneAndTheInsuredBlockAddUpByQuarterAndYear) {
    // Small inputs show which cells meet. Along a quarter tsum1 is 1 + 2 + 3 = 6; across quarters
    // vrsum1 is rsum1 + rsum4 = 5; tsum9 joins the quarter sums, 6 + 4 = 10. In the insured block
    // ssrtd1 is rtd1 + rtd4 = 3 and srtd5 is srtd1 + srtd2 = 3.
    const auto q1 = report(1, {{"rsum1", "1"},
                               {"rsum2", "2"},
                               {"rsum3", "3"},
                               {"rsum4", "4"},
                               {"rsum13", "10"},
                               {"rsum24", "20"},
                               {"ssum1", "5"},
                               {"ssum12", "6"},
                               {"rtd1", "1"},
                               {"rtd4", "2"},
                               {"srtd1", "1"},
                               {"srtd2", "2"}});
    EXPECT_EQ(set.total(q1, straxxDecl()), "");
    expect(q1, {{"tsum1", "6.00"},
                {"tsum3", "4.00"},
                {"tsum15", "10.00"},
                {"tsum18", "20.00"},
                {"tsum2", "5.00"},
                {"tsum8", "6.00"},
                {"vrsum1", "5.00"},
                {"vrsum4", "10.00"},
                {"vrsum6", "20.00"},
                {"tsum9", "10.00"},
                {"tsum19", "30.00"},
                {"vssum1", "5.00"},
                {"vssum3", "6.00"},
                {"tsum10", "11.00"},
                {"ssrtd1", "3.00"},
                {"srtd5", "3.00"}});
}

TEST_F(StraxxTotals, TheSecondQuarterCarriesTheFirstQuartersCellsAndClosingTotals) {
    const auto q1 = report(1, {{"codnalog", "X1"},
                               {"srn", "10"},
                               {"rn1", "6"},
                               {"ssn", "20"},
                               {"sn1", "15"},
                               {"rp1", "7"},
                               {"sp1", "3"},
                               {"rsum1", "100"},
                               {"rsum13", "50"},
                               {"ssum2", "40"},
                               {"f1", "7"},
                               {"f11", "2"},
                               {"f111", "1"},
                               {"f1111", "9"},
                               {"rtd1", "1"},
                               {"rtd2", "2"},
                               {"rtd3", "3"},
                               {"srtd1", "4"}});
    // Totalled first, so that the closing totals of the first quarter are stored before the second
    // quarter needs them.
    set.total(q1, straxxDecl());
    // The typed values show which side wins. codnalog, srn and rsum1 are replaced: srn becomes 10
    // + 6 = 16 instead of 999. f1 is zero and takes the 7, while f1111 and srtd1 are filled and
    // keep 5 and 8. rn1 belongs to this quarter, so tsum11 is 16 + 4 = 20.
    const auto q2 = report(2, {{"codnalog", "TYPED"},
                               {"srn", "999"},
                               {"rsum1", "1"},
                               {"f1", "0"},
                               {"f1111", "5"},
                               {"srtd1", "8"},
                               {"rn1", "4"}});
    set.total(q2, straxxDecl());
    expect(q2, {{"codnalog", "X1"}, {"srn", "16.00"},    {"ssn", "35.00"},    {"srp", "7.00"},
                {"ssp", "3.00"},    {"tsum11", "20.00"}, {"rsum1", "100.00"}, {"rsum13", "50.00"},
                {"ssum2", "40.00"}, {"tsum1", "100.00"}, {"tsum15", "50.00"}, {"tsum2", "40.00"},
                {"f1", "7.00"},     {"f11", "2.00"},     {"f111", "1.00"},    {"f1111", "5.00"},
                {"rtd1", "1.00"},   {"rtd3", "3.00"},    {"srtd1", "8.00"},   {"ssrtd1", "1.00"}});
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
