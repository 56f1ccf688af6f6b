// Form 4-1's spreadsheet print: the data table rep.dbf read back, and the template filled from it.
#include <gtest/gtest.h>

#include <map>

#include "platform/text/trim.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "schema/reference_books.h"
#include "sheet_run.h"

namespace pelt::reports::treasury::prints {
namespace {

using test::TreasuryDb;

// The amount -1 gives X whatever nl is, and other non-zero amounts always show two decimals. Only
// zero depends on nl: blank for 0, "0.00" for 1 and dashes for 2.
TEST(Form41Sheet, AmountTextsFollowNl) {
    struct Case {
        std::string amount;
        int nl;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{"-1", 0, "X"},
                                           {"-1", 2, "X"},
                                           {"0", 1, "0.00"},
                                           {"0", 0, ""},
                                           {"0", 2, "---"},
                                           {"-25.5", 0, "-25.50"},
                                           {"1234.5", 2, "1234.50"}})
        EXPECT_EQ(sheetAmountText(*db::Decimal::parse(c.amount), c.nl), c.text) << c.amount << " " << c.nl;
    // The code is padded to two digits and the name loses its trailing blank; a code of 0 prints
    // alone, without the name.
    EXPECT_EQ(spendingUnitText(5, "Управління "), "05 Управління");
    EXPECT_EQ(spendingUnitText(75, "Управління"), "75 Управління");
    EXPECT_EQ(spendingUnitText(0, "Управління"), "0");
}

// Holds what a sheet run reads: Form 4-1's table, a KPK book with one entry and the settings.
// write() puts rep.dbf into the temporary directory of t and records() reads it back from there,
// so write() has to come first.
struct Form41Data : ::testing::Test {
    Form41Data() : kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))) {
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Освіта"}});
        settings = {{"CODE_SET", "5"}, {"CODE_SET_NAME", "Управління"}, {"NL", "1"}, {"USTANOVA", "Школа"}};
    }
    // The date, KPK and type are fixed; tests vary only dm and mk. Rows from add() carry d_m 1 and
    // m_k 2, so write(1) finds them.
    bool write(std::int64_t dm, std::int64_t mk = 2) {
        const framework::report::ReportIdentity id{.ddate = {2010, 1, 31},
                                                   .nkpk = test::kKpk,
                                                   .naditp = 1,
                                                   .dm = dm,
                                                   .mk = mk,
                                                   .tp = 1,
                                                   .oderg = false};
        // operator[] gives an empty string for a key the test has not set, so a setting such as
        // ZVIT_PERIOD reads as blank unless a test fills it.
        return writeSheetData(
            form41Sheet(), t.dir.path(), *t.form41, kpk, id,
            [this](std::string_view key) { return settings[std::string(key)]; }, 1);
    }
    // A monthly report row of the state budget.
    void add(std::int64_t nstr, std::int64_t kekv, const std::string& name, db::FieldValues cells = {}) {
        cells.insert(cells.end(), {{"datvz", db::DateText{"2010-01-31"}},
                                   {"kpk", test::kKpk},
                                   {"kekv", kekv},
                                   {"nstr", nstr},
                                   {"cname", name},
                                   {"p_adi_tp", 1},
                                   {"d_m", 1},
                                   {"m_k", 2},
                                   {"tp", 1}});
        t.form41->insert(cells);
    }
    // Records of rep.dbf as field -> text, blanks trimmed.
    SheetRecords records() {
        // DBF character fields are padded with blanks to a fixed width; trimming lets the tests
        // compare plain texts and see an unfilled field as empty.
        SheetRecords out = sheetRecords(t.dir.path());
        for (auto& rec : out)
            for (auto& [field, text] : rec) text = std::string(text::trimBlanks(text));
        return out;
    }

    TreasuryDb t;
    db::Table kpk;
    std::map<std::string, std::string> settings;
};

// Rows are added out of order on purpose: the records come out as row 10, the heading line, then
// row 80, and row 75 is not printed at all.
TEST_F(Form41Data, RowsInOrderWithTheSubRowAndTheirTexts) {
    add(80, 2000, "у тому числі: оплата праці", {{"zat", 12}, {"ostn", -1}});
    add(10, 0, "Усього", {{"lbold", true}});
    add(75, 2000, "не друкується");
    ASSERT_TRUE(write(1));
    const auto rec = records();
    ASSERT_EQ(rec.size(), 3u);
    struct Expected {
        std::size_t record;
        std::string field, text;
    };
    // The bold row 10 has its texts in the fields ending in 1, with CNAME left empty and kekv 0
    // shown as X. The heading line has no number, and its zeros print as "0.00" because NL is 1.
    // Row 80 keeps its full name in CNAME, while CNAME1 has the heading words cut off.
    for (const Expected& e : std::vector<Expected>{{0, "NSTR1", "010"},
                                                   {0, "KEKV1", "X"},
                                                   {0, "CNAME", ""},
                                                   {0, "CNAME1", "Усього"},
                                                   {1, "CNAME", "у тому числі:"},
                                                   {1, "NSTR", ""},
                                                   {1, "ZAT", "0.00"},
                                                   {2, "NSTR", "080"},
                                                   {2, "KEKV", "2000"},
                                                   {2, "CNAME", "у тому числі: оплата праці"},
                                                   {2, "CNAME1", "оплата праці"},
                                                   {2, "ZAT", "12.00"},
                                                   {2, "OSTN", "X"}})
        EXPECT_EQ(rec[e.record].at(e.field), e.text) << e.record << " " << e.field;
    for (const auto& r : rec) {
        EXPECT_EQ(r.at("C1"), "№4-1д");
        EXPECT_EQ(r.at("K1"), "05 Управління");
        EXPECT_EQ(r.at("K2"), "1011010 Освіта");
        EXPECT_EQ(r.at("K4"), "");
        // With no ZVIT_PERIOD set, the caption names the day after the report date: 31 January
        // gives 1 February.
        EXPECT_EQ(r.at("CAPTION"), "на 01 Лютого 2010 року");
        EXPECT_EQ(r.at("P1"), "місячна");
        EXPECT_EQ(r.at("USTANOVA"), "Школа");
    }

    // The template fills a spreadsheet document beside itself.
    const std::string xml = filledTemplate(t.dir.path(), form41Sheet().templateName);
    EXPECT_NE(xml.find("на 01 Лютого 2010 року"), std::string::npos);
    EXPECT_NE(xml.find("у тому числі: оплата праці"), std::string::npos);
    EXPECT_NE(xml.find(">12.00<"), std::string::npos);
    EXPECT_EQ(xml.find("не друкується"), std::string::npos);
}

// A row 80 whose name does not begin with the heading line's words keeps its whole name.
TEST_F(Form41Data, RowEightyWithoutTheWordsKeepsItsName) {
    add(80, 2000, "Поточні видатки", {{"lbold", true}});
    ASSERT_TRUE(write(1));
    const auto rec = records();
    // The heading line is written before row 80 even when that row's name lacks the words, so the
    // row itself is record 1.
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[1].at("CNAME1"), "Поточні видатки");
}

TEST_F(Form41Data, LocalBudgetAndAnEmptyReport) {
    settings["ZVIT_PERIOD"] = "  за I квартал  ";
    settings["NL"] = "2";
    // The false result does not mean that no file was written: rep.dbf still exists with its one
    // record, which the checks below read.
    ASSERT_FALSE(write(2, 1));  // nothing selected: only row 71, and no template run
    const auto rec = records();
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0].at("ZAT"), "");  // the heading line shows zeros only with NL 1
    EXPECT_EQ(rec[0].at("C1"), "");
    EXPECT_EQ(rec[0].at("C3"), "№4-1м");
    // With dm 2 the unit and KPK texts stand in K3 and K4; with dm 1 they were in K1 and K2.
    EXPECT_EQ(rec[0].at("K3"), "05 Управління");
    EXPECT_EQ(rec[0].at("K4"), "1011010 Освіта");  // seven digits: no "0" in front
    // A filled ZVIT_PERIOD replaces the caption built from the date, with its outer blanks
    // trimmed.
    EXPECT_EQ(rec[0].at("CAPTION"), "за I квартал");
    // In this form mk 1 is the yearly report and mk 2 the monthly one.
    EXPECT_EQ(rec[0].at("P2"), "річна");
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
