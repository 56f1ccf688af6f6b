/*
 * Checks the invoice register functions against tables that each test gets from its own fixture,
 * so no rows pass between tests. An issued invoice in nal2_1 and its lines in nal2_2 are tied by
 * the text of the invoice's pkey, which the tests read back before they add or list lines. The
 * sums are computed when sumInvoice is called, so a test changes the rows first, calls it, and
 * then reads the invoice again. Deletion marks rows, and marked rows drop out of counts, sums,
 * selections and line numbering.
 */
#include <gtest/gtest.h>

#include "register_fixture.h"
#include "reports/tax/invoice_register.h"

namespace pelt::reports::tax {
namespace {

using test::day;
using test::dec;

const OrgCard kCard = {
    .found = true, .napos = "Ліс", .identif = "123456789012", .codnalog = "100200300", .adres = "Київ, 1"};

TEST(InvoiceRegister, TheHeadIsAppendedOnceFilledFromTheCardAndKeepsOneKind) {
    test::RegisterFixture f;
    const std::int64_t head = ensureHead(f.nal1_main);
    EXPECT_EQ(ensureHead(f.nal1_main), head);
    EXPECT_EQ(f.nal1_main.count(), 1);
    // An empty date fills the card fields but leaves the year in h7 blank.
    fillHeadFromCard(f.nal1_main, head, kCard, {});
    db::Record r = *f.nal1_main.get(head);
    EXPECT_EQ(r["h10"].text(), "Ліс");
    EXPECT_EQ(r["h17"].text(), "123456789012");
    EXPECT_EQ(r["h18"].text(), "100200300");
    EXPECT_EQ(r["h7"].text(), "");
    // May 2024 gives year 2024, month 5 and quarter 2, since May falls in the months 4 to 6.
    fillHeadFromCard(f.nal1_main, head, kCard, {2024, 5, 14});
    r = *f.nal1_main.get(head);
    EXPECT_EQ(r["h7"].text(), "2024");
    EXPECT_EQ(r["h9"].text(), "5");
    EXPECT_EQ(r["h8"].text(), "2");
    fillHeadFromCard(f.nal1_main, head, OrgCard{}, {2025, 11, 1});  // no card: nothing changes
    EXPECT_EQ((*f.nal1_main.get(head))["h7"].text(), "2024");
    // Passing false for one of h1 and h2 switches the other on, so the head cannot end up with
    // neither kind. The second call does the same from h2 and shows that h2 is cleared.
    setHeadKind(f.nal1_main, head, "h1", false);
    EXPECT_TRUE((*f.nal1_main.get(head))["h2"].logical());
    setHeadKind(f.nal1_main, head, "h2", false);
    EXPECT_TRUE((*f.nal1_main.get(head))["h1"].logical());
    EXPECT_FALSE((*f.nal1_main.get(head))["h2"].logical());
    // A marked head is no head: the next activation appends a new one.
    f.nal1_main.markDeleted(head);
    EXPECT_NE(ensureHead(f.nal1_main), head);
}

TEST(InvoiceRegister, DeletingAnInvoiceMarksItsLinesAndNoOthers) {
    test::RegisterFixture f;
    const std::int64_t a = addIssuedInvoice(f.nal2_1), b = addIssuedInvoice(f.nal2_1);
    // The std::string copies are made inside the same expression, so the keys do not depend on how
    // long the record returned by get lives.
    const std::string ka(f.nal2_1.get(a)->operator[]("pkey").text()),
        kb(f.nal2_1.get(b)->operator[]("pkey").text());
    EXPECT_FALSE(ka.empty());
    EXPECT_NE(ka, kb);
    for (int i = 0; i < 2; ++i) addInvoiceLine(f.nal2_2, ka, {2024, 3, 1});
    addInvoiceLine(f.nal2_2, kb, {2024, 3, 1});
    deleteIssuedInvoice(f.nal2_1, f.nal2_2, a);
    EXPECT_EQ(f.nal2_1.count(), 1);
    EXPECT_EQ(invoiceLines(f.nal2_2, ka).size(), 0U);
    EXPECT_EQ(invoiceLines(f.nal2_2, kb).size(), 1U);
    deleteIssuedInvoice(f.nal2_1, f.nal2_2, a);  // already marked: nothing
    deleteAllIssued(f.nal2_1, f.nal2_2);
    EXPECT_EQ(f.nal2_1.count(), 0);
    EXPECT_EQ(f.nal2_2.count(), 0);
    // Both invoices are still stored, only marked, which is why the count with deleted rows is 2.
    EXPECT_EQ(f.nal2_1.count({.withDeleted = true}), 2);
}

TEST(InvoiceRegister, APaperInvoiceNumbersItsLinesAndSumsItsSections) {
    test::RegisterFixture f;
    const std::int64_t inv = addIssuedInvoice(f.nal2_1);
    const std::string key(f.nal2_1.get(inv)->operator[]("pkey").text());
    f.nal2_1.update(inv, {{"f3", "15"},
                          {"f18", dec("20")},
                          {"f19", dec("7")},
                          {"f20", dec("3")},
                          {"f21", dec("1")},
                          {"f27", dec("30")}});
    // Without lines: only sections II, IV and the typed VAT.
    sumInvoice(f.nal2_1, f.nal2_2, inv);
    db::Record r = *f.nal2_1.get(inv);
    EXPECT_EQ(r["f17"].decimal(), dec("0"));
    EXPECT_EQ(r["f26"].decimal(), dec("22"));
    EXPECT_EQ(r["f28"].decimal(), dec("30"));
    EXPECT_EQ(r["f29"].decimal(), dec("30"));
    // f30 adds the typed VAT to f26: 22 + 30 = 52.
    EXPECT_EQ(r["f30"].decimal(), dec("52"));

    const std::int64_t l1 = addInvoiceLine(f.nal2_2, key, {2024, 3, 1});
    const std::int64_t l2 = addInvoiceLine(f.nal2_2, key, {2024, 3, 1});
    const std::int64_t l3 = addInvoiceLine(f.nal2_2, key, {2024, 3, 1});
    // With l2 marked, two live lines remain, so the next line gets number 3 and not 4.
    f.nal2_2.markDeleted(l2);
    const std::int64_t l4 = addInvoiceLine(f.nal2_2, key, {2024, 3, 2});
    EXPECT_EQ(f.nal2_2.get(l4)->operator[]("f1").decimal(), dec("3"));
    EXPECT_EQ(f.nal2_2.get(l4)->operator[]("f4").text(), "ШТ.");
    EXPECT_EQ(f.nal2_2.get(l4)->operator[]("f2").date(), "2024-03-02");
    f.nal2_2.update(l1, {{"f7", dec("100")}, {"f8", dec("10")}, {"f10", dec("5")}});
    f.nal2_2.update(l3, {{"f7", dec("50")}});
    f.nal2_2.markDeleted(l4);
    // Only l1 and l3 count here: f13 is 100 + 50 = 150 and f17 is 150 + 10 + 5 = 165. That 165
    // raises f26 from 22 to 187, and with the VAT of 30 f30 becomes 217. The call also writes the
    // line's own total, 100 + 10 + 5 = 115, to f11 of l1.
    sumInvoice(f.nal2_1, f.nal2_2, inv);
    EXPECT_EQ(f.nal2_2.get(l1)->operator[]("f11").decimal(), dec("115"));
    r = *f.nal2_1.get(inv);
    const std::pair<const char*, const char*> expected[] = {
        {"f13", "150"}, {"f14", "10"},  {"f15", "0"},  {"f16", "5"}, {"f17", "165"},
        {"f22", "150"}, {"f23", "10"},  {"f24", "0"},  {"f25", "5"}, {"f26", "187"},
        {"f28", "30"},  {"f29", "180"}, {"f30", "217"}};
    for (const auto& [field, value] : expected) EXPECT_EQ(r[field].decimal(), dec(value)) << field;

    // The number typed in f3 must survive while the seller's fields and the date are filled around
    // it.
    fillSeller(f.nal2_1, inv, kCard, {2024, 3, 9});
    r = *f.nal2_1.get(inv);
    EXPECT_EQ(r["f3"].text(), "15");
    EXPECT_EQ(r["f1"].date(), "2024-03-09");
    EXPECT_EQ(r["f2"].text(), "Ліс");
    EXPECT_EQ(r["f4"].text(), "Київ, 1");
    EXPECT_EQ(r["f5"].text(), "100200300");
}

TEST(InvoiceRegister, ReceivedRowsAreDatedTodayAndSelectedByPeriod) {
    test::RegisterFixture f;
    addReceivedRow(f.nal1_1, {2024, 3, 5});
    const std::int64_t late = addReceivedRow(f.nal1_1, {2024, 4, 1});
    EXPECT_EQ(rowsBetween(f.nal1_1, "f2", {2024, 3, 1}, {2024, 3, 31}).size(), 1U);
    // A period whose start is after its end selects nothing; the dates are not swapped.
    EXPECT_EQ(rowsBetween(f.nal1_1, "f2", {2024, 4, 1}, {2024, 3, 1}).size(), 0U);
    f.nal1_1.markDeleted(late);
    EXPECT_EQ(rowsBetween(f.nal1_1, "f2", {2024, 1, 1}, {2024, 12, 31}).size(), 1U);
    deleteAllReceived(f.nal1_1);
    EXPECT_EQ(f.nal1_1.count(), 0);
}

}  // namespace
}  // namespace pelt::reports::tax
