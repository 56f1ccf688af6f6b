/*
 * Checks how total() computes a strax report and what it takes from the quarter before. Each test
 * stores input cells, totals the record and compares the results as text. For a later quarter the
 * earlier record has to exist first, since its months and running totals replace whatever was
 * typed in the new one. The worked first quarter, with 60 accrued and 15 transferred, serves
 * several tests, so changing it alters their expected figures.
 */
#include "fund_fixture.h"
#include "reports/payroll/funds/strax_report.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::record_set::RecordSet;
using test::amt;

struct StraxTotals : test::FundFixture {
    db::Table strax = table(straxTable());
    // Declared after strax because members are initialised in this order and the set is built on
    // that table.
    RecordSet set{strax};

    std::int64_t report(int quarter, std::vector<std::pair<std::string, const char*>> cells) {
        const std::int64_t recno = *set.create(2026, quarter);
        db::FieldValues values;
        // codnalog is the one text cell used here; the others are parsed as decimals.
        for (const auto& [field, value] : cells)
            values.emplace_back(field, field == "codnalog" ? db::Value(value) : db::Value(amt(value)));
        if (!values.empty()) strax.update(recno, values);
        return recno;
    }
    std::string cell(std::int64_t recno, const char* field) { return test::cellOf(strax, recno, field); }
    void expect(std::int64_t recno, std::vector<std::pair<const char*, const char*>> cells) {
        for (const auto& [field, value] : cells) EXPECT_EQ(cell(recno, field), value) << field;
    }
    // The first quarter of the worked example: accrued 60, transferred 15.
    std::int64_t firstQuarter(const char* rad16 = "0") {
        return report(1, {{"sum1", "100"},
                          {"sum2", "200"},
                          {"sum3", "300"},
                          {"rad3_1", "10"},
                          {"rad3_2", "20"},
                          {"rad3_3", "30"},
                          {"rad21_1", "5"},
                          {"rad21_2", "5"},
                          {"rad21_3", "5"},
                          {"rad16", rad16},
                          {"codnalog", "1234"},
                          {"p12", "1.2"}});
    }
};

TEST_F(StraxTotals, FirstQuarterTotalsWithoutCarryOver) {
    const auto q1 = firstQuarter();
    // With no earlier quarter, the typed rad2 and rad20 stay and enter the sums: 7 + 60 = 67 in
    // rad4 and 8 + 15 = 23 in rad22. The difference of 44 goes to rad29 and on to vnes1.
    strax.update(q1, {{"rad2", amt("7")}, {"rad20", amt("8")}});
    set.total(q1, straxDecl());
    expect(q1, {{"rad2", "7.00"},
                {"rad20", "8.00"},
                {"rad3", "60.00"},
                {"rad4", "67.00"},
                {"rad21", "15.00"},
                {"rad22", "23.00"},
                {"rad28", "23.00"},
                {"rad14", "67.00"},
                {"rad29", "44.00"},
                {"rad32", "44.00"},
                {"rad15", "0.00"},
                {"vnes1", "44.00"},
                {"vsum1", "100.00"},
                {"vsum3", "300.00"},
                {"sum_all_1", "600.00"},
                {"vsum_all_1", "600.00"},
                {"fot1", "600.00"},
                {"fot", "600.00"},
                {"codnalog", "1234"}});
}

TEST_F(StraxTotals, SecondQuarterCarriesTheFirstAndRecomputesEveryTotal) {
    // Totalled before the second quarter is, because rad2 and rad20 there come from this record's
    // computed rad4 and rad22.
    set.total(firstQuarter(), straxDecl());
    // Typed values such as sum1 999, rad2 7, sum38 99 and codnalog are there to be overwritten, by
    // the first quarter's values or by a computed sum.
    const auto q2 = report(
        2, {{"sum1", "999"},  {"sum4", "400"},       {"sum5", "500"},  {"sum6", "600"},   {"rad3_1", "40"},
            {"rad3_2", "40"}, {"rad3_3", "40"},      {"rad2", "7"},    {"rad21_1", "50"}, {"rad17", "10"},
            {"rad18_1", "1"}, {"rad18_2", "2"},      {"rad18_3", "3"}, {"rad16", "20"},   {"rad23", "4"},
            {"rad1", "30"},   {"rad5", "1"},         {"rad6", "2"},    {"rad11", "3"},    {"rad12", "4"},
            {"rad13", "5"},   {"sum32", "1"},        {"sum33", "2"},   {"sum34", "3"},    {"sum35", "4"},
            {"sum38", "99"},  {"codnalog", "TYPED"}, {"p12", "2"}});
    // rad14 works out as 30 + 180 + 1 + 2 + 3 - 4 - 5 = 207, where rad12 and rad13 are subtracted.
    // rad28 is 65 + 20 + 16 + 4 = 105, so rad29 is 102. vsum1 adds the first months of both
    // quarters, 100 + 400, and sum38 adds sum32 to sum35: 1 + 2 + 3 + 4 = 10.
    const std::vector<std::pair<const char*, const char*>> totalled = {
        {"sum1", "100.00"},        {"sum_all_1", "600.00"}, {"sum_all_2", "1500.00"},
        {"vsum1", "500.00"},       {"vsum2", "700.00"},     {"vsum3", "900.00"},
        {"vsum_all_1", "2100.00"}, {"rad2", "60.00"},       {"rad3", "120.00"},
        {"rad4", "180.00"},        {"rad20", "15.00"},      {"rad21", "50.00"},
        {"rad22", "65.00"},        {"rad18", "6.00"},       {"rad19", "16.00"},
        {"rad28", "105.00"},       {"rad14", "207.00"},     {"rad29", "102.00"},
        {"rad32", "102.00"},       {"rad15", "0.00"},       {"vnes2", "102.00"},
        {"vnes1", "0.00"},         {"fot2", "1500.00"},     {"fot", "2100.00"},
        {"sum38", "10.00"},        {"codnalog", "1234"},    {"p12", "1.20"}};
    set.total(q2, straxDecl());
    expect(q2, totalled);
    set.total(q2, straxDecl());  // totalling again changes nothing
    expect(q2, totalled);
}

TEST_F(StraxTotals, RowsFifteenTwentyNineAndThirtyTwoTakeTheSideThatIsAhead) {
    // Row 14 is 60 and row 28 is 15 + row 16.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "0.00", "45.00"}, {"45", "0.00", "0.00"}, {"100", "55.00", "0.00"}};
    // With rad16 at 0, 60 - 15 leaves 45 in rad29. At 45 the sides are equal and both cells are
    // zero. At 100, row 28 is 115, so the surplus of 55 goes to rad15 and rad29 is zero, not
    // negative.
    for (const auto& [rad16, rad15, rad29] : cases) {
        const auto q1 = firstQuarter(rad16);
        set.total(q1, straxDecl());
        expect(q1, {{"rad15", rad15}, {"rad29", rad29}, {"rad32", rad29}, {"vnes1", rad29}});
    }
}

TEST_F(StraxTotals, EachQuarterCarriesTheMonthsOfTheEarlierQuartersOnly) {
    for (int quarter = 2; quarter <= 4; ++quarter) {
        // Empties the table so that a round finds no records of the round before.
        strax.zap();
        std::vector<std::pair<std::string, const char*>> before, typed;
        static const char* const kTens[] = {"10", "20", "30", "40",  "50",  "60",
                                            "70", "80", "90", "100", "110", "120"};
        for (int m = 1; m <= 12; ++m) {
            // The earlier record gets all twelve months, later ones included, to show that those
            // are not carried.
            before.emplace_back("sum" + std::to_string(m), kTens[m - 1]);
            typed.emplace_back("sum" + std::to_string(m), "1");
        }
        report(quarter - 1, before);
        const auto current = report(quarter, typed);
        set.total(current, straxDecl());
        for (int m = 1; m <= 12; ++m) {
            // For the third quarter, months 1 to 6 come from the second: sum6 becomes 60.00, while
            // sum7 keeps the typed 1.00 although the earlier record holds 70.
            const std::string expected = m <= 3 * (quarter - 1) ? std::string(kTens[m - 1]) + ".00" : "1.00";
            EXPECT_EQ(cell(current, ("sum" + std::to_string(m)).c_str()), expected) << quarter << " " << m;
        }
    }
}

TEST_F(StraxTotals, TheFourthQuarterWritesRowTwentyNineIntoTheYearBoxOnly) {
    // There is no third-quarter record, so the typed rad1 of 9 is all that is owed and reaches
    // rad29 unchanged. The boxes of the first three quarters must keep their typed values.
    const auto q4 = report(4, {{"rad1", "9"}, {"vnes1", "1"}, {"vnes2", "2"}, {"vnes3", "3"}});
    set.total(q4, straxDecl());
    expect(q4, {{"vnes", "9.00"}, {"vnes1", "1.00"}, {"vnes2", "2.00"}, {"vnes3", "3.00"}});
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
