/*
 * Covers the strrax report apart from its import: the sums of strraxSum, the choice of layouts by
 * utog, and the printed pages. Records and payment rows are written straight into the tables, so a
 * sum can be traced from a few typed cells. strraxSum stores its results in the record, and when a
 * quarter follows another it reads the earlier one, which therefore has to be summed first. The
 * print tests go on from the tables to rendered pages and search the text there.
 */
#include "reports/payroll/funds/strrax_report.h"
#include "framework/print/print_service.h"
#include "fund_fixture.h"
#include "schema/system_tables.h"
#include "support/printed_cells.h"

#include <map>
#include <tuple>

namespace pelt::reports::payroll::funds {
namespace {

using framework::record_set::RecordSet;
using test::amt;
using Cells = std::vector<std::pair<const char*, const char*>>;

struct Strrax : test::FundFixture {
    db::Table strrax = table(strraxTable());
    db::Table ppk15 = table(ppk15Table());
    RecordSet set{strrax};

    std::int64_t report(int quarter, const Cells& cells) {
        const std::int64_t recno = *set.create(2026, quarter);
        db::FieldValues values;
        for (const auto& [field, value] : cells) values.emplace_back(field, amt(value));
        if (!values.empty()) strrax.update(recno, values);
        return recno;
    }
    void pay(std::int64_t recno, const char* nd, const char* summe) {
        // Linked through pkey, not recno, as the import does it, so the sums and the print find
        // these rows in the same way.
        ppk15.insert(db::FieldValues{
            {"pkey_strrax", set.record(recno)["pkey"]}, {"nd", nd}, {"nd_summe", amt(summe)}});
    }
    void expect(std::int64_t recno, const Cells& cells) {
        for (const auto& [field, value] : cells)
            EXPECT_EQ(test::cellOf(strrax, recno, field), value) << field;
    }
};

TEST_F(Strrax, TheTotalsOfSectionsTwoThreeAAndThree) {
    // The 999 and both 500s sit in cells that have to stay out of the sums. a2 is 1 + 0.30 = 1.30,
    // and with a1 the a11 is 20 + 1.30 = 21.30. Against it stands a16: 7 from a14 and 5 + 6 from
    // the payment rows, 18 in all. The rest, 21.30 - 18 = 3.30, goes to a17 and a12 stays zero.
    const auto q1 = report(1, {{"n1fot5", "100"},
                               {"n1fot2", "50"},
                               {"n1fot9", "999"},
                               {"n1vn2", "30"},
                               {"n1vn25", "2"},
                               {"r1fot5", "1"},
                               {"r1vn2", "0.3"},
                               {"rsfot9", "4"},
                               {"a14_3", "7"},
                               {"a1", "20"},
                               {"a1_1", "500"},
                               {"v1", "500"}});
    pay(q1, "Лютий№3", "5");
    pay(q1, "Березень№7", "6");
    strraxSum(set, q1, ppk15, SectionFour::Add);
    expect(q1, {{"n1fot", "150.00"}, {"kvafot", "150.00"}, {"fot5", "100.00"},  {"fot2", "50.00"},
                {"fot", "150.00"},   {"n1vn", "32.00"},    {"kvavn25", "2.00"}, {"vn", "32.00"},
                {"rfot5", "1.00"},   {"rfot", "1.00"},     {"rsfot", "4.00"},   {"rvn", "0.30"},
                {"a2", "1.30"},      {"a11", "21.30"},     {"a14", "7.00"},     {"a15", "11.00"},
                {"a16", "18.00"},    {"a17", "3.30"},      {"a12", "0.00"},     {"kvafot9", "0.00"}});
}

TEST_F(Strrax, PlusAddsThePreviousQuartersSectionFourOnceAndMinusTakesItBack) {
    const auto q1 =
        report(1, {{"n1fot5", "100"}, {"n1vn2", "30"}, {"a14_3", "7"}, {"iv_41", "10"}, {"iv_36", "5"}});
    pay(q1, "Лютий№3", "11");
    // With no quarter before it there is nothing to add, yet iv_36 is still folded into iv_35.
    // Pressing plus again must leave 5 there, not 10.
    strraxSum(set, q1, ppk15, SectionFour::Add);
    expect(q1, {{"iv_35", "5.00"}, {"iv_499", "10.00"}});
    strraxSum(set, q1, ppk15, SectionFour::Add);  // added once
    expect(q1, {{"iv_35", "5.00"}});

    const auto q2 = report(2, {{"n1fot5", "10"}, {"iv_41", "3"}, {"iv_36", "1"}, {"sfot9", "8"}});
    // Brought forward whatever the section four mode: s holds the 11 paid in the first quarter,
    // which makes up a15 since this quarter has no payments. fot5 is 100 + 10 = 110. The first
    // quarter has no sfot9 to pass on, and the typed 8 stays.
    const Cells carried = {{"sfot5", "100.00"}, {"sfot", "100.00"}, {"svn2", "30.00"},
                           {"a14_1", "7.00"},   {"s", "11.00"},     {"fot5", "110.00"},
                           {"fot", "110.00"},   {"a15", "11.00"},   {"sfot9", "8.00"}};
    for (int press = 0; press < 2; ++press) {
        strraxSum(set, q2, ppk15, SectionFour::Add);
        expect(q2, carried);
        // iv_35: 0 + 5 from the first quarter, then iv_36 (1 + 5) folded in.
        expect(q2, {{"iv_41", "13.00"}, {"iv_36", "6.00"}, {"iv_35", "11.00"}, {"iv_499", "13.00"}});
    }
    // Taking back undoes the folding as well: iv_35 loses both the 5 that came from the first
    // quarter and the 6 folded in, and iv_41 returns from 13 to 3.
    strraxSum(set, q2, ppk15, SectionFour::TakeBack);
    expect(q2, carried);
    expect(q2, {{"iv_41", "3.00"}, {"iv_36", "1.00"}, {"iv_35", "0.00"}, {"iv_499", "3.00"}});
    strraxSum(set, q2, ppk15, SectionFour::TakeBack);  // nothing more to take back
    expect(q2, {{"iv_41", "3.00"}});
}

TEST_F(Strrax, UtogIsTheLastRowOfTheOrganisation) {
    db::Table settings = table(schema::settings());
    // With several rows for one organisation the one inserted last decides. A leading space is
    // tolerated and a fraction is kept, while text that is no number, no row, or a row of another
    // organisation gives 0.
    const std::pair<std::vector<std::pair<const char*, const char*>>, const char*> cases[] = {
        {{}, "0"},
        {{{"ORG1", " 1"}}, "1"},
        {{{"ORG1", "0"}, {"ORG1", "1"}}, "1"},
        {{{"ORG1", "1.5"}}, "1.5"},
        {{{"ORG1", "abc"}}, "0"},
        {{{"ORG2", "1"}}, "0"},
    };
    for (const auto& [rows, expected] : cases) {
        // Emptied before a case, or rows of the case before would still be found for ORG1.
        settings.zap();
        for (const auto& [org, value] : rows)
            settings.insert(
                db::FieldValues{{"p_child", org}, {"c_name", "UTOG"}, {"c_val", value}, {"c_type", "N"}});
        EXPECT_EQ(utogOf(settings, "ORG1"), amt(expected)) << expected;
    }
}

TEST(StrraxLayouts, UtogChoosesTheWithheldBlocksLayout) {
    // 0 shows just the two-rate layout and 1 just the three-rate one; 1.5 shows both like 2, so
    // the value is compared as it is and not rounded.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"0", false, true}, {"1", true, false}, {"2", true, true}, {"1.5", true, true}};
    for (const auto& [utog, three, two] : cases) {
        const WithheldLayouts shown = withheldLayouts(amt(utog));
        EXPECT_EQ(shown.threeRates, three) << utog;
        EXPECT_EQ(shown.twoRates, two) << utog;
    }
}

TEST(StrraxLayouts, TheTwoRateBoxesAreBoundDownEachColumnWithoutTheQuarterPercentRow) {
    std::map<std::string, std::string> bound;  // box name -> field, of the two-rate layout
    for (const framework::record_set::Box& box : strraxDecl().parts.at(0).boxes)
        if (box.block == kTwoRates) bound[box.name] = box.field;
    // Box numbers run on through groups of three: the 2 rate, the 5 rate and their total. The
    // second eighteen repeat the first for the contributions, so Vqtextbox1 is svn2 and
    // Vqtextbox19 is rsvn2. No vn25 field may appear among them.
    const char* const expected[] = {
        "svn2",  "svn5",  "svn",  "kvavn2",  "kvavn5",  "kvavn",  "n1vn2", "n1vn5", "n1vn",
        "n2vn2", "n2vn5", "n2vn", "n3vn2",   "n3vn5",   "n3vn",   "vn2",   "vn5",   "vn",
        "rsvn2", "rsvn5", "rsvn", "rkvavn2", "rkvavn5", "rkvavn", "r1vn2", "r1vn5", "r1vn",
        "r2vn2", "r2vn5", "r2vn", "r3vn2",   "r3vn5",   "r3vn",   "rvn2",  "rvn5",  "rvn"};
    // Checked first because the lookup below would add an empty entry for a missing box; equal box
    // names would also lower this count.
    ASSERT_EQ(bound.size(), 36U);
    for (int i = 1; i <= 36; ++i) EXPECT_EQ(bound["Vqtextbox" + std::to_string(i)], expected[i - 1]) << i;
}

TEST_F(Strrax, ThePrintCopyHasOneRowPerPaymentAndAnEmptyOneWithout) {
    const auto q4 = report(4, {{"a1", "3"}});
    // Without payments the call inserts an empty row into ppk15 itself, so that the copy has a row
    // to carry the record. That row stays, which is why one payment later gives two rows and is
    // found at index 1.
    auto tables = strraxPrintTables(strrax, set.record(q4), ppk15, amt("1"));
    ASSERT_EQ(tables.at(0).rows.size(), 1U);
    EXPECT_EQ(ppk15.count(), 1);  // the empty row stays
    pay(q4, "Жовтень№12", "40");
    tables = strraxPrintTables(strrax, set.record(q4), ppk15, amt("1"));
    const print::PrintTable& copy = tables.at(0);
    ASSERT_EQ(copy.rows.size(), 2U);
    ASSERT_EQ(tables.at(1).rows.size(), 1U);
    // Counted from the end, where monthi, nd, the payment amount and utog stand as the last four
    // columns; a column added behind them would shift these positions.
    const std::size_t nd = copy.fields.size() - 3, monthi = nd - 1;
    EXPECT_EQ(std::get<std::string>(copy.rows[1][nd]), "Жовтень№12");
    EXPECT_EQ(std::get<std::string>(copy.rows[1][monthi]), "рік 2026");
    EXPECT_EQ(std::get<db::Decimal>(copy.rows[1].back()), amt("1"));

    std::vector<std::string> pages;
    for (const char* layout : {"strrax", "strrax1"}) {
        // Both layouts are rendered from the same tables; strrax1 is the one that must show the
        // payment.
        const auto page = print::renderPrint({.layout = layout, .tables = tables}, print::programRepFolder());
        ASSERT_TRUE(page.ok) << page.error;
        EXPECT_NE(page.html.find("рік 2026"), std::string::npos) << layout;
        pages.push_back(page.html);
    }
    EXPECT_NE(pages[1].find("Жовтень№12"), std::string::npos);
    EXPECT_NE(pages[1].find("40.00"), std::string::npos);
    // The record's sections print once, the payment rows once each.
    for (const std::string& page : pages) {
        // Found for certain, as the loop above has checked it. The copy holds two rows that both
        // carry the period, so printing the sections per row would give a second match.
        const auto first = page.find("рік 2026");
        EXPECT_EQ(page.find("рік 2026", first + 1), std::string::npos);
    }
}

TEST_F(Strrax, ThePaymentPagePrintsEveryPaymentRow) {
    const auto q2 = report(2, {});
    pay(q2, "Квітень№12№15", "250");
    pay(q2, "Травень№20", "70");
    pay(q2, "Червень№31", "40.5");
    const auto tables = strraxPrintTables(strrax, set.record(q2), ppk15, amt("0"));
    const auto page = print::renderPrint({.layout = "strrax1", .tables = tables}, print::programRepFolder());
    ASSERT_TRUE(page.ok) << page.error;
    // Looks a row up by its nd text and compares its cells in full, so a payment that is missing,
    // repeated under another's amount or badly formatted fails; 40.5 has to print as 40.50.
    for (const auto& row : std::vector<std::vector<std::string>>{
             {"Квітень№12№15", "250.00"}, {"Травень№20", "70.00"}, {"Червень№31", "40.50"}})
        EXPECT_EQ(test::printedRow(page.html, row[0]), row) << row[0];
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
