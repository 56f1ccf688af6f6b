/*
 * Checks the Form 7 variant with named columns: its totals, its opening balances taken from last
 * year's Form 7, its cell rule and its cross marks. The tests lay rows through the shared fixture,
 * open the form with Form7kmDb::form, run one operation and read cells back by type and row
 * number. Two report tables are in play, because the carry-over reads Form 7's table and writes to
 * this form's. As elsewhere in these reports, -1 in a cell is a cross mark.
 */
#include <gtest/gtest.h>

#include "platform/fs/program_folder.h"
#include "reports/treasury/carry_over.h"
#include "treasury_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form7kmLayout;
using reports::treasury::TreasuryForm;

// The treasury database with the named-column Form 7 table and Form 7's own beside it.
struct Form7kmDb : TreasuryDb {
    // Both tables must be registered, since the fixture's table() falls back to Form 2's table for
    // a layout it can't find, and rows would then go there.
    Form7kmDb() {
        addTable(reports::treasury::form7km());
        addTable(reports::treasury::form7kd());
    }

    // Opens the report through the fixture and then supplies the settings, of which N_USOGO_7
    // alone has a value; any other name gives an empty string. The lambda holds its own copy of
    // usogo, so it stays valid after this call returns.
    std::unique_ptr<TreasuryForm> form(std::int64_t type, std::string usogo = "") {
        auto f = TreasuryDb::form(form7kmLayout(), type);
        f->setSettings(
            [usogo](std::string_view name) { return name == "N_USOGO_7" ? usogo : std::string(); });
        return f;
    }
    // Reads for the fixture's default KPK and with the recipients flag off.
    std::string cell(std::int64_t type, std::int64_t nstr, const char* field) {
        return TreasuryDb::cell(form7kmLayout(), {type, nstr, field, ""});
    }
};

// The unnamed namespace keeps this type apart from the TotalCase of the Form 7 tests, which has
// other members.
struct TotalCase {
    const char* name;
    std::int64_t windowType;
    std::string usogo;
    std::vector<Row> rows;
    std::vector<Cell> expected;
};

TEST(Form7kmTotals, TotalsByReportType) {
    // Row 630 gets 4 + 6 = 10 in place of the typed 100, and 0 + 2 = 2 where row 10 is crossed.
    // With N_USOGO_7 on, budget1_k is 3 + 4 = 7 and total2_k is 1 + 0 + 5 = 6; the setting is
    // accepted with a leading blank. Type 3 sums now_d as 1 + 2 + 40 + 200 = 243, so unlike Form
    // 7's type 3 it takes in the rows with the other recipients flag.
    const TotalCase cases[] = {
        {"row 630 sums rows 10 and 20; its crossed cells stay",
         1,
         "",
         {{1, 10, 0, {{"begin_d", "4"}, {"now_d", "-1"}, {"unfit_k", "1"}}},
          {1, 20, 0, {{"begin_d", "6"}, {"now_d", "2"}, {"unfit_k", "1"}}},
          {1, 630, 0, {{"begin_d", "100"}, {"unfit_k", "-1"}}}},
         {{1, 630, "begin_d", "10.00"}, {1, 630, "now_d", "2.00"}, {1, 630, "unfit_k", "-1.00"}}},
        {"N_USOGO_7 1: the payables are the sums of their parts, crossed parts as 0",
         1,
         " 1",
         {{1,
           50,
           1111,
           {{"budget1_k", "99"},
            {"ne_budget1_k", "3"},
            {"other1_k", "4"},
            {"total2_k", "99"},
            {"budget2_k", "1"},
            {"ne_budget2_k", "-1"},
            {"other2_k", "5"}}}},
         {{1, 50, "budget1_k", "7.00"}, {1, 50, "total2_k", "6.00"}}},
        {"without N_USOGO_7 the payables stay as typed",
         1,
         "0",
         {{1, 50, 1111, {{"budget1_k", "99"}, {"ne_budget1_k", "3"}}}},
         {{1, 50, "budget1_k", "99.00"}}},
        {"type 3 gathers every class but 0 and 3 of its KPK, of both recipients flags",
         3,
         "",
         {{3, 50, 1111, {{"begin_d", "-1"}, {"now_d", "1000"}}},
          {1, 50, 1111, {{"begin_d", "10"}, {"now_d", "1"}}},
          {2, 50, 1111, {{"begin_d", "20"}, {"now_d", "2"}}},
          {7, 50, 1111, {{"now_d", "40"}}},
          {6, 50, 1111, {{"now_d", "100"}}},              // unclassed type
          {4, 50, 1111, {{"now_d", "300"}}},              // a summary type
          {1, 50, 1111, {{"now_d", "200"}}, kKpk, true},  // other recipients flag
          {1, 50, 1111, {{"now_d", "400"}}, 1011020}},    // other KPK
         {{3, 50, "begin_d", "-1.00"}, {3, 50, "now_d", "243.00"}}},
        {"type 4 takes class 1, type 5 class 2",
         5,
         "",
         {{5, 50, 1111}, {1, 50, 1111, {{"discard_k", "7"}}}, {2, 50, 1111, {{"discard_k", "5"}}}},
         {{5, 50, "discard_k", "5.00"}}},
    };
    for (const TotalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The database is rebuilt for each case, because DoSum writes its results into the table.
        Form7kmDb db;
        db.TreasuryDb::add(form7kmLayout(), c.rows);
        db.form(c.windowType, c.usogo)->DoSum();
        for (const Cell& e : c.expected)
            EXPECT_EQ(db.cell(e.type, e.nstr, e.field.c_str()), e.value) << e.nstr << " " << e.field;
    }
}

TEST(Form7kmCarryOver, TakesOneOfLastYearsForm7ReportsByRowNumber) {
    constexpr text::Date kLastYear{2009, 12, 31};
    Form7kmDb db;
    // The two opening rows show both kinds of target: budget1_k is crossed and must refuse a
    // value, begin_d is a plain amount.
    db.TreasuryDb::add(form7kmLayout(), {{1, 50, 1111, {{"begin_d", "1"}, {"budget1_k", "-1"}}},
                                         {1, 60, 1112, {{"begin_d", "8"}}}});
    auto f = db.form(1);
    const auto& rule = *form7kmLayout().carryOver;
    // Form 7's table is still empty, so there is no report to take from.
    EXPECT_FALSE(reports::treasury::carryOpening(*f, rule));
    // Last year's Form 7 by quarter and by year: the annual report alone is taken.
    const reports::treasury::TreasuryLayout& form7 = reports::treasury::form7Layout();
    // The quarterly amounts are far larger than the annual ones, so a wrong period would show at
    // once in begin_d, as 500 or 511 instead of 11.
    db.TreasuryDb::add(form7, {{1, 50, 2111, {{"f2r", "500"}, {"f9r", "70"}}}}, kLastYear, 1);
    // Rows are matched by number and not by code: 2111 and 2112 both have number 50, so 5 + 6 = 11
    // goes into the row whose code is 1111. The row numbered 60 has the recipients flag set and
    // the open report does not, so it is passed over.
    db.TreasuryDb::add(form7,
                       {{1, 50, 2111, {{"f2r", "5"}, {"f9r", "2"}, {"ff2", "900"}}},
                        {1, 50, 2112, {{"f2r", "6"}}},
                        {1, 60, 2112, {{"f2r", "60"}}, kKpk, true}},
                       kLastYear, 3);
    EXPECT_TRUE(reports::treasury::carryOpening(*f, rule));
    EXPECT_EQ(db.cell(1, 50, "begin_d"), "11.00");
    EXPECT_EQ(db.cell(1, 50, "budget1_k"), "-1.00") << "a crossed cell is left";
    EXPECT_EQ(db.cell(1, 60, "begin_d"), "8.00") << "another recipients flag";
}

TEST(Form7kmCellRule, OpensTheOlderCodesAndRow10) {
    struct Case {
        std::int64_t kekv, nstr;
        bool open;
    };
    // Some codes behave the other way round from Form 7's rule: 3000 opens here and is closed
    // there, and 2120 is closed here and opens there. A change to one form's list must therefore
    // not be copied to the other.
    for (const Case& c : std::vector<Case>{{0, 10, true},
                                           {0, 20, false},
                                           {1111, 60, true},
                                           {1120, 70, true},
                                           {2200, 300, true},
                                           {5000, 610, true},
                                           {1100, 40, false},
                                           {2120, 320, false},
                                           {3000, 500, true},
                                           {2210, 330, false}}) {
        const auto v = form7kmLayout().cellRule.evaluate("begin_d", {c.kekv, c.nstr}, false,
                                                         framework::report::CellEvent::Click);
        EXPECT_EQ(v.open, c.open) << c.kekv << " " << c.nstr;
    }
}

// The installation's catalogue crosses the obligations of row 10, the debts on revenues.
TEST(Form7kmCrossMarks, InstalledCatalogueCrossesTheObligationsOfRow10) {
    Form7kmDb db;
    // The installed catalogue is opened read-only, and what the test needs is copied into the
    // temporary database.
    db::Container system(fs::programFolder() / "db_template" / "data_sys" / "data_sys.db",
                         db::OpenMode::ReadOnly);
    // The pkey is copied along with the name, because the corr_for_x rows refer to it; a newly
    // made key would leave them without a table.
    for (const db::Record& r : db::Table(system, schema::vuz_info()).fetch())
        if (r["c_tbl_name"].text() == "form7km")
            db.vuzInfo->insert({{"pkey", r["pkey"]}, {"c_tbl_name", "form7km"}});
    // The entries of all tables are copied, but those of other tables point to keys that are not
    // in this vuz_info.
    for (const db::Record& r : db::Table(system, schema::corr_for_x()).fetch())
        db.corrForX->insert({{"p_vuz_info", r["p_vuz_info"]},
                             {"c_col_n", r["c_col_n"]},
                             {"n_str_beg", r["n_str_beg"]},
                             {"n_str_end", r["n_str_end"]},
                             {"period", r["period"]}});
    // The row book decides which report rows insert_list makes, with rad7km as the row number. One
    // row lies under the cross marks, and the other is a control.
    db.zachto->insert({{"kekv", 0}, {"cname", "Доходи"}, {"rad7km", 10}});
    db.zachto->insert({{"kekv", 2111}, {"cname", "Заробітна плата"}, {"rad7km", 60}});
    db.form(1)->insert_list();
    // The report table was empty, so a cell that is not "missing" also shows that its row was
    // made. The 0.00 cells show that the marks are limited both by column and by row.
    EXPECT_EQ(db.cell(1, 10, "discard_k"), "-1.00");
    EXPECT_EQ(db.cell(1, 10, "unfit_k"), "-1.00");
    EXPECT_EQ(db.cell(1, 10, "begin_d"), "0.00");
    EXPECT_EQ(db.cell(1, 60, "discard_k"), "0.00");
}

}  // namespace
}  // namespace pelt::test
