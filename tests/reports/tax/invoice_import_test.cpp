/*
 * Runs importInvoices over small DBF tables written into a temporary directory and checks the rows
 * it adds to the issued register nal2_1 and the received register nal1_1. A test writes the
 * postings to balans.dbf, and the import finds them, the counterparties and the enterprise's
 * requisites through the paths in vuz.ini. Postings are gathered into invoices, so several
 * postings can end in one row, and a repeated run must recognise what the register already holds.
 * The later tests cover that recognition after corrections by the user and for rows stored without
 * a posting key, and then the inputs that must stop an import.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include "register_fixture.h"
#include "reports/tax/invoice_import.h"
#include "reports/tax/invoice_register.h"
#include "reports/tax/invoice_register_sources.h"

namespace pelt::reports::tax {
namespace {

using test::dec;
using Date = pelt::text::Date;

// Key, name and tax number. Postings refer to the key, and the import copies the other two into
// the register row.
const PosRow kPos[] = {{1, "ТОВ Бук", "111111111111"}, {2, "ПП Дуб", "222222222222"}};

InvoicePosting posting(int op, Date d, std::int64_t nch, std::int64_t kpos, const char* what,
                       const char* summe) {
    return postingOf(op, d, nch, kpos, what, dec(summe));
}

// Eight postings that make three issued invoices in March: А14, 15 and 16. The one with op 20 is
// not an issued invoice and the one of 1 April lies outside the range, so neither may leave a
// trace.
std::vector<InvoicePosting> issuedPostings() {
    // Gives each posting account 361 with sub-account 01; the lines that change v.back()
    // afterwards set up the exceptions.
    auto p = [](Date d, std::int64_t nch, std::int64_t kpos, const char* what, const char* summe,
                int razgraf) {
        InvoicePosting x = posting(40, d, nch, kpos, what, summe);
        x.razgraf = razgraf;
        x.bskre = "361";
        x.sskre = "01";
        return x;
    };
    std::vector<InvoicePosting> v;
    v.push_back(p({2024, 3, 5}, 15, 1, "Реалізація", "1000", 0));
    // Set on the first posting of invoice 15 only, and expected as "07" in f36 of the whole row.
    v.back().typen = 7;
    v.push_back(p({2024, 3, 5}, 15, 1, "ПДВ 20%", "200", 0));
    v.push_back(p({2024, 3, 10}, 16, 2, "Послуги", "500", 3));
    // This mark is not carried over: invoice 16 is expected with ПНП in f33, whereas РКП on
    // invoice 14 is kept.
    v.back().zuzu = "ЧК";
    // The empty sub-account on both postings of invoice 16 is what separates it from 15 when the
    // account boxes are tested.
    v.back().sskre = "";
    v.push_back(p({2024, 3, 10}, 16, 2, "НДС", "100", 3));
    v.back().sskre = "";
    // Dated outside the range, corrected into it; a number prefix; another account.
    v.push_back(p({2024, 2, 25}, 14, 1, "Товар", "300", 0));
    // The corrected date replaces 25 February both for the range check and in f1 of the row.
    v.back().kDatanch = {2024, 3, 2};
    v.back().simvoli = "А";
    v.back().zuzu = "РКП";
    v.back().bskre = "702";
    // Account 631 stands in bsdeb here, while the other postings are found by 361 in bskre, so the
    // account box is tried against both sides.
    v.back().bsdeb = "631";
    v.push_back(p({2024, 3, 5}, 99, 1, "Закупівля", "70", 0));
    v.back().op = 20;
    v.push_back(p({2024, 4, 1}, 17, 1, "Реалізація", "10", 0));
    // Only a corrected number: collects nothing itself, adds into the row of invoice 15.
    v.push_back(p({2024, 3, 5}, 0, 1, "Реалізація", "50", 0));
    // Its 50 joins the 1000 of invoice 15, giving a net amount of 1050 and, with 200 of VAT, a
    // total of 1250.
    v.back().kNch = 15;
    return v;
}

// Prepares the counterparties, the requisites and a vuz.ini naming the three tables. It does not
// create balans.dbf, so a test has to write the postings before it calls run().
struct ImportFixture : test::RegisterFixture {
    ImportFixture() {
        writeCounterparties(dir / "POS.dbf", kPos);
        pelt::test::writeBytes(dir / "vuz.ini",
                               "[VORLEN_PATH]\r\nVORLEN_PATH_TO_POS=" + (dir / "POS.dbf").string() +
                                   "\r\nVORLEN_PATH_TO_BALANS=" + (dir / "balans.dbf").string() +
                                   "\r\nVORLEN_PATH_TO_REQUISIT=" + (dir / "REQUISIT.dbf").string() + "\r\n");
        writeRequisit(dir / "REQUISIT.dbf", "0");
    }
    // The target has to fit the side: nal2_1 for issued invoices, nal1_1 for received ones.
    InvoiceImportReply run(InvoiceSide side, db::Table& target, ImportRange range = march()) {
        return importInvoices(side, target, range, dir / "vuz.ini");
    }
    // Static because it serves as a default argument of run() and is also called without a
    // fixture. The two empty strings leave the account unrestricted.
    static ImportRange march() { return {{2024, 3, 1}, {2024, 3, 31}, "", ""}; }
};

TEST(InvoiceImport, IssuedPostingsBecomeInvoicesAndASecondRunAddsNothing) {
    ImportFixture f;
    const auto postings = issuedPostings();
    writeInvoicePostings(f.dir / "balans.dbf", postings);
    const InvoiceImportReply first = f.run(InvoiceSide::Issued, f.nal2_1);
    EXPECT_FALSE(first.stopped) << first.text;
    EXPECT_EQ(first.appended, 3);
    EXPECT_TRUE(first.text.empty());
    const auto rows = f.nal2_1.fetch();
    ASSERT_EQ(rows.size(), 3U);
    struct Expected {
        const char *f7, *f1, *f3, *f8, *f9, *f30, *f17, *f28, *f16, *f33, *f36;
    };
    // Rows come by date, so invoice 14, corrected to 2 March, is first although it was posted
    // after the others. Its 300 has no VAT posting and goes whole into f17. Invoice 16 has razgraf
    // 3: its total is 500 + 100 = 600, the 500 goes to f16, and f17 and f28 stay zero.
    const Expected expected[] = {
        {"1", "2024-03-02", "А14", "ТОВ Бук", "111111111111", "300", "300", "0", "0", "РКП", ""},
        {"2", "2024-03-05", "15", "ТОВ Бук", "111111111111", "1250", "1050", "200", "0", "ПНП", "07"},
        {"3", "2024-03-10", "16", "ПП Дуб", "222222222222", "600", "0", "0", "500", "ПНП", ""},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const db::Record& r = rows[i];
        const Expected& e = expected[i];
        EXPECT_EQ(r["f7"].text(), e.f7);
        EXPECT_EQ(r["f1"].date(), e.f1);
        EXPECT_EQ(r["f3"].text(), e.f3);
        EXPECT_EQ(r["f8"].text(), e.f8);
        EXPECT_EQ(r["f9"].text(), e.f9);
        EXPECT_EQ(r["f30"].decimal(), dec(e.f30)) << i;
        EXPECT_EQ(r["f17"].decimal(), dec(e.f17)) << i;
        EXPECT_EQ(r["f28"].decimal(), dec(e.f28)) << i;
        EXPECT_EQ(r["f16"].decimal(), dec(e.f16)) << i;
        EXPECT_EQ(r["f33"].text(), e.f33);
        EXPECT_EQ(r["f36"].text(), e.f36);
    }
    // The same postings again: the three invoices are recognised and counted as skipped, and the
    // reply tells the user so without being a stop.
    const InvoiceImportReply second = f.run(InvoiceSide::Issued, f.nal2_1);
    EXPECT_EQ(second.appended, 0);
    EXPECT_EQ(second.skipped, 3);
    EXPECT_EQ(second.text, "Накладних, що вже є в реєстрі, не додано: 3");
    EXPECT_EQ(f.nal2_1.count(), 3);
}

// Postings in 1251 without the page's mark: read in 866 their VAT marks match nothing, which the import
// says; with the page named in vuz.ini the VAT is taken apart.
TEST(InvoiceImport, AnUnmarkedTableIsReadInThePageTheInstallationNamesAndNoVatMarkIsSaid) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        ImportFixture f;
        writeInvoicePostings(f.dir / "balans.dbf", issuedPostings());
        std::string bytes = pelt::test::readBytes(f.dir / "balans.dbf");
        // Byte 29 of a DBF header holds the code page mark; zero means that the table does not say
        // which page it uses.
        bytes[29] = '\0';
        pelt::test::writeBytes(f.dir / "balans.dbf", bytes);
        if (named)
            pelt::test::writeBytes(f.dir / "vuz.ini",
                                   pelt::test::readBytes(f.dir / "vuz.ini") + "VORLEN_CODEPAGE=1251\r\n");
        const InvoiceImportReply reply = f.run(InvoiceSide::Issued, f.nal2_1);
        EXPECT_FALSE(reply.stopped) << reply.text;
        EXPECT_EQ(reply.appended, 3);
        // Only the 200 of invoice 15 is expected even when the marks are readable, since the 100
        // of invoice 16 does not go to f28.
        db::Decimal vat;
        for (const auto& row : f.nal2_1.fetch()) vat += row["f28"].decimal();
        EXPECT_EQ(vat, dec(named ? "200" : "0"));
        // The notice has to appear exactly when the page is not named, so both its presence and
        // its absence are checked.
        EXPECT_EQ(reply.text.find("У жодному проведенні накладних немає позначки ПДВ") != std::string::npos,
                  !named)
            << reply.text;
    }
    framework::imports::useUnmarkedPageOf({});  // the other tests read unmarked tables in 866
}

TEST(InvoiceImport, TheAccountBoxesChooseThePostings) {
    struct Case {
        const char *account, *sub;
        std::vector<std::string> numbers;
    };
    // An empty account takes everything. With 361 the sub-account "00" stands for any, while an
    // empty one matches only postings without a sub-account, which is invoice 16. The 631 case
    // finds А14 through bsdeb, and the 01 in its sskre does not prevent that.
    const Case cases[] = {{"", "", {"А14", "15", "16"}},
                          {"361", "00", {"15", "16"}},
                          {"361", "", {"16"}},
                          {"361", "01", {"15"}},
                          {"631", "", {"А14"}}};
    for (const Case& c : cases) {
        // A new register for each case; in a shared one the invoices added by an earlier case
        // would be skipped and not listed as the choice of this one.
        ImportFixture f;
        writeInvoicePostings(f.dir / "balans.dbf", issuedPostings());
        ImportRange range = ImportFixture::march();
        range.account = c.account;
        range.subAccount = c.sub;
        f.run(InvoiceSide::Issued, f.nal2_1, range);
        std::vector<std::string> numbers;
        for (const db::Record& r : f.nal2_1.fetch()) numbers.emplace_back(r["f3"].text());
        EXPECT_EQ(numbers, c.numbers) << c.account << "/" << c.sub;
    }
}

TEST(InvoiceImport, ReceivedPostingsFollowTheCreditMarkUnlessTheEnterpriseIsABudgetOne) {
    auto p = [](Date d, std::int64_t nch, std::int64_t kpos, const char* what, const char* summe, int vnal) {
        InvoicePosting x = posting(20, d, nch, kpos, what, summe);
        x.vnalkredit = vnal;
        return x;
    };
    std::vector<InvoicePosting> v;
    v.push_back(p({2024, 3, 7}, 77, 2, "Товари", "500", 0));
    // With no corrected date set, this date is the one expected in f17.
    v.back().datanchv = {2024, 3, 6};
    v.back().zuzu = "ПНЕ";
    // The mark is typed with a Latin letter, yet the 100 must still be recognised as VAT and land
    // in f8.
    v.push_back(p({2024, 3, 7}, 77, 2, "ПДB", "100", 0));  // Latin B
    v.push_back(p({2024, 3, 12}, 78, 1, "Пальне", "200", 1));
    // Both dates are set for this posting, and the corrected 11 March must win over 10 March in
    // f17.
    v.back().kDatav = {2024, 3, 11};
    v.back().datanchv = {2024, 3, 10};
    v.back().zuzu = "XX";
    // Same date and number as the posting above but another counterparty, so it forms a third
    // invoice instead of raising the 200 to 240.
    v.push_back(p({2024, 3, 12}, 78, 2, "Пальне", "40", 0));
    for (const char* budget : {"0", "1"}) {
        ImportFixture f;
        writeInvoicePostings(f.dir / "balans.dbf", v);
        // Overwrites the table from the fixture, whose mark is "0", before the import reads it.
        writeRequisit(f.dir / "REQUISIT.dbf", budget);
        EXPECT_EQ(f.run(InvoiceSide::Received, f.nal1_1).appended, 3);
        const auto rows = f.nal1_1.fetch();
        ASSERT_EQ(rows.size(), 3U);
        EXPECT_EQ(rows[0]["f1"].decimal(), dec("1"));
        EXPECT_EQ(rows[0]["f3"].text(), "77");
        EXPECT_EQ(rows[0]["f6"].decimal(), dec("600"));
        EXPECT_EQ(rows[0]["f7"].decimal(), dec("500"));
        EXPECT_EQ(rows[0]["f8"].decimal(), dec("100"));
        EXPECT_EQ(rows[0]["f17"].date(), "2024-03-06");
        EXPECT_EQ(rows[0]["f16"].text(), "ПНЕ");
        EXPECT_EQ(rows[1]["f4"].text(), "ПП Дуб");
        EXPECT_EQ(rows[1]["f7"].decimal(), dec("40"));
        EXPECT_EQ(rows[2]["f4"].text(), "ТОВ Бук");
        EXPECT_EQ(rows[2]["f6"].decimal(), dec("200"));
        EXPECT_EQ(rows[2]["f17"].date(), "2024-03-11");
        EXPECT_EQ(rows[2]["f16"].text(), "ПНП");
        // The 200 carries the credit mark. An ordinary enterprise gets it in f11, a budget one in
        // f7 as if the mark were not there, and the other field must stay zero.
        EXPECT_EQ(rows[2][std::string(budget) == "1" ? "f7" : "f11"].decimal(), dec("200")) << budget;
        EXPECT_EQ(rows[2][std::string(budget) == "1" ? "f11" : "f7"].decimal(), dec("0")) << budget;
    }
}

TEST(InvoiceImport, TheCounterpartyTellsApartReceiptsOfOneNumberAndDate) {
    // Two shops without a tax number, each with its receipt No. 7 of 12 March; the first one is held.
    ImportFixture f;
    // With both tax numbers empty, the number and the date are equal and only the counterparty can
    // tell the receipts apart.
    const PosRow shops[] = {{1, "Магазин Лан", ""}, {2, "Магазин Колос", ""}};
    writeCounterparties(f.dir / "POS.dbf", shops);
    const std::vector<InvoicePosting> lan = {posting(20, {2024, 3, 12}, 7, 1, "Канцтовари", "120"),
                                             posting(20, {2024, 3, 12}, 7, 1, "ПДВ", "24")};
    std::vector<InvoicePosting> both = lan;
    both.push_back(posting(20, {2024, 3, 12}, 7, 2, "Канцтовари", "80"));
    both.push_back(posting(20, {2024, 3, 12}, 7, 2, "ПДВ", "16"));
    writeInvoicePostings(f.dir / "balans.dbf", lan);
    ASSERT_EQ(f.run(InvoiceSide::Received, f.nal1_1).appended, 1);

    // The table now holds both receipts. Лан's 120 + 24 = 144 is already in the register, so only
    // Колос's 80 + 16 = 96 may be added.
    writeInvoicePostings(f.dir / "balans.dbf", both);
    const InvoiceImportReply second = f.run(InvoiceSide::Received, f.nal1_1);
    EXPECT_EQ(second.appended, 1);
    EXPECT_EQ(second.skipped, 1);
    EXPECT_EQ(second.text, "Накладних, що вже є в реєстрі, не додано: 1");
    std::vector<std::pair<std::string, db::Decimal>> rows;
    for (const db::Record& r : f.nal1_1.fetch()) rows.emplace_back(r["f4"].text(), r["f6"].decimal());
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, db::Decimal>>{{"Магазин Лан", dec("144")},
                                                                      {"Магазин Колос", dec("96")}}));
}

// The received register's rows as (number, name, tax number, total).
std::vector<std::string> receivedRows(const db::Table& nal1_1) {
    std::vector<std::string> out;
    // An empty tax number leaves two spaces in a row, as in "7 Магазин Лан  144.00"; the expected
    // strings rely on that.
    for (const db::Record& r : nal1_1.fetch())
        out.push_back(fmt::format("{} {} {} {}", r["f3"].text(), r["f4"].text(), r["f5"].text(),
                                  r["f6"].decimal().toString()));
    return out;
}

const PosRow kShops[] = {{1, "Магазин Лан", ""}, {2, "Магазин Колос", ""}, {3, "ТОВ Бук", "111111111111"}};

// Two received invoices: receipt 7 for 120 + 24 = 144 and invoice 5501 for 2500 + 500 = 3000. The
// second is dated a week earlier, so on import into an empty register it becomes the first row.
std::vector<InvoicePosting> lanAndBuk() {
    return {posting(20, {2024, 3, 12}, 7, 1, "Канцтовари", "120"),
            posting(20, {2024, 3, 12}, 7, 1, "ПДВ", "24"),
            posting(20, {2024, 3, 5}, 5501, 3, "Папір", "2500"),
            posting(20, {2024, 3, 5}, 5501, 3, "ПДВ", "500")};
}

TEST(InvoiceImport, ARowIsKnownByThePostingItCameFromWhateverTheUserCorrects) {
    ImportFixture f;
    writeCounterparties(f.dir / "POS.dbf", kShops);
    writeInvoicePostings(f.dir / "balans.dbf", lanAndBuk());
    ASSERT_EQ(f.run(InvoiceSide::Received, f.nal1_1).appended, 2);
    // The user corrects the supplier of 5501 and the date and number of Лан's receipt, and types Бук's
    // invoice 9 of 20 March by hand.
    const auto rows = f.nal1_1.fetch();
    // After these two updates neither row agrees with its posting by date and counterparty or by
    // number, so recognition cannot rest on the visible fields.
    f.nal1_1.update(rows[0].recno(),
                    {{"f2", test::day("2024-03-06")}, {"f4", "ТОВ «Бук»"}, {"f5", "111111111112"}});
    f.nal1_1.update(rows[1].recno(), {{"f2", test::day("2024-03-13")}, {"f3", "7А"}});
    const std::int64_t typed = addReceivedRow(f.nal1_1, {2024, 3, 20});
    // This row has the date, number and counterparty of a posting added below but a total of 360
    // instead of 300. It must not be taken for the imported invoice: both rows are expected at the
    // end.
    f.nal1_1.update(typed, {{"f3", "9"}, {"f4", "ТОВ Бук"}, {"f5", "111111111111"}, {"f6", dec("360")}});

    // The accounting now also holds Колос's receipt 7 of 12 March and Бук's 9 of 20 March.
    std::vector<InvoicePosting> more = lanAndBuk();
    more.push_back(posting(20, {2024, 3, 12}, 7, 2, "Канцтовари", "80"));
    more.push_back(posting(20, {2024, 3, 12}, 7, 2, "ПДВ", "16"));
    more.push_back(posting(20, {2024, 3, 20}, 9, 3, "Папір", "300"));
    writeInvoicePostings(f.dir / "balans.dbf", more);
    const InvoiceImportReply second = f.run(InvoiceSide::Received, f.nal1_1);
    // Колос's receipt and Бук's invoice 9 are new; the two corrected rows are recognised and
    // skipped. The third run then skips all four invoices.
    EXPECT_EQ(second.appended, 2);
    EXPECT_EQ(second.skipped, 2);
    const InvoiceImportReply third = f.run(InvoiceSide::Received, f.nal1_1);
    EXPECT_EQ(third.appended, 0);
    EXPECT_EQ(third.skipped, 4);
    EXPECT_EQ(receivedRows(f.nal1_1),
              (std::vector<std::string>{"5501 ТОВ «Бук» 111111111112 3000.00", "7А Магазин Лан  144.00",
                                        "9 ТОВ Бук 111111111111 360.00", "7 Магазин Колос  96.00",
                                        "9 ТОВ Бук 111111111111 300.00"}));
}

TEST(InvoiceImport, RowsStoredBeforeTheirPostingWasKeptAreKnownOnceByDateNumberAndCounterparty) {
    ImportFixture f;
    writeCounterparties(f.dir / "POS.dbf", kShops);
    writeInvoicePostings(f.dir / "balans.dbf", lanAndBuk());
    // The register as an earlier version left it: imported rows without the field, which the structure
    // repair then adds.
    db::TableDecl earlier = nal1_1Table();
    // Builds the table declaration without the posting field, so that the row inserted through it
    // has no record of where it came from.
    std::erase_if(earlier.fields, [](const db::FieldDecl& d) { return d.name == "posting"; });
    db::Container old(f.dir / "old.db", db::OpenMode::OpenOrCreate);
    db::ensureTable(old, earlier);
    db::Table before(old, earlier);
    before.insert({{"f1", 1},
                   {"f2", test::day("2024-03-05")},
                   {"f3", "5501"},
                   {"f4", "ТОВ Бук"},
                   {"f5", "111111111111"},
                   {"f6", dec("3000")}});
    // Adding the field must keep the row already stored, and the reply names exactly what was
    // added.
    EXPECT_EQ(db::ensureTable(old, nal1_1Table()).added, (std::vector<std::string>{"posting"}));
    // Opened only after the field exists, with the full declaration that the import needs.
    db::Table nal1_1(old, nal1_1Table());

    const InvoiceImportReply first =
        importInvoices(InvoiceSide::Received, nal1_1, ImportFixture::march(), f.dir / "vuz.ini");
    EXPECT_EQ(first.appended, 1);  // Лан's receipt
    EXPECT_EQ(first.skipped, 1);
    // Known once by its old key, the row keeps its posting: a correction afterwards adds nothing.
    nal1_1.update(nal1_1.fetch().at(0).recno(), {{"f4", "ТОВ «Бук»"}, {"f5", "111111111112"}});
    const InvoiceImportReply second =
        importInvoices(InvoiceSide::Received, nal1_1, ImportFixture::march(), f.dir / "vuz.ini");
    EXPECT_EQ(second.appended, 0);
    EXPECT_EQ(receivedRows(nal1_1),
              (std::vector<std::string>{"5501 ТОВ «Бук» 111111111112 3000.00", "7 Магазин Лан  144.00"}));
}

// Two shops whose names differ only in letter case share the old key of their receipts No. 7 of 12 March:
// each of the two rows stored before takes one of them, and neither is added again.
TEST(InvoiceImport, RowsStoredBeforeThatShareTheirOldKeyAreEachTakenByOneInvoice) {
    ImportFixture f;
    // Keys 1 and 4 are different counterparties, but their names are equal once letter case is
    // ignored and neither has a tax number.
    const PosRow shops[] = {{1, "Магазин Лан", ""}, {3, "ТОВ Бук", "111111111111"}, {4, "МАГАЗИН ЛАН", ""}};
    writeCounterparties(f.dir / "POS.dbf", shops);
    std::vector<InvoicePosting> postings = lanAndBuk();
    postings.push_back(posting(20, {2024, 3, 12}, 7, 4, "Канцтовари", "60"));
    postings.push_back(posting(20, {2024, 3, 12}, 7, 4, "ПДВ", "12"));
    writeInvoicePostings(f.dir / "balans.dbf", postings);
    db::TableDecl earlier = nal1_1Table();
    std::erase_if(earlier.fields, [](const db::FieldDecl& d) { return d.name == "posting"; });
    db::Container old(f.dir / "old.db", db::OpenMode::OpenOrCreate);
    db::ensureTable(old, earlier);
    db::Table before(old, earlier);
    const auto stored = [&](int i, const char* day, const char* number, const char* name, const char* tax,
                            const char* total) {
        before.insert({{"f1", i},
                       {"f2", test::day(day)},
                       {"f3", number},
                       {"f4", name},
                       {"f5", tax},
                       {"f6", dec(total)}});
    };
    // The totals match the postings, and the rows are stored in an order other than by date, so
    // the test also shows that the import leaves their order alone.
    stored(1, "2024-03-12", "7", "Магазин Лан", "", "144");  // 120 + 24
    stored(2, "2024-03-12", "7", "МАГАЗИН ЛАН", "", "72");   // 60 + 12
    stored(3, "2024-03-05", "5501", "ТОВ Бук", "111111111111", "3000");
    db::ensureTable(old, nal1_1Table());
    db::Table nal1_1(old, nal1_1Table());
    const auto postingsHeld = [&] {
        std::vector<std::string> held;
        for (const db::Record& r : nal1_1.fetch()) held.emplace_back(r["posting"].text());
        // Sorted, so the check does not depend on which of the two rows with a shared key took
        // which posting.
        std::ranges::sort(held);
        return held;
    };
    const std::vector<std::string> rowsStored = {"7 Магазин Лан  144.00", "7 МАГАЗИН ЛАН  72.00",
                                                 "5501 ТОВ Бук 111111111111 3000.00"};

    const InvoiceImportReply first =
        importInvoices(InvoiceSide::Received, nal1_1, ImportFixture::march(), f.dir / "vuz.ini");
    // Nothing is added and three are skipped: each invoice found a row. If one row could answer
    // for both receipts, the other would be left without a posting and the list below would show
    // it.
    EXPECT_EQ(first.appended, 0);
    EXPECT_EQ(first.skipped, 3);
    // date|number|counterparty key of each invoice's first posting, each on one row.
    EXPECT_EQ(postingsHeld(),
              (std::vector<std::string>{"2024-03-05|5501|3", "2024-03-12|7|1", "2024-03-12|7|4"}));
    EXPECT_EQ(receivedRows(nal1_1), rowsStored);

    // Kept from before the second run, so that each row can be compared with itself: the postings
    // must stay where the first run put them and not change places.
    const auto afterFirst = nal1_1.fetch();
    const InvoiceImportReply second =
        importInvoices(InvoiceSide::Received, nal1_1, ImportFixture::march(), f.dir / "vuz.ini");
    EXPECT_EQ(second.appended, 0);
    EXPECT_EQ(second.skipped, 3);
    const auto afterSecond = nal1_1.fetch();
    ASSERT_EQ(afterSecond.size(), 3U);
    for (std::size_t i = 0; i < afterSecond.size(); ++i) {
        EXPECT_EQ(afterSecond[i].recno(), afterFirst[i].recno());
        EXPECT_EQ(afterSecond[i]["posting"].text(), afterFirst[i]["posting"].text()) << i;
    }
    EXPECT_EQ(receivedRows(nal1_1), rowsStored);
}

// Each stage spoils one input, runs the import, and restores what the next stage needs. Only the
// reply differs; the registers must not gain rows.
TEST(InvoiceImport, MissingLockedOrDamagedTablesAndALockedRegisterChangeNothing) {
    ImportFixture f;
    writeInvoicePostings(f.dir / "balans.dbf", issuedPostings());
    // A row in the register from the start lets the last check tell an unchanged register from an
    // emptied one.
    f.nal2_1.insert(db::FieldValues{{"f3", "1"}});
    // Moved away and not deleted, so that the same table can be put back for the next stage.
    std::filesystem::rename(f.dir / "POS.dbf", f.dir / "pos_away.dbf");
    InvoiceImportReply r = f.run(InvoiceSide::Issued, f.nal2_1);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.title, "Импорт");
    EXPECT_EQ(r.text, "Невозможно найти файл POS.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_POS=путь)");
    std::filesystem::rename(f.dir / "pos_away.dbf", f.dir / "POS.dbf");

    const int fd = ::open((f.dir / "balans.dbf").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // A flock lock belongs to the open file description, so it conflicts with a separate open of
    // the file even within one process. Closing the descriptor releases it, which must happen
    // before the table is used again.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    r = f.run(InvoiceSide::Issued, f.nal2_1);
    ::close(fd);
    EXPECT_EQ(r.title, "Проверка доступа к файлу");
    EXPECT_EQ(r.text, "Нет доступа к файлу balans.dbf!");

    // Received invoices need REQUISIT.
    std::filesystem::remove(f.dir / "REQUISIT.dbf");
    r = f.run(InvoiceSide::Received, f.nal1_1);
    EXPECT_EQ(r.text,
              "Невозможно найти файл REQUISIT.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_REQUISIT=путь)");

    // A postings table without the invoice fields, and one cut short.
    writeCounterparties(f.dir / "balans.dbf", kPos);
    r = f.run(InvoiceSide::Issued, f.nal2_1);
    EXPECT_TRUE(r.stopped);
    EXPECT_NE(r.text.find("op"), std::string::npos) << r.text;
    writeInvoicePostings(f.dir / "balans.dbf", issuedPostings());
    // Cutting bytes off the end leaves a header that promises more records than the file holds.
    std::filesystem::resize_file(f.dir / "balans.dbf", std::filesystem::file_size(f.dir / "balans.dbf") - 40);
    r = f.run(InvoiceSide::Issued, f.nal2_1);
    EXPECT_TRUE(r.stopped) << r.text;

    // The register held by another connection.
    writeInvoicePostings(f.dir / "balans.dbf", issuedPostings());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((f.dir / "kazna.db").c_str(), &holder), SQLITE_OK);
    // An exclusive transaction on a second connection keeps the import from writing to the
    // register.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    r = f.run(InvoiceSide::Issued, f.nal2_1);
    // Closing rolls back the open transaction and frees the database, which the count below needs
    // in order to read it.
    sqlite3_close(holder);
    EXPECT_TRUE(r.stopped);
    // Still the one row inserted at the start, after every issued import above.
    EXPECT_EQ(f.nal2_1.count(), 1);
}

}  // namespace
}  // namespace pelt::reports::tax
