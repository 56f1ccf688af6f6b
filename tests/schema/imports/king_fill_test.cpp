/*
 * Checks how do_king fills the whole-number fields f2r and f9r from f2 and f9 under the different
 * values of the CNFKING setting. Each case starts from a new table and a new settings file, runs
 * the fill once, and compares both the fields and the setting left behind.
 */
#include <gtest/gtest.h>

#include "platform/text/ini_file.h"
#include "schema/imports/import_fixture.h"
#include "schema/imports/king_fill.h"

namespace pelt::test {
namespace {

using namespace db::fields;

struct KingFill : ImportFixture, ::testing::Test {
    void makeTable() const {
        const db::TableDecl decl{
            .name = "form7kd", .fields = {N("f2", 12, 2), N("f2r", 12, 0), N("f9", 12, 2), N("f9r", 12, 0)}};
        // The amounts are 1234.50 and -1 in the first row, -1234.50 and 2.50 in the second. Only
        // f2r of the first row is already filled, with 7.
        table(false, "my", decl,
              {{{"f2", db::Decimal::fromMantissa(123450, 2)}, {"f2r", 7}, {"f9", -1}},
               {{"f2", db::Decimal::fromMantissa(-123450, 2)}, {"f9", db::Decimal::fromMantissa(250, 2)}}});
    }
    std::vector<std::string> whole() const {
        std::vector<std::string> out;
        for (const auto& row : rows("my", "form7kd"))
            for (const char* f : {"f2r", "f9r"}) out.push_back(row[f].isEmpty() ? "-" : row[f].toString());
        return out;
    }
};

TEST_F(KingFill, ModesOfTheSetting) {
    struct Case {
        std::optional<const char*> setting;
        std::vector<std::string> expected;
    };
    // Halves round away from zero: -1234.50 gives -1235 and 2.50 gives 3. The 7 survives the
    // default and setting 3, which puts 0 into the empty fields; setting 2 overwrites it with
    // 1235.
    const std::vector<Case> cases = {
        {std::nullopt, {"7", "-1", "-1235", "3"}},  // missing: written as 1, empty fields only
        {"3", {"7", "0", "0", "0"}},
        {"2", {"1235", "-1", "-1235", "3"}},
    };
    for (const auto& c : cases) {
        // Without this, makeTable would add its two rows to those of the previous case.
        std::filesystem::remove(org / "my" / "kazna.db");
        makeTable();
        std::filesystem::remove(dir / "vuz.ini");
        if (c.setting) text::WriteFileIni(dir / "vuz.ini", "OTHER", "CNFKING", *c.setting);
        schema::imports::do_king(org / "my", dir / "vuz.ini");
        EXPECT_EQ(whole(), c.expected) << c.setting.value_or("missing");
        EXPECT_EQ(text::ReadFileIni(dir / "vuz.ini", "OTHER", "CNFKING"), c.setting.value_or("1"));
    }
}

}  // namespace
}  // namespace pelt::test
