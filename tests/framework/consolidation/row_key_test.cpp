#include "framework/consolidation/row_key.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelt::test {
namespace {

using framework::consolidation::RowKey;

// A key of one field reads as a whole number exactly when its key text is that number's: rows whose
// texts differ ("0" typed as text against a blank or a 0) never share a number.
TEST(RowKey, AWholeNumberStandsForTheKeyTextOfThatNumber) {
    const auto layout = std::make_shared<const db::Layout>("t", std::vector<std::string>{"nstr", "kekv"});
    const RowKey::Bound key = RowKey({"nstr"}).bind(*layout);
    const struct {
        const char* what;
        db::Value value;
        std::optional<std::int64_t> whole;
    } cases[] = {
        {"a row number", db::Decimal(5), 5},
        {"cents that are whole", db::Decimal::fromMantissa(500, 2), 5},
        {"cents that are not", db::Decimal::fromMantissa(150, 2), std::nullopt},
        {"an integer", std::int64_t{-7}, -7},
        {"nothing", db::Value{}, 0},
        {"zero cents", db::Decimal::fromMantissa(0, 2), 0},
        {"blank text", "   ", 0},
        {"an empty date", db::DateText{}, 0},
        {"digits as text", " 12 ", 12},
        {"a negative number as text", "-3", -3},
        {"zero as text", "0", std::nullopt},
        {"a leading zero", "012", std::nullopt},
        {"minus zero", "-0", std::nullopt},
        {"text after digits", "5a", std::nullopt},
        {"a date", db::DateText{"2026-10-01"}, std::nullopt},
    };
    for (const auto& c : cases) {
        db::Record row(layout);
        row["nstr"] = c.value;
        EXPECT_EQ(key.whole(row), c.whole) << c.what;
    }
    db::Record row(layout);
    row["nstr"] = db::Decimal(5);
    row["kekv"] = db::Decimal(2210);
    EXPECT_EQ(RowKey({"nstr", "kekv"}).bind(*layout).whole(row), std::nullopt) << "a key of two fields";
}

}  // namespace
}  // namespace pelt::test
