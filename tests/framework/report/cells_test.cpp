#include "framework/report/cells.h"

#include <gtest/gtest.h>


namespace pelt::test {
namespace {

using framework::report::amountOf;
using framework::report::codeOf;
using framework::report::summedAmountOf;
using framework::report::wholeOf;

TEST(ReportCells, WholeNumbersDropTheFraction) {
    const struct {
        db::Value cell;
        std::int64_t whole;
    } cases[] = {
        {db::Value(), 0},
        {db::Value(std::int64_t{2210}), 2210},
        {db::Value(*db::Decimal::parse("20.9")), 20},
        {db::Value(*db::Decimal::parse("-1.5")), -1},
        {db::Value(49.99), 49},
        {db::Value(" 0110150 "), 110150},
        {db::Value("+30"), 30},
        {db::Value("12.7 грн"), 12},
        {db::Value("так"), 0},
        {db::Value(" -7"), -7},
        {db::Value("99999999999999999999"), 999999999999999999},
        {db::Value(1e300), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(wholeOf(c.cell), c.whole);
    }
    EXPECT_EQ(codeOf(db::Value(*db::Decimal::parse("2210.6"))), "2210");
    EXPECT_EQ(codeOf(db::Value(*db::Decimal::parse("-1"))), "-1");
}

TEST(ReportCells, AmountsAreExactAndCrossesSumAsZero) {
    EXPECT_EQ(amountOf(db::Value()).toString(2), "0.00");
    EXPECT_EQ(amountOf(db::Value(*db::Decimal::parse("0.125"))).toString(3), "0.125");
    EXPECT_EQ(amountOf(db::Value(0.1)).toString(6), "0.100000");
    EXPECT_EQ(amountOf(db::Value(" 12,50 ")).toString(2), "12.50");
    EXPECT_EQ(amountOf(db::Value("X")).toString(2), "0.00");
    EXPECT_EQ(amountOf(db::Value(db::Decimal(-1))).toString(0), "-1");
    EXPECT_EQ(summedAmountOf(db::Value(db::Decimal(-1))).toString(0), "0");
    EXPECT_EQ(summedAmountOf(db::Value("X")).toString(0), "0");
    EXPECT_EQ(summedAmountOf(db::Value(db::Decimal(-2))).toString(0), "-2");
}

}  // namespace
}  // namespace pelt::test
