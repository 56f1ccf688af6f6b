#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "import_fixture.h"

namespace pelt::reports::treasury::imports {
namespace {

// Codes of other products' tables may carry more digits, or larger doubles, than 64 bits hold.
TEST(DbfColumnsReadings, NumbersPastSixtyFourBitsGiveDefinedWholes) {
    const struct {
        const char* text;
        std::int64_t number;
    } texts[] = {
        {"  0100 ", 100},
        {"12ab", 12},
        {"x1", 0},
        {"99999999999999999999", 999999999999999999},  // the leading digits that fit
    };
    for (const auto& c : texts) EXPECT_EQ(leadingNumber(c.text), c.number) << c.text;

    test::TempDir dir;
    const double values[] = {12.7, -3.2, 1e300, -1e19, std::numeric_limits<double>::quiet_NaN()};
    std::vector<std::vector<dbf::Value>> rows;
    for (const double v : values) rows.push_back({v});
    const DbfColumns t = test::outsideTable(dir / "codes.dbf", {{"kfk", dbf::FieldType::Double, 8, 0}}, rows);
    std::vector<std::int64_t> wholes;
    for (const dbf::Row& r : t.table().rows) wholes.push_back(t.whole(r, 0));
    EXPECT_EQ(wholes, (std::vector<std::int64_t>{12, -3, 0, 0, 0})) << "beyond 64 bits: no code";
}

}  // namespace
}  // namespace pelt::reports::treasury::imports
