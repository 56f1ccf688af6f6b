/*
 * Runs Form 6's own declaration over a small two-part report: its totals, its use of book formulas
 * and the file it sends. Each test adds book rows, calls insertList to turn them into report rows,
 * and only then enters amounts, since amounts changes rows that already exist. DoSum reaches the
 * form's totals through the callback given to the report. An amount of -1 stands for a crossed
 * cell throughout.
 */
#include "reports/annual/form6.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/two_part/two_part_fixture.h"

namespace pelt::reports::annual {
namespace {

using framework::two_part::TwoPartReport;

class Form6Test : public ::testing::Test {
protected:
    Form6Test()
        : data("form_dod15y_1", "form_dod15y_2", "d_15y_spr"),
          decl(form6()),
          report(decl.session.parts, data.tables(), {},
                 [this](TwoPartReport& r) { decl.totals(r, *data.zachto); }) {
        report.open({.ddate = {2009, 12, 31}, .nkpk = -1, .naditp = 1});
    }

    // Writes the given fields into each row of the part that has this number. A number without a
    // row changes nothing and raises no failure, and each text must parse as a decimal because the
    // result is dereferenced unchecked.
    void amounts(std::size_t part, std::int64_t nstr,
                 std::vector<std::pair<std::string, const char*>> cells) {
        for (const db::Record& r : data.parts[part]->fetch()) {
            if (framework::report::wholeOf(r["nstr"]) != nstr) continue;
            db::FieldValues values;
            for (const auto& [field, text] : cells) values.emplace_back(field, *db::Decimal::parse(text));
            data.parts[part]->update(r.recno(), values);
        }
    }

    test::TwoPartDb data;
    AnnualTwoPartDecl decl;
    // Declared after data and decl because its constructor reads both, and members are built in
    // the order of declaration.
    TwoPartReport report;
};

TEST_F(Form6Test, FirstPartFormulasAreReadFourWays) {
    data.addBookRow(5, "Попереду", "", "s30");  // a later formula row: settled by the second pass
    data.addBookRow(10, "Перший");
    data.addBookRow(20, "Другий");
    data.addBookRow(30, "Разом", "", "s10+s20");
    data.addBookRow(110, "Друга частина", "", "s30-s5+m10");
    report.insertList();
    amounts(0, 10, {{"zal_b", "1"}, {"zal_e", "2"}, {"vitr", "3"}, {"zal_er", "4"}});
    amounts(0, 20, {{"zal_b", "10"}, {"zal_e", "-1"}, {"vitr", "30"}, {"zal_er", "40"}});
    amounts(0, 30, {{"zal_b", "-1"}});
    report.DoSum();
    // Row 30 keeps its cross but passes its computed 1+10=11 on to row 5. In zal_e the crossed
    // entered row 20 counts as 0, so row 30 is 2+0=2.
    EXPECT_EQ(data.cells(0, "zal_b", "2009-12-31"), "5:11.00 10:1.00 20:10.00 30:-1.00");
    EXPECT_EQ(data.cells(0, "zal_e", "2009-12-31"), "5:2.00 10:2.00 20:-1.00 30:2.00");
    EXPECT_EQ(data.cells(0, "vitr", "2009-12-31"), "5:33.00 10:3.00 20:30.00 30:33.00");
    EXPECT_EQ(data.cells(0, "zal_er", "2009-12-31"), "5:44.00 10:4.00 20:40.00 30:44.00");
    // Part 2 reads part 1 as computed, and any prefix of it.
    EXPECT_EQ(data.cells(1, "sum", "2009-12-31"), "110:3.00");
}

TEST_F(Form6Test, TotallingRefreshesOnlyTheFirstPartsFormulas) {
    const auto total = data.addBookRow(30, "Разом", "", "s10");
    const auto second = data.addBookRow(110, "Друга частина", "", "s10");
    data.addBookRow(10, "Перший");
    report.insertList();
    amounts(0, 10, {{"zal_b", "6"}});
    data.book->update(total, {{"formula2", std::string("s10*2")}});
    data.book->update(second, {{"formula2", std::string("s10*3")}});
    report.DoSum();
    // Row 30 takes the new s10*2, 6*2=12, while row 110 still computes the s10 it got from
    // insertList: 6, not 18.
    EXPECT_EQ(data.cells(0, "zal_b", "2009-12-31"), "10:6.00 30:12.00");
    EXPECT_EQ(data.cells(1, "sum", "2009-12-31"), "110:6.00");
}

TEST_F(Form6Test, FileF6WritesThreeAmountsOfEachPart) {
    data.addBookRow(10, "Перший");
    data.addBookRow(150, "Друга частина");
    report.insertList();
    amounts(0, 10, {{"zal_b", "1.5"}, {"vitr", "-1"}, {"zal_er", "3"}});
    amounts(1, 150, {{"sum", "8"}});
    // The folder is passed with blanks around it and a backslash at its end, and the file must
    // still be found under it. The name joins F6, the number 5 and the year 09.
    const auto file = sendAnnualFile(decl, report, " " + data.dir.path().string() + "\\ ", 5, {});
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename(), "F6509.dbf");
    std::ifstream in(*file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // A dBase header has 32 bytes, 32 more for each of the four fields and one closing byte. A
    // record is the deletion flag, a code of 3 and three amounts of 16; one end byte follows the
    // last record.
    constexpr std::size_t kHeader = 32 + 4 * 32 + 1, kRecord = 1 + 3 + 3 * 16;
    ASSERT_EQ(bytes.size(), kHeader + 2 * kRecord + 1);
    EXPECT_EQ(bytes.substr(kHeader, kRecord), "  10            1.50           -1.00            3.00");
    EXPECT_EQ(bytes.substr(kHeader + kRecord, kRecord),
              " 150            8.00            0.00            0.00");
}

}  // namespace
}  // namespace pelt::reports::annual
