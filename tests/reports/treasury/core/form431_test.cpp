#include <gtest/gtest.h>

#include "reports/treasury/treasury_form.h"
#include "treasury_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form431Layout;
using E = framework::report::CellEvent;

struct Form431Db : TreasuryDb {
    Form431Db() { addTable(reports::treasury::form431()); }
    std::int64_t currency(std::int64_t nstr) {
        db::Table& t = table(form431Layout());
        return framework::report::wholeOf(
            t.fetch({.where = "nstr = " + std::to_string(nstr)}).front()["nkodval"]);
    }
    void setCurrency(std::int64_t nstr, std::int64_t code) {
        db::Table& t = table(form431Layout());
        t.update(t.fetch({.where = "nstr = " + std::to_string(nstr)}).front().recno(), {{"nkodval", code}});
    }
};

// The closing balances in both currencies come first, row by row, and then roll up with the rest; the
// hryvnia cells add up whatever the codes, the currency cells within one code, and the codes stay:
// 2110 of code 1 has no row of its code below it, the total line takes the first code below it (840),
// and 978 and the uncoded lending have total rows of their own.
TEST(Form431Totals, BalancesInBothCurrenciesThenTheRollUp) {
    Form431Db db;
    db.add(form431Layout(), {{1, 10, 0},
                             {1, 20, 2000},
                             {1, 30, 2100},
                             {1, 40, 2110},
                             {1,
                              50,
                              2111,
                              {{"ostn", "100"},
                               {"finans", "50"},
                               {"rasx", "30"},
                               {"pzal", "20"},
                               {"rate_odd", "9"},
                               {"ostn_c", "100"},
                               {"finans_c", "4"}}},
                             {1, 60, 2112, {{"ostn_c", "50"}, {"pzal", "-1"}, {"ostkr", "7"}}},
                             {1, 370, 3000},
                             {1, 570, 4000},
                             {1, 580, 4100},
                             {1, 590, 4110, {{"zat", "20"}, {"ostn_c", "1"}}}});
    db.setCurrency(50, 840);
    db.setCurrency(60, 978);
    db.setCurrency(40, 1);
    db.form(form431Layout(), 1)->DoSum();
    const std::vector<Cell> expected = {
        {1, 50, "ostkr", "100.00"},   {1, 60, "ostkr", "7.00"},  // a crossed cell keeps the balance
        {1, 50, "ostk_c", "104.00"},  {1, 60, "ostk_c", "50.00"},  {1, 40, "ostn_c", "0.00"},
        {1, 40, "ostk_c", "0.00"},    {1, 30, "ostn_c", "100.00"}, {1, 40, "ostkr", "107.00"},
        {1, 40, "rate_odd", "9.00"},  {1, 10, "zat", "20.00"},  // 4100 reaches row 10 through 4000 alone
        {1, 10, "ostn_c", "100.00"},  {1, 10, "ostk_c", "104.00"}, {1, 1978, "ostn_c", "50.00"},
        {1, 1978, "ostk_c", "50.00"}, {1, 1000, "ostn_c", "1.00"}, {1, 1000, "ostk_c", "1.00"}};
    for (const Cell& e : expected) {
        SCOPED_TRACE(e.field + " of row " + std::to_string(e.nstr));
        EXPECT_EQ(db.cell(form431Layout(), e), e.value);
    }
    EXPECT_EQ(db.currency(40), 1);
    EXPECT_EQ(db.currency(50), 840);
    EXPECT_EQ(db.currency(1978), 978);
}

// 2111 in dollars (840, opening 100.00) and 2112 in euros (978, opening 50.00) under 2110: the
// groups total one code and the other code's total row stands after the report's rows; a second total
// replaces it; one code throughout totals as before.
TEST(Form431Totals, CurrencyCodesAreTotalledApart) {
    struct Case {
        std::int64_t code2110, code2111, code2112;
        const char *group2110, *group2100, *total10;
        std::int64_t apartRow;  // 0: no total row apart
        const char* apart;
    } cases[] = {
        {0, 840, 978, "100.00", "100.00", "100.00", 1978, "50.00"},   // the first code below leads
        {978, 840, 978, "50.00", "100.00", "100.00", 1978, "50.00"},  // 2110 of its own code
        {0, 978, 840, "100.00", "100.00", "100.00", 1840, "50.00"},
        {0, 840, 840, "150.00", "150.00", "150.00", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code2110) + "/" + std::to_string(c.code2111) + "/" +
                     std::to_string(c.code2112));
        Form431Db db;
        db.add(form431Layout(), {{1, 10, 0},
                                 {1, 30, 2000},
                                 {1, 40, 2100},
                                 {1, 50, 2110},
                                 {1, 60, 2111, {{"ostn_c", "100"}}},
                                 {1, 70, 2112, {{"ostn_c", "50"}}}});
        db.setCurrency(50, c.code2110);
        db.setCurrency(60, c.code2111);
        db.setCurrency(70, c.code2112);
        auto form = db.form(form431Layout(), 1);
        for (int pass = 0; pass < 2; ++pass) {
            form->DoSum();
            EXPECT_EQ(db.cell(form431Layout(), {1, 50, "ostn_c", ""}), c.group2110);
            EXPECT_EQ(db.cell(form431Layout(), {1, 40, "ostn_c", ""}), c.group2100);
            EXPECT_EQ(db.cell(form431Layout(), {1, 10, "ostn_c", ""}), c.total10);
            EXPECT_EQ(db.cell(form431Layout(), {1, 10, "ostk_c", ""}), c.total10);
            EXPECT_EQ(db.table(form431Layout()).count({.where = "nstr >= 1000"}), c.apartRow == 0 ? 0 : 1);
            if (c.apartRow != 0) {
                EXPECT_EQ(db.cell(form431Layout(), {1, c.apartRow, "ostn_c", ""}), c.apart);
                EXPECT_EQ(db.cell(form431Layout(), {1, c.apartRow, "ostn", ""}), "0.00");
                EXPECT_EQ(db.currency(c.apartRow), c.apartRow - 1000);
            }
        }
        EXPECT_EQ(db.currency(50), c.code2110);
    }
}

// The currency code is typed into every row, the total row included, unless crossed; the amounts
// follow the code list.
TEST(Form431CellRule, CurrencyCodeInEveryRowAmountsByCode) {
    const auto open = [](const char* field, std::int64_t kekv, bool crossed) {
        return form431Layout().cellRule.evaluate(field, {kekv, 50}, crossed, E::Click).open;
    };
    EXPECT_TRUE(open("nkodval", 0, false));
    EXPECT_TRUE(open("nkodval", 2000, false));
    EXPECT_FALSE(open("nkodval", 2111, true));
    for (const char* field : {"zat", "ostn_c", "pzal", "rate_odd", "ostk_c", "ostkr"}) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(open(field, 2111, false));
        EXPECT_TRUE(open(field, 2120, false));
        EXPECT_FALSE(open(field, 2110, false));
        EXPECT_FALSE(open(field, 0, false));
        EXPECT_FALSE(open(field, 2111, true));
    }
}

}  // namespace
}  // namespace pelt::test
