/*
 * Values formulas over a small table of accounting postings and checks the sums and the errors. A
 * block such as (361/2:801/1) names the credit account and sub-account, then the debit ones, and
 * is worth the sum of the matching postings; signs between blocks combine these sums.
 * get_formula_provodka takes a whole formula, get_formula_block_val one block without brackets,
 * and get_provodka the separate parts.
 */
#include "framework/imports/posting_formula.h"

#include <gtest/gtest.h>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/writer.h"
#include "support/temp_dir.h"

namespace pelt::framework::imports {
namespace {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

struct Posting {
    year_month_day date;
    const char* creditAccount;
    const char* creditSub;
    const char* debitAccount;
    const char* debitSub;
    std::int64_t amount;  // each a power of two, so a sum names the postings it holds
    bool deleted = false;
};

// The first four postings share their accounts and differ in date, adding up to 1 + 2 + 4 + 8 =
// 15. The others change an account, a sub-account or the deletion mark, so a wrong match shows up
// as an extra power of two in the sum.
const Posting kPostings[] = {
    {2026y / 2 / 10, "361", " 2", "801", " 1", 1},         {2026y / 5 / 10, "361", " 2", "801", " 1", 2},
    {2026y / 8 / 10, "361", " 2", "801", " 1", 4},         {2025y / 3 / 1, "361", " 2", "801", " 1", 8},
    {2026y / 1 / 15, "361", " 2", "802", " 1", 16},        {2026y / 1 / 15, "361", " 3", "801", " 1", 32},
    {2026y / 1 / 15, "361", "00", "801", " 1", 64},        {2026y / 1 / 15, "362", " 1", "801", " 1", 128},
    {2026y / 1 / 15, "361", " 2", "801", " 1", 256, true}, {2026y / 1 / 15, "", " 2", "801", " 1", 512},
};

// Passing false leaves out summe, for the test of a table that lacks a needed field.
std::vector<dbf::Field> postingFields(bool withAmount = true) {
    std::vector<dbf::Field> fields = {{"data", dbf::FieldType::Date, 8, 0},
                                      {"bskre", dbf::FieldType::Character, 3, 0},
                                      {"sskre", dbf::FieldType::Character, 2, 0},
                                      {"bsdeb", dbf::FieldType::Character, 3, 0},
                                      {"ssdeb", dbf::FieldType::Character, 2, 0}};
    if (withAmount) fields.push_back({"summe", dbf::FieldType::Numeric, 15, 2});
    return fields;
}

std::filesystem::path writePostings(const test::TempDir& dir) {
    std::vector<dbf::Row> rows;
    // The mantissa is the amount times 100 with two decimals, so an amount of 4 is stored as 4.00.
    for (const Posting& p : kPostings)
        rows.push_back(
            {0,
             p.deleted,
             {p.date, std::string(p.creditAccount), std::string(p.creditSub), std::string(p.debitAccount),
              std::string(p.debitSub), db::Decimal::fromMantissa(p.amount * 100, 2)}});
    dbf::writeTable(dir / "BAL.DBF", postingFields(), rows);
    // The file is written as BAL.DBF, so opening the returned path also relies on a lookup that
    // ignores letter case.
    return dir / "bal.dbf";
}

class PostingFormula : public ::testing::Test {
protected:
    // Must stay before table_, whose initialiser writes the postings into this directory.
    test::TempDir dir_;
    const PostingsTable table_ = PostingsTable::open(writePostings(dir_));
};

TEST_F(PostingFormula, FormulasOverAllPostings) {
    // Signs are applied from left to right without precedence: the mixed case gives (15 + 128) *
    // 32 = 4576, where multiplying first would give 15 + 4096 = 4111. A trailing sign or an
    // unclosed last block adds nothing, so both of those cases stay at 128.
    const struct {
        // Slash and colon both separate the parts, and parts after the fourth are ignored. A
        // one-digit sub-account matches the stored one padded with a blank, but accounts are
        // compared whole, so 36 does not match 361.
        const char* formula;
        std::int64_t value;
    } cases[] = {
        {"(361/2:801/1)", 1 + 2 + 4 + 8},  // the posting marked deleted never counts
        {"(361/ 2:801/ 1)", 15},
        {"(361:2:801:1)", 15},
        {"(361/2:801/1/9/9)", 15},
        {"(361/2:801/1)+(362/1:801/1)", 15 + 128},
        {"-(361/2:801/1)", -15},
        {"(361/2:801/1)+(362/1:801/1)*(361/3:801/1)", (15 + 128) * 32},
        {"(362/1:801/1)/(361/3:801/1)", 4},
        {"(362/1:801/1)-", 128},
        {"(362/1:801/1)+(361/2:801/1", 128},
        // any debit
        {"(361/2:   / )", 15 + 16},
        {"(361/2:   )", 15 + 16},
        {"(361/2:   /1)", 0},
        {"(361/2)", 0},
        {"(361/2::)", 0},
        // any credit sub-account, but "00" itself when any debit is taken
        {"(361/00:801/1)", 15 + 32 + 64},
        {"(361/00:   /)", 64},
        // exact comparisons
        {"(   /2:801/1)", 512},
        {"(36/2:801/1)", 0},
        {"(361/2:801 /1)", 0},
        {"", 0},
        {"361/2:801/1", 0},
        {"(361/2:801/1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_formula_provodka(c.formula, 0, table_), db::Decimal(c.value)) << c.formula;
}

TEST_F(PostingFormula, PeriodIsQuartersUpToOneOrAYear) {
    // 0 takes all postings. 1 to 4 take the months up to the end of that quarter in whatever year:
    // period 2 gives 1 + 2 + 8 = 11, where the 8 is from March 2025 and the August posting is left
    // out. A larger number such as 2026 selects that one year.
    const struct {
        int period;
        std::int64_t value;
    } cases[] = {{0, 15}, {1, 1 + 8},        {2, 1 + 2 + 8}, {3, 15},
                 {4, 15}, {2026, 1 + 2 + 4}, {2025, 8},      {2024, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(get_provodka(table_, "361", "2", "801", "1", c.period), db::Decimal(c.value)) << c.period;
    EXPECT_EQ(get_formula_block_val("361/2:801/1", 2, table_), db::Decimal(11));
}

TEST_F(PostingFormula, UnvaluableFormulaIsAnErrorNamingIt) {
    // A stray character or a missing sign between blocks is an error, unlike the trailing sign
    // accepted above. No posting matches 361/9, so that block is worth 0 and the division fails.
    const struct {
        const char* formula;
        const char* cause;
    } cases[] = {
        {"(361/2:801/1)x(362/1:801/1)", "стоїть \"x\""},    {"(361/2:801/1) (362/1:801/1)", "немає знака"},
        {"(361/2:801/1)(362/1:801/1)", "немає знака"},      {"x(361/2:801/1)", "стоїть \"x\""},
        {"(362/1:801/1)/(361/9:801/1)", "ділення на нуль"},
    };
    for (const auto& c : cases) {
        try {
            get_formula_provodka(c.formula, 0, table_);
            ADD_FAILURE() << c.formula;
        } catch (const PostingFormulaError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.formula), std::string::npos) << text;
            EXPECT_NE(text.find(c.cause), std::string::npos) << text;
        }
    }
    // The refused values lie outside both kinds of period: below 0, above the fourth quarter, and
    // with too few or too many digits for a year.
    for (const int period : {-1, 5, 999, 10000})
        EXPECT_THROW(get_provodka(table_, "361", "2", "801", "1", period), PostingFormulaError) << period;
}

TEST(PostingsTableOpen, TableLackingAFieldIsRefusedNamingIt) {
    test::TempDir dir;
    // No records are needed, because the absent field has to be noticed on opening, before a
    // formula is valued.
    dbf::writeTable(dir / "bal.dbf", postingFields(false), std::vector<dbf::Row>{});
    try {
        PostingsTable::open(dir / "bal.dbf");
        ADD_FAILURE();
    } catch (const dbf::DbfError& e) {
        EXPECT_NE(std::string(e.what()).find("summe"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace pelt::framework::imports
