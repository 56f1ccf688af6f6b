#include <gtest/gtest.h>

#include "platform/fs/program_folder.h"
#include "reports/treasury/treasury_form.h"
#include "treasury_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form431Layout;
using reports::treasury::form43Layout;
using E = framework::report::CellEvent;

struct Form43Db : TreasuryDb {
    Form43Db() { addTable(reports::treasury::form43()); }
};

// One report of each KEKV level: 2000 over 2100 (2110 > 2111, 2112; 2120) and 2200 (2240), 3000 over
// 3100 > 3110, 4000 over 4100 > 4110, and the limit line 5000.
std::vector<Row> chain(std::int64_t type) {
    return {
        {type, 10, 0},
        {type, 20, 2000},
        {type, 30, 2100},
        {type, 40, 2110, {{"ostkr", "-1"}}},
        {type,
         50,
         2111,
         {{"zat", "100"}, {"lim", "60"}, {"ostn", "10"}, {"pzal", "5"}, {"finans", "50"}, {"rasx", "30"}}},
        {type, 60, 2112, {{"lim", "-1"}}},
        {type, 70, 2120, {{"lim", "15"}}},
        {type, 80, 2200},
        {type, 120, 2240, {{"lim", "25"}, {"ostkr", "77"}}},
        {type, 370, 3000},
        {type, 380, 3100},
        {type, 390, 3110, {{"zat", "7"}}},
        {type, 570, 4000},
        {type, 580, 4100},
        {type, 590, 4110, {{"zat", "20"}}},
        {type, 650, 5000, {{"lim", "999"}}}};
}

// The roll-up under the form's own rules, then the end remainder of every uncrossed row from the
// cells as they stand; a second total changes nothing.
TEST(Form43Totals, RollUpCapitalAndLimitRulesThenEveryRowsRemainder) {
    Form43Db db;
    db.add(form43Layout(), chain(1));
    auto form = db.form(form43Layout(), 1);
    form->DoSum();
    const std::vector<Cell> expected = {
        {1, 20, "zat", "100.00"},  {1, 370, "zat", "7.00"},     // 3000 holds no lending of its own
        {1, 570, "zat", "20.00"},  {1, 10, "zat", "127.00"},    // row 10 takes the lending once
        {1, 60, "lim", "-1.00"},   {1, 30, "lim", "75.00"},     // a crossed lim adds nothing
        {1, 10, "lim", "100.00"},  {1, 650, "lim", "25.00"},    // 5000: row 10 less the listed codes
        {1, 50, "ostkr", "25.00"}, {1, 120, "ostkr", "0.00"},   // typed remainder replaced
        {1, 10, "ostkr", "25.00"}, {1, 40, "ostkr", "-1.00"}};  // crossed remainder kept
    auto check = [&] {
        for (const Cell& e : expected) {
            SCOPED_TRACE(e.field + " of row " + std::to_string(e.nstr));
            EXPECT_EQ(db.cell(form43Layout(), e), e.value);
        }
    };
    check();
    form->DoSum();
    check();
}

// A crossed addend of the end remainder counts nothing (not as -1).
TEST(Form43Totals, CrossedAddendCountsNothingInTheRemainder) {
    Form43Db db;
    db.add(form43Layout(), {{1, 10, 0},
                            {1, 50, 2111, {{"ostn", "10"}, {"finans", "5"}, {"rasx", "-1"}, {"pzal", "2"}}},
                            {1, 60, 2112, {{"ostn", "-1"}, {"finans", "4"}}}});
    db.form(form43Layout(), 1)->DoSum();
    EXPECT_EQ(db.cell(form43Layout(), {1, 50, "ostkr", ""}), "13.00");
    EXPECT_EQ(db.cell(form43Layout(), {1, 60, "ostkr", ""}), "4.00");
}

// The whole installed row list: the capital line holds its own codes and the total adds the lending once.
TEST(Form43Totals, InstalledRowListTotalsCapitalAndLendingApart) {
    db::Container report(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    auto whole = [](const db::Value& v) { return v.decimal().rescaled(0).mantissa(); };
    const std::map<std::int64_t, const char*> zat = {{2111, "100"}, {3110, "7"}, {4111, "20"}, {4210, "3"}};
    std::map<std::int64_t, std::int64_t> nstr;
    std::vector<Row> rows;
    for (const db::Record& r : db::Table::stored(report, "zachto").fetch({.where = "rad43k <> 0"})) {
        const std::int64_t kekv = whole(r["kekv"]);
        nstr[kekv] = whole(r["rad43k"]);
        rows.push_back({1, nstr[kekv], kekv});
        if (zat.contains(kekv)) rows.back().cells = {{"zat", zat.at(kekv)}};
    }
    ASSERT_TRUE(nstr.contains(3000) && nstr.contains(4100));
    Form43Db db;
    db.add(form43Layout(), rows);
    db.form(form43Layout(), 1)->DoSum();
    EXPECT_EQ(db.cell(form43Layout(), {1, nstr[3000], "zat", ""}), "7.00");
    EXPECT_EQ(db.cell(form43Layout(), {1, nstr[4100], "zat", ""}), "20.00");
    EXPECT_EQ(db.cell(form43Layout(), {1, 10, "zat", ""}), "130.00");
}

// Type 3 sums the types of every class but 0 and 3, type 5 those of class 2, each of both recipients
// flags; the summary's own crossed cells stay.
TEST(Form43Totals, SummaryTypesTakeTheirClassesOfBothRecipientFlags) {
    struct Case {
        std::int64_t type;
        const char* finans;
    };
    for (const Case c : {Case{3, "1110.00"}, Case{5, "100.00"}}) {
        SCOPED_TRACE(c.type);
        Form43Db db;
        db.add(form43Layout(),
               {{.type = 1, .nstr = 50, .kekv = 2111, .cells = {{"finans", "1000"}}},
                {.type = 2, .nstr = 50, .kekv = 2111, .cells = {{"finans", "100"}}, .oderg = true},
                {.type = 7, .nstr = 50, .kekv = 2111, .cells = {{"finans", "10"}}},
                {.type = 6, .nstr = 50, .kekv = 2111, .cells = {{"finans", "5"}}},
                {.type = 2, .nstr = 50, .kekv = 2111, .cells = {{"finans", "1"}}, .kpk = 1011020},
                {.type = c.type, .nstr = 50, .kekv = 2111, .cells = {{"rasx", "-1"}}}});
        db.form(form43Layout(), c.type)->DoSum();
        EXPECT_EQ(db.cell(form43Layout(), {c.type, 50, "finans", c.finans}), c.finans);
        EXPECT_EQ(db.cell(form43Layout(), {c.type, 50, "rasx", "-1.00"}), "-1.00");
    }
}

TEST(Form43CellRule, SameCodeListOnEveryAmountColumn) {
    struct Case {
        std::int64_t kekv;
        bool crossed, open;
    };
    const Case cases[] = {{0, false, false},   {2111, false, true}, {2110, false, false}, {2120, false, true},
                          {5000, false, true}, {2111, true, false}, {3000, false, false}};
    for (const char* field : {"zat", "lim", "ostn", "pzal", "finans", "rasx", "fakt", "ostkr"})
        for (const Case& c : cases)
            EXPECT_EQ(form43Layout().cellRule.evaluate(field, {c.kekv, 50}, c.crossed, E::Click).open, c.open)
                << field << " kekv " << c.kekv;
    const auto rowCode = form43Layout().cellRule.evaluate("nstr", {2111, 50}, false, E::Leave);
    EXPECT_FALSE(rowCode.open);
    EXPECT_FALSE(rowCode.stores);
    EXPECT_FALSE(rowCode.totals);
    EXPECT_TRUE(form43Layout().cellRule.kekvShownAsX(0));
    EXPECT_FALSE(form43Layout().cellRule.kekvShownAsX(2));
}

// The merge of a subordinate's row, reached as the consolidation reaches it.
struct MergingForm : reports::treasury::TreasuryForm {
    using TreasuryForm::do_uorg_sum_repl;
    using TreasuryForm::TreasuryForm;
};

// A subordinate's row adds to or subtracts from the row of its number; a crossed cell on either side
// keeps the report's cell; the cells outside the form's merge stay.
TEST(Form43Merge, SubordinateRowsAddAndSubtractAroundCrossMarks) {
    struct Case {
        const TreasuryLayout& form;
        int op;
        const char *field, *own, *sub, *result;
    };
    const Case cases[] = {
        {form43Layout(), 0, "finans", "100", "30", "130.00"},
        {form43Layout(), 1, "finans", "100", "30", "70.00"},
        {form43Layout(), 0, "lim", "100", "-1", "100.00"},
        {form43Layout(), 0, "rasx", "-1", "30", "-1.00"},
        {form43Layout(), 0, "ostk", "100", "30", "100.00"},
        {form431Layout(), 0, "ostn_c", "5", "2.5", "7.50"},
        {form431Layout(), 1, "rate_odd", "5", "2", "3.00"},
        {form431Layout(), 0, "nkodval", "840", "978", "840.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form.formName) + " " + c.field);
        Form43Db db;
        db.addTable(reports::treasury::form431());
        db::Table& t = db.table(c.form);
        MergingForm form(c.form, framework::report::ReportTables{.report = t, .zachto = *db.zachto}, {});
        db::Record own = t.blank(), sub = t.blank();
        for (db::Record* r : {&own, &sub}) {
            (*r)["nstr"] = 50;
            (*r)["kekv"] = 2111;
        }
        own[c.field] = *db::Decimal::parse(c.own);
        sub[c.field] = *db::Decimal::parse(c.sub);
        EXPECT_TRUE(form.do_uorg_sum_repl(*t.layout(), *t.layout())(own, sub, c.op));
        EXPECT_EQ(framework::report::amountOf(own[c.field]).toString(2), c.result);
        sub["nstr"] = 60;
        EXPECT_FALSE(form.do_uorg_sum_repl(*t.layout(), *t.layout())(own, sub, c.op));
    }
}

}  // namespace
}  // namespace pelt::test
