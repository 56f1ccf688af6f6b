// The declaration's filling page: the proposal, the checks, the header and period it writes and the
// turnovers it imports from the accounting product's postings.
#include "reports/tax/nds_filling.h"

#include <fstream>

#include "platform/text/ini_file.h"
#include "support/balans_postings.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

using std::chrono::year_month_day;

// Builds the calendar date type that the postings use; the filling functions take text::Date
// instead.
year_month_day ymd(int y, unsigned m, unsigned d) {
    return {std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

using test::Posting;
using test::writeBalans;

// Gives each test a declaration for December 2008 with 30 lines, a settings file and a filled
// page. The postings file is only named, not created, so a test that wants an import writes it
// first.
struct Filling : ::testing::Test {
    // Must stay the first member: the tables and paths below are initialised from it, and members
    // are initialised in the order of their declaration.
    test::TaxDb t;
    db::Table heads = t.table("nds_main"), lines = t.table("nds_add"), book = t.table("nds_spr");
    std::filesystem::path ini = t.dir / "vuz.ini", balans = t.dir / "balans.dbf";
    std::int64_t head = 0;
    std::string key;
    FillingPage page;

    void SetUp() override {
        // The book is filled before createDeclaration, which is given it to make the lines from.
        test::fillBook(book, 30);
        head = createDeclaration({heads, lines, book}, {2008, 12, 31});
        key = std::string((*heads.get(head))["pkey"].text());
        // The temporary stream is closed at the end of this statement, so the settings are on disk
        // before a test reads them.
        std::ofstream(ini) << "[VORLEN_PATH]\nVORLEN_PATH_TO_BALANS=" << balans.string() << "\n";
        page.boxes = {
            {"h3", "2008"}, {"h5", "12"}, {"h9", "Університет"}, {"h13", "01.02.2008"}, {"h19", "1001"}};
    }
    std::string cell(int position, const char* column) {
        // Positions start at 1, as in the declaration. The lines are fetched on each call, so the
        // cell is the one currently stored.
        return std::string(declarationLines(lines, key).at(position - 1)[column].text());
    }
    db::Record headRow() { return *heads.get(head); }
};

TEST(FillingRules, PeriodsAndVatPostings) {
    using P = std::pair<text::Date, text::Date>;
    // With the monthly flag set, the month counts and the quarter is ignored; 2008 is a leap year,
    // so February ends on the 29th. Without the flag it is the other way round: month 2 with
    // quarter 4 gives October to December.
    EXPECT_EQ(fillingPeriod(2008, 2, 1, true), (P{{2008, 2, 1}, {2008, 2, 29}}));
    EXPECT_EQ(fillingPeriod(2008, 2, 4, false), (P{{2008, 10, 1}, {2008, 12, 31}}));
    EXPECT_EQ(fillingPeriod(2009, 7, 1, false), (P{{2009, 1, 1}, {2009, 3, 31}}));
    // The mark may stand anywhere in the text, but wholly in capitals or wholly in small letters.
    // Mixed case such as Ндс makes the posting a base amount.
    for (const char* vat : {"НДС з реалізації", "сума ндс", "ПДВ", "вкл. пдв 20%"})
        EXPECT_TRUE(isVatPosting(vat));
    for (const char* base : {"Ндс", "Пдв", "НдС", "податок"}) EXPECT_FALSE(isVatPosting(base)) << base;
}

TEST_F(Filling, ProposalFromTheDateTheCardAndTheSettings) {
    OrgCard card{{"napos", "Академія"}, {"codtown", "123456789"}, {"identif", "1234567890"},
                 {"codnalog", "100"},   {"adres", "вул. 1"},      {"codpred", "01001"},
                 {"telef", "123"},      {"gorpredp", "Київ"}};
    FillingPage p;
    // The settings file does not exist, so the result is false, yet the date and card fields are
    // still proposed.
    EXPECT_FALSE(proposeFilling(p, {2009, 5, 15}, card, t.dir / "none.ini"));
    EXPECT_EQ(p.boxes["h3"], "2009");
    EXPECT_EQ(p.boxes["h5"], "5");
    EXPECT_EQ(p.quarter, 2);
    EXPECT_EQ(p.boxes["h15"], "123456789");
    EXPECT_EQ(p.boxes["h10"], "");
    EXPECT_EQ(p.boxes["h11"], "");
    // The code's length decides the box: nine digits went to h15, eight go to h10. The box not
    // used is emptied, so the earlier value does not linger.
    card["codtown"] = "12345678";
    p.boxes["h13"] = "typed";
    ASSERT_TRUE(proposeFilling(p, {2009, 10, 1}, card, ini));
    EXPECT_EQ(p.boxes["h10"], "12345678");
    EXPECT_EQ(p.boxes["h15"], "");
    EXPECT_EQ(p.boxes["h13"], "");  // never saved: offered empty
    EXPECT_EQ(p.quarter, 4);
    EXPECT_TRUE(p.monthly);
    p.boxes["h9"] = "edited";
    ASSERT_TRUE(proposeFilling(p, {2009, 10, 1}, std::nullopt, ini));
    EXPECT_EQ(p.boxes["h9"], "edited");  // no card: the fields keep their text
}

TEST_F(Filling, RefusalsStoreNothing) {
    struct Case {
        const char *year, *month;
        bool monthly;
        const char* refusal;
    };
    // The year limits are tested from outside, 1908 and 2110. The last case shows that the month
    // box is checked even for a quarterly report.
    for (const Case& c : {Case{"1908", "12", true, kBadYear},
                          {"2110", "1", true, kBadYear},
                          {"2008", "13", true, kBadMonth},
                          {"2008", "", false, kBadMonth}}) {
        page.boxes["h3"] = c.year;
        page.boxes["h5"] = c.month;
        page.monthly = c.monthly;
        const auto before = test::readBytes(ini);
        EXPECT_EQ(takeFromVorlen(page, heads, lines, head, ini, 2009).refusal, c.refusal)
            << c.year << c.month;
        // Neither the settings file nor the header may change: h9 stays blank although the page
        // holds a name for it.
        EXPECT_EQ(test::readBytes(ini), before);
        EXPECT_EQ(headRow()["h9"].text(), "");
    }
    page.boxes["h3"] = "1909";
    page.boxes["h5"] = "1";
    // 1909 is the lowest year shown to be accepted. No postings file exists here, which leads to a
    // message but not to a refusal.
    EXPECT_FALSE(takeFromVorlen(page, heads, lines, head, ini, 2009).refusal);
}

TEST_F(Filling, QuarterFourImportsItsPostingsAndASecondRunGivesTheSame) {
    writeBalans(balans, {
                            {ymd(2008, 10, 1), 1, 40, 0, "Реалізація", "1000.40"},
                            {ymd(2008, 12, 31), 2, 40, 7, "ПДВ з реалізації", "200.10"},
                            {ymd(2008, 11, 15), 3, 40, 7, "Ндс", "50"},
                            {ymd(2008, 9, 30), 4, 40, 0, "раніше", "999"},
                            {ymd(2009, 1, 1), 5, 40, 0, "пізніше", "999"},
                            {ymd(2008, 10, 10), 0, 40, 0, "без номера", "999"},
                            {ymd(2008, 10, 11), 6, 40, 9, "", "30.5"},
                            {ymd(2008, 10, 12), 7, 40, 8, "", "12"},
                            {ymd(2008, 10, 13), 8, 40, 10, "", "7"},
                            {ymd(2008, 10, 14), 9, 40, 5, "", "500"},
                            {ymd(2008, 10, 15), 10, 30, 0, "", "500"},
                            {ymd(2008, 11, 1), 11, 20, 0, "Закупівля", "300"},
                            {ymd(2008, 11, 2), 12, 20, 8, "пдв", "60"},
                            {ymd(2008, 11, 3), 13, 20, 10, "Послуги", "40.4"},
                            {ymd(2008, 11, 4), 14, 20, 7, "ндс", "10"},
                        });
    lines.update(declarationLines(lines, key)[2].recno(), {{"col2", "X"}});
    lines.update(declarationLines(lines, key)[1].recno(), {{"col1", "5"}});
    page.monthly = false;
    page.quarter = 4;
    for (int run = 0; run < 2; ++run) {
        const TakeResult r = takeFromVorlen(page, heads, lines, head, ini, 2009);
        ASSERT_FALSE(r.refusal);
        EXPECT_TRUE(r.messages.empty());
        EXPECT_TRUE(r.imported);
        // Sales base 0 and 7: 1000.40 + 50 ("Ндс" is no VAT mark); VAT 200.10; 30.5 rounds to 31.
        for (auto [pos, col, value] :
             std::vector<std::tuple<int, const char*, const char*>>{{1, "col1", "1050"},
                                                                    {1, "col2", "200"},
                                                                    {2, "col1", "5"},
                                                                    {3, "col1", "31"},
                                                                    {3, "col2", "X"},
                                                                    {4, "col1", "12"},
                                                                    {6, "col1", "7"},
                                                                    {20, "col1", "300"},
                                                                    {20, "col2", "70"},
                                                                    {21, "col1", "40"},
                                                                    {23, "col1", "300"},
                                                                    {24, "col1", "40"},
                                                                    {28, "col1", "40"},
                                                                    {22, "col1", ""}})
            EXPECT_EQ(cell(pos, col), value) << pos << col;
    }
    const db::Record h = headRow();
    EXPECT_TRUE(h["h1"].logical());
    EXPECT_FALSE(h["h2"].logical());
    EXPECT_EQ(h["h3"].text(), "2008");
    // For a quarterly report the quarter goes to h4 and h5 is blank, although the page's month box
    // still holds 12.
    EXPECT_EQ(h["h4"].text(), "4");
    EXPECT_EQ(h["h5"].text(), "");
    // The box holds text, but the header stores this field as a number.
    EXPECT_EQ(h["h19"].decimal(), db::Decimal(1001));
    EXPECT_EQ(text::ReadFileIni(ini, "NDS_REPORT", "PEDIOD_ZVITA"), "1");
    EXPECT_EQ(text::ReadFileIni(ini, "NDS_REPORT", "DATA_DOGOVORA"), "01.02.2008");
}

TEST_F(Filling, ANewMonthlyReportAndAMissingOrDamagedBalans) {
    // With reporting off, the year and month go to h6 and h8 instead of h3 and h5, and h2 is set
    // in place of h1.
    page.reporting = false;
    // A marker value: none of the three failed imports below may overwrite it, which the last
    // check confirms.
    lines.update(declarationLines(lines, key)[0].recno(), {{"col1", "5"}});
    TakeResult r = takeFromVorlen(page, heads, lines, head, ini, 2009);
    ASSERT_EQ(r.messages.size(), 1U);
    EXPECT_EQ(r.messages[0],
              "Не верно настроены пути к базе Ворлен-бухгалтерии\nне найден файл: " + balans.string());
    // The header is written even though the postings file was not found.
    db::Record h = headRow();
    EXPECT_EQ(h["h6"].text(), "2008");
    EXPECT_EQ(h["h8"].text(), "12");
    for (const char* f : {"h3", "h4", "h5", "h7"}) EXPECT_EQ(h[f].text(), "") << f;
    EXPECT_FALSE(h["h1"].logical());
    EXPECT_TRUE(h["h2"].logical());

    test::writeBytes(balans, "not a table");
    r = takeFromVorlen(page, heads, lines, head, ini, 2009);
    ASSERT_EQ(r.messages.size(), 1U);
    EXPECT_NE(r.messages[0].find(balans.string()), std::string::npos);
    EXPECT_FALSE(r.imported);

    // Truncating removes the path setting, so this run reports the missing key and no longer the
    // damaged file.
    std::ofstream(ini, std::ios::trunc) << "[CONF]\n";
    r = takeFromVorlen(page, heads, lines, head, ini, 2009);
    EXPECT_EQ(r.messages, std::vector<std::string>{kNoBalansKey});
    EXPECT_EQ(cell(1, "col1"), "5");
}

}  // namespace
}  // namespace pelt::reports::tax
