#include "framework/report/estimate_fill.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/report/cells.h"
#include "report_fixture.h"

namespace pelt::framework::report {
namespace {

// The money row (fund code 0) with its change row, and the material row (fund code 1), each month
// carrying the same plan and limit; the report row's totals show which rows a button took.
class EstimateFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        estimate(0, "", 1000, 3000, 10, 100);
        estimate(0, "1", 1, 1, 1, 1);
        estimate(1, "", 20000, 60000, 200, 2000);
    }

    void estimate(std::int64_t fund, const char* change, int approved, int remainder, int plan, int limit) {
        db::FieldValues values = {{"myear", 2010},
                                  {"kpk", 5},
                                  {"kekv", 2210},
                                  {"uid_adi_tp", 1},
                                  {"vuz_", "R"},
                                  {"kode_set", fund},
                                  {"cnum", change},
                                  {"summe", db::Decimal(approved)},
                                  {"summe13", db::Decimal(remainder)}};
        for (int m = 1; m <= 12; ++m) {
            values.emplace_back("summep" + std::to_string(m), db::Decimal(plan));
            values.emplace_back("summel" + std::to_string(m), db::Decimal(limit));
        }
        data.koshto->insert(values);
    }

    std::int64_t row(std::int64_t kpk, std::int64_t sum) {
        return data.report->insert({{"kpk", kpk},
                                    {"nstr", 221},
                                    {"kekv", 2210},
                                    {"datvz", db::DateText{"2010-12-31"}},
                                    {"p_adi_tp", 1},
                                    {"sum_zat", db::Decimal(sum)}});
    }

    std::int64_t cell(std::int64_t recno) const {
        return wholeOf(data.report->get(recno)->operator[]("sum_zat"));
    }

    test::ReportDb data;
};

TEST_F(EstimateFillTest, EachButtonTakesItsAmountAndTheFundTheSettingAndKindAllow) {
    struct Case {
        EstimateSum sum;
        int month;
        const char* f4Mat;
        std::int64_t kind;
        std::int64_t expected;
    };
    using enum EstimateSum;
    const Case cases[] = {
        {Approved, 12, "1", 1, 1001},        // money only, change row included
        {Approved, 12, "2", 2, 20000},       // materials only
        {Approved, 12, "2", 3, 21001},       // the summary kind takes both funds
        {Approved, 12, "0", 2, 21001},       // without the setting every fund counts
        {Approved, 12, "", 1, 21001},        //
        {Approved, 12, "1", 4, 20000},       // currency: the fund of code 1
        {Plan, 3, "1", 1, 33},               // January to March
        {Plan, 12, "1", 1, 132},             // December: all twelve months
        {Plan, 12, "2", 2, 2400},            //
        {Limits, 3, "1", 1, 303},            // the limits keep the funds apart only under "1"
        {Limits, 3, "1", 2, 6000},           //
        {Limits, 12, "2", 1, 1212 + 24000},  //
        {Remainder, 12, "1", 3, 63001},      //
        {Remainder, 12, "1", 1, 3001},       //
    };
    const auto own = row(5, 9);
    const auto crossed = row(5, -1);
    const auto allProgrammes = row(-1, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.sum) << " month " << c.month << " F4_MAT '"
                                        << c.f4Mat << "' kind " << c.kind);
        fillFromEstimate(
            *data.report, ReportCondition().add("p_adi_tp", 1), "sum_zat", *data.koshto,
            {.sum = c.sum, .month = c.month, .kind = c.kind, .f4Mat = c.f4Mat, .reportKey = db::Value("R")});
        EXPECT_EQ(cell(own), c.expected);
        EXPECT_EQ(cell(crossed), -1);
        EXPECT_EQ(cell(allProgrammes), 0);  // no estimate rows are kept under KPK -1
    }
}

}  // namespace
}  // namespace pelt::framework::report
