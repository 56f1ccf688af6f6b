#include "framework/report/cell_text.h"

#include <gtest/gtest.h>

namespace pelt::framework::report {
namespace {

TEST(CellText, CrossMarkAmountsAndDates) {
    const db::FieldDecl amount = db::fields::N("sum_zat", 16, 2);
    const db::FieldDecl date = db::fields::D("datvz");
    EXPECT_EQ(displayText(amount, db::Decimal(-1)), "X");
    EXPECT_EQ(displayText(amount, db::Decimal::fromMantissa(12345, 2)), "123.45");
    EXPECT_EQ(displayText(date, db::DateText{"2010-03-31"}), "31/03/2010");
    EXPECT_EQ(parseCellText(amount, " x "), db::Value(db::Decimal(-1)));
    EXPECT_EQ(parseCellText(amount, "12,5"), db::Value(*db::Decimal::parse("12.5")));
    EXPECT_EQ(parseCellText(amount, "1.234"), std::nullopt);  // more decimals than the field keeps
    EXPECT_EQ(parseCellText(amount, "abc"), std::nullopt);
    EXPECT_EQ(parseCellText(date, "31/02/2010"), std::nullopt);
    EXPECT_EQ(parseCellText(date, "1.3.2010"), db::Value(db::DateText{"2010-03-01"}));
}

}  // namespace
}  // namespace pelt::framework::report
