/*
 * Runs Form 7's report operations against a database in a temporary directory and compares cells
 * as text with two decimals. The usual path is that add lays the rows, form opens a TreasuryForm
 * on the same table, an operation such as DoSum or set_null rewrites that table, and cell reads
 * the outcome back. An amount of -1 is a cross mark and not a number, and much of what is expected
 * here is that summing, rounding and carrying over respect it. The cell rule is checked on the
 * layout alone, without a database.
 */
#include <gtest/gtest.h>

#include "treasury_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form7Layout;
using reports::treasury::TreasuryForm;

// The treasury database with Form 7's table beside the others.
struct Form7Db : TreasuryDb {
    // The base constructor has already created the database and the reference tables, so form7kd
    // is added to them here: first the table itself, then the handle that add, form and cell
    // share.
    Form7Db() {
        db::ensureTable(db, reports::treasury::form7kd());
        form7 = std::make_unique<db::Table>(db, reports::treasury::form7kd());
    }

    // Date and mk choose the period the rows belong to, while d_m is 1 throughout. The defaults
    // match the identity set in form, so such rows land in the report under test; another date or
    // mk puts them in a different period, as the carry-over test needs.
    void add(const std::vector<Row>& rows, text::Date date = kDate, std::int64_t mk = 1) {
        for (const Row& r : rows) {
            db::FieldValues values = {{"datvz", db::DateText{text::toStorageText(date)}},
                                      {"kpk", r.kpk},
                                      {"kekv", r.kekv},
                                      {"nstr", r.nstr},
                                      {"p_adi_tp", r.type},
                                      {"d_m", 1},
                                      {"m_k", mk},
                                      {"oderg", r.oderg}};
            // The parse result is dereferenced at once, so the texts in Row::cells must be
            // well-formed decimals such as "-1" or "1234.56".
            for (const auto& [field, text] : r.cells) values.emplace_back(field, *db::Decimal::parse(text));
            form7->insert(values);
        }
    }

    // Opens the report that add's defaults write to; type and oderg pick the rows within it. The
    // form is handed pointers into this fixture, so it is to be used while the Form7Db lives.
    std::unique_ptr<TreasuryForm> form(std::int64_t type, bool oderg = false) {
        auto f = std::make_unique<TreasuryForm>(
            form7Layout(),
            framework::report::ReportTables{
                .report = *form7, .zachto = *zachto, .vuzInfo = vuzInfo.get(), .corrForX = corrForX.get()},
            framework::report::ReportEnv{});
        f->identity() = {.ddate = kDate, .nkpk = kKpk, .naditp = type, .dm = 1, .mk = 1, .oderg = oderg};
        // The types table holds the class of each report type, by which the summary types 3, 4 and
        // 5 choose their source rows.
        f->setReportTypes(adiTp.get());
        f->setUp();
        return f;
    }

    // Looks the row up by type, row number, KPK and recipients flag; c.value plays no part, so
    // callers may leave it empty. The key has no date or period, so when several rows share it the
    // first one fetched is read. An absent row gives "missing", which differs from an empty
    // amount.
    std::string cell(const Cell& c) {
        framework::report::ReportCondition key;
        key.add("p_adi_tp", c.type).add("nstr", c.nstr).add("kpk", c.kpk).add("oderg", c.oderg);
        const std::vector<db::Record> rows = form7->fetch(key.toQuery(form7->decl()));
        if (rows.empty()) return "missing";
        return framework::report::amountOf(rows.front()[c.field]).toString(2);
    }

    std::unique_ptr<db::Table> form7;
};

// The rows may be of several report types; windowType and oderg name the one report that is opened
// and totalled.
struct TotalCase {
    const char* name;
    std::int64_t windowType;
    bool oderg;
    std::vector<Row> rows;
    std::vector<Cell> expected;
};

// Rows 10 and 20 (no code) (the expenditures' total) over 2000 > 2200 > 2270, 2280 > 2281, 2282.
std::vector<Row> chain(std::map<std::string, std::string> c2200 = {},
                       std::map<std::string, std::string> c2280 = {},
                       std::map<std::string, std::string> c2281 = {{"f1", "5"}, {"ff2", "1"}},
                       std::map<std::string, std::string> c2282 = {{"f1", "7"}}) {
    // With the defaults, f1 of 2280 becomes 5 + 7 = 12, 2200 becomes 12 + 3 = 15 and 2000 takes
    // 15. The 100 of 3110 climbs through 3100 to 3000, and row 20 ends at 15 + 100 = 115. Row 10
    // has no code either, but its 4 is neither replaced nor added.
    return {{1, 10, 0, {{"f1", "4"}}},
            {1, 20, 0},
            {1, 30, 2000},
            {1, 90, 2200, c2200},
            {1, 160, 2270, {{"f1", "3"}}},
            {1, 220, 2280, c2280},
            {1, 230, 2281, c2281},
            {1, 240, 2282, c2282},
            {1, 370, 3000},
            {1, 380, 3100},
            {1, 390, 3110, {{"f1", "100"}}}};
}

// Crossed cells act differently in the two kinds of total. In the roll-up, 2280 keeps its own f3
// of 9 when both children are crossed, and a crossed 2200 adds nothing to 2000, which gets 0. When
// type 3 gathers other types, a lone crossed source still replaces the typed 8 with 0. In its row
// 50, f2r becomes 1 + 2 = 3 and the typed 1000 is lost.
const std::vector<TotalCase>& totalCases() {
    static const std::vector<TotalCase> cases = {
        {"roll-up through every level; row 10 stays its own",
         1,
         false,
         chain(),
         {{1, 220, "f1", "12.00"},
          {1, 160, "f1", "3.00"},
          {1, 90, "f1", "15.00"},
          {1, 30, "f1", "15.00"},
          {1, 370, "f1", "100.00"},
          {1, 20, "f1", "115.00"},
          {1, 10, "f1", "4.00"},
          {1, 20, "ff2", "1.00"}}},
        {"crossed children leave the parent's own value; a crossed parent stays crossed",
         1,
         false,
         chain({{"f1", "-1"}}, {{"f3", "9"}}, {{"f1", "5"}, {"f3", "-1"}}, {{"f1", "7"}, {"f3", "-1"}}),
         {{1, 220, "f3", "9.00"}, {1, 220, "f1", "12.00"}, {1, 90, "f1", "-1.00"}, {1, 30, "f1", "0.00"}}},
        {"type 3 gathers the budget and special-account rows of its KPK and recipients flag",
         3,
         false,
         {{3, 50, 2111, {{"f1", "-1"}, {"f2r", "1000"}}},
          {1, 50, 2111, {{"f1", "10"}, {"f2r", "1"}}},
          {2, 50, 2111, {{"f1", "20"}, {"f2r", "2"}}},
          {7, 50, 2111, {{"f1", "40"}}},
          {6, 50, 2111, {{"f1", "100"}}},              // unclassed type
          {1, 50, 2111, {{"f1", "200"}}, kKpk, true},  // other recipients flag
          {1, 50, 2111, {{"f1", "400"}}, 1011020},     // other KPK
          {2, 60, 2112, {{"f2r", "-1"}}},              // a crossed source counts as 0
          {3, 60, 2112, {{"f2r", "8"}}}},
         {{3, 50, "f1", "-1.00"}, {3, 50, "f2r", "3.00"}, {3, 60, "f2r", "0.00"}}},
        {"type 4 gathers the budget rows with and without the flag, type 5 the special-account ones",
         4,
         false,
         {{4, 50, 2111},
          {1, 50, 2111, {{"f5", "10"}}},
          {1, 50, 2111, {{"f5", "5"}}, kKpk, true},
          {7, 50, 2111, {{"f5", "1"}}},
          {2, 50, 2111, {{"f5", "100"}}}},
         {{4, 50, "f5", "16.00"}}},
        {"type 5",
         5,
         false,
         {{5, 50, 2111},
          {2, 50, 2111, {{"f5", "100"}}},
          {2, 50, 2111, {{"f5", "1"}}, kKpk, true},
          {1, 50, 2111, {{"f5", "7"}}}},
         {{5, 50, "f5", "101.00"}}},
    };
    return cases;
}

TEST(Form7Totals, TotalsByReportType) {
    for (const TotalCase& c : totalCases()) {
        SCOPED_TRACE(c.name);
        // A new database for each case keeps the rows of one case out of the sums of the next.
        Form7Db db;
        db.add(c.rows);
        db.form(c.windowType, c.oderg)->DoSum();
        for (const Cell& e : c.expected)
            EXPECT_EQ(db.cell(e), e.value) << e.nstr << " " << e.field << " type " << e.type;
    }
}

// A summary type whose own class would admit it still leaves its own rows out, so a second total
// gives what the first gave.
TEST(Form7Totals, SummaryNeverGathersItsOwnRows) {
    Form7Db db;
    // Type 4 is moved from the summary class to class 1, the class it gathers, so the class alone
    // would now let its own rows in.
    for (const db::Record& r : db.adiTp->fetch())
        if (framework::report::wholeOf(r["uid"]) == 4) db.adiTp->update(r.recno(), {{"tp", 1}});
    db.add({{4, 50, 2111}, {1, 50, 2111, {{"f13", "10"}}}});
    auto f = db.form(4);
    // The first total stores 10 in the type 4 row. If that row counted as a source, the second
    // would give 10 + 10 = 20.
    f->DoSum();
    f->DoSum();
    EXPECT_EQ(db.cell({4, 50, "f13", "10.00"}), "10.00");
}

// Here op 0 adds, 10 + 4 = 14, and op 1 subtracts, 10 - 4 = 6. A cross mark in the source leaves
// the target's 100, and one in the target outlasts the source's 5.
TEST(Form7Totals, MergeKeepsCrossedCellsOnEitherSide) {
    Form7Db db;
    db.add({{1, 50, 2111, {{"f1", "100"}, {"f2r", "-1"}, {"ff3", "10"}}},
            {1, 50, 2111, {{"f1", "-1"}, {"f2r", "5"}, {"ff3", "4"}}},
            {1, 60, 2112, {{"f1", "1"}}}});
    auto f = db.form(1);
    std::vector<db::Record> rows = db.form7->fetch();
    for (int op : {0, 1}) {
        SCOPED_TRACE(op);
        // Each pass starts from a fresh copy of the first row; carrying the target on would make
        // the subtraction 14 - 4 = 10.
        db::Record target = rows[0];
        ASSERT_TRUE(f->mergeRow(target, rows[1], op));
        EXPECT_EQ(framework::report::amountOf(target["f1"]).toString(2), "100.00");
        EXPECT_EQ(framework::report::amountOf(target["f2r"]).toString(2), "-1.00");
        EXPECT_EQ(framework::report::amountOf(target["ff3"]).toString(2), op == 0 ? "14.00" : "6.00");
        // Row 60 has another number and code than the target, so the merge is refused.
        EXPECT_FALSE(f->mergeRow(target, rows[2], op));
    }
}

TEST(Form7Totals, DivisionAndRoundingKeepCrossMarksAndLeaveF2F9Unrounded) {
    Form7Db db;
    db.add({{1, 50, 2111, {{"f1", "1234.56"}, {"f2", "1234.56"}, {"f3", "-1"}}}});
    auto f = db.form(1);
    // Rounding to whole units turns f1 into 1235 but passes over f2, which still has its kopecks
    // for the division that follows.
    f->do_round(0);
    EXPECT_EQ(db.cell({1, 50, "f1", ""}), "1235.00");
    EXPECT_EQ(db.cell({1, 50, "f2", ""}), "1234.56");
    EXPECT_EQ(db.cell({1, 50, "f3", ""}), "-1.00");
    // 1234.56 / 1000 reads as 1.23 at two decimals. A divided cross mark would read as 0.00 and no
    // longer be a mark.
    f->do_div_1000();
    EXPECT_EQ(db.cell({1, 50, "f2", ""}), "1.23");
    EXPECT_EQ(db.cell({1, 50, "f3", ""}), "-1.00");
}

TEST(Form7Totals, ZeroingClearsEveryCellAndLaysTheCrossMarksAgain) {
    Form7Db db;
    const std::int64_t info = db.vuzInfo->insert({{"c_tbl_name", "form7kd"}});
    // The catalogue entry is tied to the table through the pkey of the vuz_info row, so that row
    // has to be inserted first. The range 10 to 10 covers a single row.
    db.corrForX->insert({{"p_vuz_info", std::string(db.vuzInfo->get(info)->operator[]("pkey").text())},
                         {"c_col_n", "f13"},
                         {"n_str_beg", 10},
                         {"n_str_end", 10},
                         {"period", -1}});
    db.add({{1, 10, 0, {{"f13", "5"}, {"f2r", "3"}, {"ff2", "-1"}}}, {1, 60, 2112, {{"f13", "7"}}}});
    // Cross marks come from the catalogue and not from what was typed: f13 of row 10 turns from 5
    // into -1, while the typed -1 in ff2 has no entry and becomes 0. Row 60 lies outside the
    // range, so its f13 is cleared.
    db.form(1)->set_null();
    for (const auto& [nstr, field, value] : std::vector<std::tuple<std::int64_t, std::string, std::string>>{
             {10, "f13", "-1.00"}, {10, "f2r", "0.00"}, {10, "ff2", "0.00"}, {60, "f13", "0.00"}})
        EXPECT_EQ(db.cell({1, nstr, field, ""}), value) << nstr << " " << field;
}

TEST(Form7CarryOver, TakesLastYearsAnnualClosingDebtsIntoTheOpeningCells) {
    constexpr text::Date kLastYear{2009, 12, 31};
    Form7Db db;
    db.add({{1, 50, 2111, {{"f1", "1"}, {"f5", "-1"}}}, {1, 60, 2112, {{"f1", "8"}}}, {1, 70, 2120}});
    auto f = db.form(1);
    // With no rows of last year there is nothing to carry, which is reported as false.
    EXPECT_FALSE(reports::treasury::carryOpening(*f, *form7Layout().carryOver));
    db.add({{1, 50, 2111, {{"f2r", "100"}, {"ff2", "7"}}}, {1, 70, 2120, {{"f2r", "-1"}, {"ff2", "3"}}}},
           kLastYear, 1);
    EXPECT_FALSE(reports::treasury::carryOpening(*f, *form7Layout().carryOver));  // a quarter is no year
    EXPECT_EQ(db.cell({1, 50, "f1", ""}), "1.00");

    // The annual rows have m_k 3. Row 50 is split in two, so f1 receives 5 + 6 = 11, while its
    // crossed f5 refuses the 2 from ff2. The three rows numbered 60 differ from the open report in
    // type, KPK or recipients flag, so its 8 stays. In row 70 the crossed f2r is carried on as a
    // cross in f1.
    db.add({{1, 50, 2111, {{"f2r", "5"}, {"ff2", "2"}}},
            {1, 50, 2111, {{"f2r", "6"}}},
            {1, 70, 2120, {{"f2r", "-1"}, {"ff2", "3"}}},
            {2, 60, 2112, {{"f2r", "40"}}},
            {1, 60, 2112, {{"f2r", "50"}}, 1011020},
            {1, 60, 2112, {{"f2r", "60"}}, kKpk, true}},
           kLastYear, 3);
    EXPECT_TRUE(reports::treasury::carryOpening(*f, *form7Layout().carryOver));
    for (const auto& [nstr, field, value] :
         std::vector<std::tuple<std::int64_t, std::string, std::string>>{{50, "f1", "11.00"},
                                                                         {50, "f5", "-1.00"},
                                                                         {60, "f1", "8.00"},
                                                                         {70, "f1", "-1.00"},
                                                                         {70, "f5", "3.00"}})
        EXPECT_EQ(db.cell({1, nstr, field, ""}), value) << nstr << " " << field;
}

TEST(Form7CellRule, OpensListedCodesAndRow10) {
    struct Case {
        std::int64_t kekv, nstr;
        bool open;
    };
    // Code 0 opens in row 10 and not in row 20, so the row number matters as well as the code.
    // Codes 2111 and 2272 open, while 2110 and 2270 above them stay closed.
    for (const Case& c : std::vector<Case>{{0, 10, true},
                                           {0, 20, false},
                                           {2111, 60, true},
                                           {2272, 180, true},
                                           {2120, 80, true},
                                           {5000, 650, true},
                                           {2110, 50, false},
                                           {2270, 160, false},
                                           {3000, 370, false}}) {
        const auto v = form7Layout().cellRule.evaluate("f1", {c.kekv, c.nstr}, false,
                                                       framework::report::CellEvent::Click);
        EXPECT_EQ(v.open, c.open) << c.kekv << " " << c.nstr;
        // Column ff2 stays closed even on the rows where f1 opens.
        EXPECT_FALSE(
            form7Layout()
                .cellRule.evaluate("ff2", {c.kekv, c.nstr}, true, framework::report::CellEvent::Click)
                .open);
    }
    // The same code and row open f1, so it is the field name that closes this cell.
    EXPECT_FALSE(
        form7Layout().cellRule.evaluate("nstr", {2111, 60}, false, framework::report::CellEvent::Click).open);
}

}  // namespace
}  // namespace pelt::test
