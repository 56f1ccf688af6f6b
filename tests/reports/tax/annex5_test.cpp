// Annex 5: the sections filled once from the registers, the report-kind boxes, deleting, the filling
// page and the print's groups.
#include "reports/tax/annex5.h"

#include <tuple>

#include "framework/record_set/record_set.h"
#include "reports/tax/annex5_filling.h"
#include "reports/tax/annex5_groups.h"
#include "reports/tax/annex5_print.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

using test::amt;
using test::date;

// Opens the annex's heads and two sections together with the two invoice registers. The tables
// member is built from the three tables before it, so it has to stay below them.
struct Annex5 : ::testing::Test {
    test::TaxDb t;
    db::Table heads = t.table("nal5_main"), buyers = t.table("nal5_1"), suppliers = t.table("nal5_2");
    db::Table issued = t.table("nal2_1"), received = t.table("nal1_1");
    Annex5Tables tables{heads, buyers, suppliers};

    // Creates an annex head on the given day and returns its pkey, the value that section rows
    // carry in main to show which annex they belong to.
    std::string annex(const text::Date& d) {
        const auto recno = framework::record_set::RecordSet(heads).createOn(d);
        return std::string((*heads.get(recno))["pkey"].text());
    }
    // Adds one issued invoice. The same day goes into both date fields, so these cases do not tell
    // which of the two the filling goes by.
    void issue(db::Value day, const char* name, const char* code, const char* base, const char* vat,
               const char* kind = "ПНП", const char* autoMark = "") {
        issued.insert(db::FieldValues{{"f1", day},
                                      {"f8", name},
                                      {"f9", code},
                                      {"f17", amt(base)},
                                      {"f28", amt(vat)},
                                      {"f33", kind},
                                      {"datanchv", day},
                                      {"auto", autoMark}});
    }
    void row(db::Table& section, const std::string& key, const char* code, const char* col1, const char* col2,
             db::Value period, bool osn, bool other) {
        // The last flag is stored under a different field name in each section. The section is
        // recognised by its address, so callers have to pass the fixture's own member and not
        // another Table opened on the same data.
        const bool first = &section == &buyers;
        section.insert(db::FieldValues{{"main", key},
                                       {"cname", code},
                                       {"cname1", "Назва"},
                                       {"col1", amt(col1)},
                                       {"col2", amt(col2)},
                                       {"period", period},
                                       {"lOsn", osn},
                                       {first ? "lInshi" : "lnet", other}});
    }
};

TEST_F(Annex5, SectionsFillOnceFromTheRegistersOfThePeriod) {
    // Three of these eight invoices are taken: both of code 111 and the negative one of 222. "В"
    // has a zero base, "Г" a zero VAT, "Д" a kind that is left out, and "Е" and "Є" fall a day
    // outside the period of 15 to 30 April. Only zero amounts are dropped, so -30 stays.
    issue(date(2009, 4, 15), "Покупець А", "111", "100", "20");
    issue(date(2009, 4, 20), "Покупець А", "111", "50", "10", "ПНЕ", "u");
    issue(date(2009, 4, 30), "Б", "222", "-30", "-6");
    issue(date(2009, 4, 16), "В", "333", "0", "5");
    issue(date(2009, 4, 17), "Г", "444", "10", "0");
    issue(date(2009, 4, 18), "Д", "555", "10", "2", "xрКу");
    issue(date(2009, 5, 1), "Е", "666", "10", "2");
    issue(date(2009, 4, 14), "Є", "777", "10", "2");
    // Taken by its date f2, which is in the period. The March date in f17 becomes the row's period
    // in the annex, although it lies before the range.
    received.insert(db::FieldValues{{"f2", date(2009, 4, 20)},
                                    {"f4", "Постачальник"},
                                    {"f5", "888"},
                                    {"f7", amt("200")},
                                    {"f8", amt("40")},
                                    {"f16", "ПНП"},
                                    {"f17", date(2009, 3, 31)},
                                    {"auto", "u"}});
    received.insert(db::FieldValues{{"f2", date(2009, 4, 21)}, {"f7", amt("0")}, {"f8", amt("1")}});

    const std::string key = annex({2009, 4, 15}), other = annex({2009, 4, 1});
    // The period ends on the last day of the month of the given date, which for February 2008 is
    // the 29th.
    const auto [from, to] = editPeriod({2009, 4, 15});
    EXPECT_EQ(to, (text::Date{2009, 4, 30}));
    EXPECT_EQ(editPeriod({2008, 2, 10}).second, (text::Date{2008, 2, 29}));
    // Returns the numbers of rows added to the buyers and to the suppliers.
    EXPECT_EQ(fillSections(tables, &issued, &received, key, from, to), std::make_pair(3, 1));
    const auto first = annexRows(buyers, key);
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[0].code, "111");
    EXPECT_EQ(first[0].name, "Покупець А");
    EXPECT_FALSE(first[0].osn);
    EXPECT_TRUE(first[1].osn);  // only the invoice marked "u"
    EXPECT_EQ(first[2].col1, amt("-30"));
    // Skipping the names leaves them empty and changes nothing else: the same rows come in the
    // same order with the same code, amounts and flags.
    const auto unnamed = annexRows(buyers, key, Names::Skipped);
    ASSERT_EQ(unnamed.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(unnamed[i].name, "");
        EXPECT_EQ(
            std::tie(unnamed[i].code, unnamed[i].col1, unnamed[i].col2, unnamed[i].osn, unnamed[i].other),
            std::tie(first[i].code, first[i].col1, first[i].col2, first[i].osn, first[i].other));
    }
    const auto second = annexRows(suppliers, key);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(second[0].period, (text::Date{2009, 3, 31}));
    EXPECT_TRUE(second[0].osn);
    EXPECT_EQ((*suppliers.get(1))["auto"].logical(), true);

    // A section that already has rows for this annex is not filled again. Each section is judged
    // by itself, so once the buyers are deleted they come back as 3 while the suppliers still add
    // 0.
    EXPECT_EQ(fillSections(tables, &issued, &received, key, from, to), std::make_pair(0, 0));
    deleteSectionRows(buyers, key);
    EXPECT_EQ(fillSections(tables, &issued, &received, key, from, to), std::make_pair(3, 0));

    fillSections(tables, &issued, &received, other, {2009, 4, 1}, {2009, 4, 30});
    // Counted before the deletion, while the first annex still has its 3 buyer rows, so the
    // remainder belongs to the second. It must be unchanged after deleteAnnex, which removes one
    // head and its rows in both sections.
    const std::int64_t otherRows = buyers.count() - 3;
    deleteAnnex(tables, key);
    EXPECT_TRUE(annexRows(buyers, key).empty());
    EXPECT_TRUE(annexRows(suppliers, key).empty());
    EXPECT_EQ(std::int64_t(annexRows(buyers, other).size()), otherRows);
    EXPECT_EQ(annexRows(suppliers, other).size(), 1U);
    EXPECT_EQ(heads.count(), 1);
}

TEST(Annex5Kinds, OneBoxStaysSet) {
    using K = std::array<bool, 3>;
    // Clearing the box that is set moves the mark to the one before it, going round from the first
    // to the last: 0 to 2, 2 to 1, 1 to 0. Setting a box clears the one that was set.
    K k{true, false, false};
    k = reportKindsAfter(k, 0, false);
    EXPECT_EQ(k, (K{false, false, true}));
    k = reportKindsAfter(k, 2, false);
    EXPECT_EQ(k, (K{false, true, false}));
    k = reportKindsAfter(k, 1, false);
    EXPECT_EQ(k, (K{true, false, false}));
    EXPECT_EQ(reportKindsAfter(k, 2, true), (K{false, false, true}));
}

TEST_F(Annex5, FillingPageWritesThePeriodByKindAndThePayer) {
    const std::string key = annex({2009, 11, 5});
    Annex5FillingPage page;
    proposeAnnex5Period(page, {2009, 11, 5});
    EXPECT_EQ(page.year + "/" + page.quarter + "/" + page.month, "2009/4/11");
    // Leftovers of an earlier filling. They have to be empty after the second kind is chosen,
    // since that kind writes its year and quarter to h7 and h8.
    heads.update(1, {{"h4", "2000"}, {"h6", "1"}, {"h9", "5"}});
    page.kinds = {false, true, false};
    page.monthly = false;
    page.quarter = "2";
    page.payer["h11"] = "typed";
    OrgCard card{
        {"napos", "Академія"}, {"codtown", "123456789"}, {"identif", "1234567890"}, {"codnalog", "100"}};
    // The result is empty when the page was accepted and otherwise holds the message, so a false
    // value means success.
    ASSERT_FALSE(takeAnnex5Filling(page, heads, 1, card, 2009));
    db::Record h = *heads.get(1);
    EXPECT_EQ(h["h7"].text(), "2009");
    EXPECT_EQ(h["h8"].text(), "2");
    for (const char* f : {"h4", "h5", "h6", "h9"}) EXPECT_EQ(h[f].text(), "") << f;
    EXPECT_EQ(h["h10"].text(), "Академія");
    EXPECT_EQ(h["h11"].text(), "typed");  // a 9-character code fills neither code box
    EXPECT_EQ(h["h12"].text(), "");
    EXPECT_EQ(h["h17"].text(), "1234567890");

    // The month is checked even though the page is set to a quarter, so an empty one is refused.
    page.month = "";
    EXPECT_EQ(takeAnnex5Filling(page, heads, 1, card, 2009), kAnnexBadMonth);
    page.month = "11";
    page.year = "1908";
    EXPECT_EQ(takeAnnex5Filling(page, heads, 1, card, 2009), kAnnexBadYear);
    // A refused page writes nothing: the head still has the 2009 of the accepted filling.
    EXPECT_EQ((*heads.get(1))["h7"].text(), "2009");
    // A fresh page has the first kind and goes by month, so the year goes to h4 and the month to
    // h6. The town code now has 8 characters and fits h11, where the 9-character one left the
    // typed text standing.
    page = {};
    proposeAnnex5Period(page, {2009, 11, 5});
    card["codtown"] = "12345678";
    ASSERT_FALSE(takeAnnex5Filling(page, heads, 1, card, 2009));
    h = *heads.get(1);
    EXPECT_EQ(h["h4"].text(), "2009");
    EXPECT_EQ(h["h6"].text(), "11");
    EXPECT_EQ(h["h11"].text(), "12345678");
    (void)key;
}

// Buyers are merged by code. Suppliers are merged by code and month of the period, and then split
// into two groups by their last flag.
TEST_F(Annex5, PrintGroupsAndTotals) {
    const std::string key = annex({2009, 4, 30});
    row(buyers, key, "111", "100.25", "20.05", date(2009, 4, 1), false, false);
    row(buyers, key, "111", "50.00", "10.00", date(2009, 4, 2), true, false);
    row(buyers, key, "111", "0.25", "0.05", date(2009, 4, 3), false, false);
    row(buyers, key, "222", "10.50", "2.10", date(2009, 4, 4), true, true);
    row(buyers, key, "", "1", "1", date(2009, 4, 5), false, false);
    row(suppliers, key, "777", "10.50", "2.10", date(2009, 3, 5), true, false);
    row(suppliers, key, "777", "5", "1", date(2009, 4, 2), false, false);
    row(suppliers, key, "777", "1", "0.20", date(2009, 3, 20), false, true);
    row(suppliers, key, "888", "-10.50", "-2.10", date(2008, 3, 10), false, false);
    const db::Record head = *heads.get(1);

    const auto one = sectionOnePrint(head, annexRows(buyers, key));
    ASSERT_EQ(one.size(), 3U);
    // lc5 162.00, lc6 33.20, lc1 10.50, lc2 2.10, lc9 60.50, lc10 12.10, in whole hryvnias.
    EXPECT_EQ(one[1].rows[0],
              (std::vector<lotrix::MemoryValue>{db::Decimal(162), db::Decimal(33), db::Decimal(11),
                                                db::Decimal(2), db::Decimal(61), db::Decimal(12)}));
    // Code 222 has no detail line because its only row has the last flag set. The empty code keeps
    // a line of its own and sorts first, and 111 joins its three rows: 100.25 + 50.00 + 0.25 =
    // 150.50.
    ASSERT_EQ(one[2].rows.size(), 2U);
    EXPECT_EQ(one[2].rows[0], (std::vector<lotrix::MemoryValue>{std::string(), amt("1"), amt("1")}));
    EXPECT_EQ(one[2].rows[1],
              (std::vector<lotrix::MemoryValue>{std::string("111"), amt("150.50"), amt("30.10")}));

    const auto two = sectionTwoPrint(head, annexRows(suppliers, key));
    const auto& lccur = two[1].rows;
    // One flagged row moves the whole merged line to group 1: 777's two March rows become 10.50 +
    // 1 = 11.50 under the later date. The totals still go by each row's own flag, so that 10.50
    // counts in group 0, giving 10.50 + 5 - 10.50 = 5.00, and group 1 has just 1.00. Numbering
    // starts again at 1 in each group.
    ASSERT_EQ(lccur.size(), 3U);
    using V = std::vector<lotrix::MemoryValue>;
    // Group 0: 777 in April, 888 in March 2008 (another year than 777's March); group 1: 777's March,
    // merged with its other row. lc3/lc4 5.00/1.00, lc7/lc8 10.50/2.10; group 1: 1.00/0.20, none "Основні".
    EXPECT_EQ(lccur[0], (V{1, std::string("777"), std::string("02.04.2009"), amt("5"), amt("1"), 0, 4,
                           db::Decimal(5), db::Decimal(1), db::Decimal(11), db::Decimal(2)}));
    EXPECT_EQ(lccur[1], (V{2, std::string("888"), std::string("10.03.2008"), amt("-10.50"), amt("-2.10"), 0,
                           3, db::Decimal(5), db::Decimal(1), db::Decimal(11), db::Decimal(2)}));
    EXPECT_EQ(lccur[2], (V{1, std::string("777"), std::string("20.03.2009"), amt("11.50"), amt("2.30"), 1, 3,
                           db::Decimal(1), db::Decimal(0), db::Decimal(0), db::Decimal(0)}));
}

// With no rows the first section still gets one detail line and the second gets one for each of
// its two groups, the group being column 5, so the layout has a line to print in every table.
TEST_F(Annex5, AnEmptyAnnexPrintsBlankRows) {
    const std::string key = annex({2009, 4, 30});
    const db::Record head = *heads.get(1);
    const auto one = sectionOnePrint(head, {});
    ASSERT_EQ(one[2].rows.size(), 1U);
    const auto two = sectionTwoPrint(head, {});
    ASSERT_EQ(two[1].rows.size(), 2U);
    EXPECT_EQ(two[1].rows[0][0], lotrix::MemoryValue(std::int32_t(1)));
    EXPECT_EQ(two[1].rows[1][5], lotrix::MemoryValue(std::int32_t(1)));
    (void)key;
}

}  // namespace
}  // namespace pelt::reports::tax
