/*
 * Tests the second parts of Forms 5 and 6 apart from any window: their totals, which read part 1,
 * and Form 5's import from a file of postings. Rows are inserted directly with their formulas, so
 * no book has to be filled. The condition says which rows are worked on, while the identity passed
 * beside it carries the type that decides how they are totalled. The import tests write the
 * settings file first and then either provide the postings or leave them out.
 */
#include "reports/annual/second_parts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/two_part/two_part_fixture.h"
#include "reports/annual/accounting_fixture.h"
#include "schema/reference_books.h"

namespace pelt::reports::annual {
namespace {

namespace report = framework::report;
using test::AccountingFiles;
using test::day;

const db::DateText kDate{"2011-12-31"};

// Picks the rows of one report type; date and programme are the same in all tests here.
report::ReportCondition shownOf(std::int64_t type) {
    return report::ReportCondition().add("datvz", kDate).add("kpk", -1).add("p_adi_tp", type);
}

report::ReportIdentity idOf(std::int64_t type) {
    return {.ddate = {2011, 12, 31}, .nkpk = -1, .naditp = type};
}

// Both parts' tables, their book and the report types 1 to 3 of classes 1 to 3.
struct SecondPartDb : test::TwoPartDb {
    SecondPartDb(std::string_view first, std::string_view second, std::string_view book)
        : TwoPartDb(first, second, book) {
        db::ensureTable(db, schema::adi_tp());
        types = std::make_unique<db::Table>(db, schema::adi_tp());
        for (int uid : {1, 2, 3}) types->insert(db::FieldValues{{"uid", uid}, {"tp", uid}});
    }
    // Part 0 is the first part and 1 the second. The field is named by the caller because the two
    // parts, and the first parts of the two forms, keep their amounts in different columns.
    void row(std::size_t part, std::int64_t nstr, std::string_view field, const char* amount,
             std::string_view formula2 = {}, std::int64_t type = 1) {
        parts[part]->insert(db::FieldValues{{"datvz", kDate},
                                            {"kpk", -1},
                                            {"p_adi_tp", type},
                                            {"nstr", nstr},
                                            {std::string(field), *db::Decimal::parse(amount)},
                                            {"formula2", formula2}});
    }
    // Shows part 2 of one type in row order, so rows of other types in the same table stay out of
    // the comparison.
    std::string sums(std::int64_t type = 1) const {
        std::string out;
        for (const db::Record& r : parts[1]->fetch(shownOf(type).toQuery(parts[1]->decl(), "nstr"))) {
            if (!out.empty()) out += ' ';
            out += std::to_string(report::wholeOf(r["nstr"])) + ":" + r["sum"].toString();
        }
        return out;
    }
    std::unique_ptr<db::Table> types;
};

using Totals = framework::formula::RunResult (*)(db::Table&, const report::ReportCondition&, const db::Table&,
                                                 const report::ReportIdentity&);

// Part 2 reads part 1's closing column; Form 5 counts a part-1 formula row as 0 and makes two passes,
// Form 6 counts it and makes one, so a later formula row still reads 0.
TEST(SecondParts, PartTwoFormulasReadPartOnesClosingAmounts) {
    const struct {
        const char *first, *second, *book, *closing;
        Totals totals;
        const char* expected;
    } cases[] = {
        {"form_dod14y_1", "form_dod14y_2", "d_14y_spr", "sum_e", form5SecondPartTotals,
         "610:15.25 620:6.00 630:3.00"},
        {"form_dod15y_1", "form_dod15y_2", "d_15y_spr", "zal_e", form6SecondPartTotals,
         "610:14.25 620:6.00 630:3.00"},
    };
    for (const auto& c : cases) {
        SecondPartDb data(c.first, c.second, c.book);
        data.row(0, 100, c.closing, "10.25");
        data.row(0, 200, c.closing, "5", "s100");
        data.row(0, 300, c.closing, "1");
        // Form 5 gives 10.25+0-1+6=15.25: row 200 has a formula and counts 0, and the second pass
        // sees row 620 as 6. Form 6 gives 10.25+5-1+0=14.25, as 620 is still 0 when 610 is
        // computed. The 99 entered is replaced in both.
        data.row(1, 610, "sum", "99", "s100+s200-s300+s620");
        data.row(1, 620, "sum", "0", "s630*2");
        data.row(1, 630, "sum", "3");
        const auto result = c.totals(*data.parts[1], shownOf(1), *data.types, idOf(1));
        EXPECT_TRUE(result.failures.empty()) << result.message();
        EXPECT_EQ(data.sums(), c.expected) << c.second;
        EXPECT_EQ(data.cells(0, c.closing), "100:10.25 200:5.00 300:1.00") << "part 1 is only read";
    }
}

TEST(SecondParts, AllTypesReportReplacesFormulaResultsButNotCrosses) {
    SecondPartDb data("form_dod14y_1", "form_dod14y_2", "d_14y_spr");
    data.row(1, 610, "sum", "4", "", 1);
    data.row(1, 610, "sum", "-1", "", 2);
    data.row(1, 630, "sum", "7", "", 2);
    data.row(1, 610, "sum", "0", "s630", 3);
    data.row(1, 630, "sum", "-1", "", 3);
    // The rows are those of type 3 in both runs; only the identity changes. Type 4 has no record
    // in the table of types, type 3 has one, and the expectation is for the state after both.
    for (std::int64_t type : {4, 3})
        form5SecondPartTotals(*data.parts[1], shownOf(3), *data.types, idOf(type));
    // 610: type 1's 4, type 2's cross adding nothing; 630 keeps its own cross.
    EXPECT_EQ(data.sums(3), "610:4.00 630:-1.00");
}

class SecondPartImport : public ::testing::Test {
protected:
    // The stream is a temporary, so the settings file is written and closed at the end of that
    // statement, before a test reads it.
    SecondPartImport() : vuzIni(data.dir.path() / "vuz.ini") {
        std::ofstream(vuzIni) << "[CONF]\nVORLEN_PATH_TO_BALANS=" << (data.dir.path() / "balans.dbf").string()
                              << "\n";
        data.row(1, 610, "sum", "7");
        data.row(1, 620, "sum", "5");
        // Record 1 is row 610, the first one inserted into part 2. The posting formula goes into
        // the field formula, not formula2, and row 620 gets none.
        data.parts[1]->update(1, {{"formula", std::string("(101/:141/)-(101/:999/)")}});
    }
    // Declared first because both the settings path and the files are built from its folder.
    SecondPartDb data{"form_dod14y_1", "form_dod14y_2", "d_14y_spr"};
    std::filesystem::path vuzIni;
    AccountingFiles files{data.dir.path()};
};

TEST_F(SecondPartImport, PostingFormulasFillTheirRowsOnly) {
    // The first pair of accounts gives 4+2.50=6.50 and the second takes 1 away, so 5.50 replaces
    // the 7 in row 610. Row 620 has no formula and keeps its 5.
    files.postings({{"101", "141", "u", 20, 0, "", "4"},
                    {"101", "141", "v", 30, 0, "", "2.50"},
                    {"101", "999", "u", 20, 0, "", "1"},
                    {"101", "141", "u", 20, 0, "", "1000", day(2010, 12, 20)}});  // last year's
    const auto result = importForm5SecondPart(*data.parts[1], shownOf(1), 2011, vuzIni);
    ASSERT_TRUE(std::holds_alternative<Form5ImportResult>(result));
    EXPECT_EQ(std::get<Form5ImportResult>(result).message(), "");
    EXPECT_EQ(data.sums(), "610:5.50 620:5.00") << "no ostatok.dbf is needed";
}

TEST_F(SecondPartImport, AMissingPostingsFileChangesNothing) {
    // No postings were written, so the file named in the settings does not exist. The import must
    // return a stop that names it, and row 610 must keep 7 instead of falling to 0.
    const auto result = importForm5SecondPart(*data.parts[1], shownOf(1), 2011, vuzIni);
    ASSERT_TRUE(std::holds_alternative<framework::imports::ImportStop>(result));
    EXPECT_NE(std::get<framework::imports::ImportStop>(result).text.find("balans.dbf"), std::string::npos);
    EXPECT_EQ(data.sums(), "610:7.00 620:5.00");
}

}  // namespace
}  // namespace pelt::reports::annual
