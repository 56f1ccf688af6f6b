// Form 7's spreadsheet print: rep.dbf read back, and the template 7km.sbx filled from it.
#include <gtest/gtest.h>

#include <map>

#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "schema/reference_books.h"
#include "sheet_run.h"

namespace pelt::reports::treasury::prints {
namespace {

// Follows Form 7's rows from the table into rep.dbf and on into the spreadsheet template. add()
// stores rows, write() finds the sheet by the form's name and writes the file, and records() reads
// it back, so the calls have to come in that order. write() returns the template's name when there
// is something to print and nullopt when the writer reports false; the file can be read in both
// cases. The settings map feeds the heading and the style of zeros through a callback.
struct Form7Data : ::testing::Test {
    // Each table is created before it is opened. Both depend on t.db, so t must remain the first
    // member.
    Form7Data()
        : report((db::ensureTable(t.db, form7kd()), db::Table(t.db, form7kd()))),
          kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))) {
        kpk.insert({{"kpk", 12345}, {"ckpk", "Освіта"}});
        settings = {{"CODE_SET", "5"}, {"CODE_SET_NAME", "Управління"}, {"NL", "2"}, {"BOSS", "Іваненко"}};
    }
    std::optional<std::string_view> write(std::int64_t dm, std::int64_t mk, int typeClass, text::Date ddate) {
        const framework::report::ReportIdentity id{
            .ddate = ddate, .nkpk = 12345, .naditp = 1, .dm = dm, .mk = mk, .oderg = false};
        const GeneratorSheet* sheet = generatorSheetOf(form7Layout().formName);
        // EXPECT does not stop the function, so the condition below tests the pointer again before
        // it is dereferenced.
        EXPECT_NE(sheet, nullptr);
        if (!sheet || !writeSheetData(
                          *sheet, t.dir.path(), report, kpk, id,
                          [this](std::string_view key) { return settings[std::string(key)]; }, typeClass))
            return std::nullopt;
        return std::string_view(sheet->templateName);
    }
    void add(std::int64_t nstr, std::int64_t kekv, const std::string& name, db::FieldValues cells,
             const char* day, std::int64_t dm, std::int64_t mk) {
        // `cells` is taken by value, so the key columns can be appended to it without touching the
        // caller's list.
        cells.insert(cells.end(), {{"datvz", db::DateText{day}},
                                   {"kpk", 12345},
                                   {"kekv", kekv},
                                   {"nstr", nstr},
                                   {"cname", name},
                                   {"p_adi_tp", 1},
                                   {"d_m", dm},
                                   {"m_k", mk}});
        report.insert(cells);
    }
    // Records of rep.dbf as field -> text as the reader gives it (trailing blanks dropped).
    SheetRecords records() { return sheetRecords(t.dir.path()); }

    test::TreasuryDb t;
    db::Table report, kpk;
    std::map<std::string, std::string> settings;
};

TEST_F(Form7Data, QuarterlyStateReportWithTheCaptionLine) {
    // Row 30 goes in before row 20 to show that the output is ordered by row number, not by
    // insertion. Its name starts with the caption words, which are expected on a line of their
    // own.
    add(30, 2000, "у тому числі: поточні видатки", {{"lbold", true}, {"f1", 12}, {"f2r", -1}}, "2011-03-31",
        1, 1);
    add(20, 0, "Видатки - усього", {{"lbold", true}, {"f1", 0}}, "2011-03-31", 1, 1);
    add(25, 2000, "не друкується", {}, "2011-03-31", 1, 1);
    ASSERT_EQ(write(1, 1, 1, {2011, 3, 31}), std::optional<std::string_view>("7km.sbx"));
    const auto rec = records();
    // Row 20, the caption line and row 30; row 25 is no multiple of ten.
    ASSERT_EQ(rec.size(), 3u);
    struct Expected {
        std::size_t record;
        std::string field, text;
    };
    // A code of 0 prints as X, and the zero in F1 as dashes because NL is "2". The part of the
    // name after the colon keeps its leading blank. Both rows are bold, so their names are in
    // CNAME1.
    for (const Expected& e : std::vector<Expected>{{0, "NSTR", " 020"},
                                                   {0, "KEKV", " X"},
                                                   {0, "CNAME1", "Видатки - усього"},
                                                   {0, "F1", "       ---"},
                                                   {1, "CNAME", "у тому числі:"},
                                                   {1, "NSTR", ""},
                                                   {1, "F1", ""},
                                                   {2, "CNAME1", " поточні видатки"},
                                                   {2, "KEKV", "2000"},
                                                   {2, "F1", "      12.00"},
                                                   {2, "F2R", "        X"}})
        EXPECT_EQ(rec[e.record].at(e.field), e.text) << e.record << " " << e.field;
    // The heading texts are repeated in each record, the caption line included.
    for (const auto& r : rec) {
        EXPECT_EQ(r.at("C1"), "№7д");
        EXPECT_EQ(r.at("C2"), "№7м");
        EXPECT_EQ(r.at("CAPTION"), "на 01 Квітня 2011 р.");
        EXPECT_EQ(r.at("K1"), "05 Управління");
        EXPECT_EQ(r.at("K2"), "12345 Освіта");
        EXPECT_EQ(r.at("P1"), "місячна,");
        EXPECT_EQ(r.at("P2"), "квартальна,");
        EXPECT_EQ(r.at("KK1"), "за загальним,");
        EXPECT_EQ(r.at("KK2"), "за спеціальним");
        EXPECT_EQ(r.at("BOSS"), "Іваненко");
    }

    const std::string xml = filledTemplate(t.dir.path(), "7km.sbx");
    EXPECT_NE(xml.find("на 01 Квітня 2011 р."), std::string::npos);
    // KK1 ends with a comma and KK2 has none; the template joins them with a blank into one
    // phrase.
    EXPECT_NE(xml.find("(за загальним, за спеціальним"), std::string::npos);
    EXPECT_NE(xml.find("12.00"), std::string::npos);
    EXPECT_EQ(xml.find("не друкується"), std::string::npos);
}

TEST_F(Form7Data, AnnualLocalReportAndAnEmptyOne) {
    // The date rolls over the year, 31 December 2011 giving 1 January 2012 in the caption.
    ASSERT_FALSE(write(2, 3, 2, {2011, 12, 31}));  // nothing selected: the caption line only, no run
    const auto rec = records();
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0].at("C1"), "");
    // Compared with the quarterly state report, the texts sit in other fields: the mark №7м moves
    // from C2 to C3, and the K1 and K2 texts to K3 and K4.
    EXPECT_EQ(rec[0].at("C3"), "№7м");
    EXPECT_EQ(rec[0].at("CAPTION"), "на 01 Січня 2012 р.");
    EXPECT_EQ(rec[0].at("K3"), "05 Управління");
    // The same code 12345 stands unpadded in K2 of the state report.
    EXPECT_EQ(rec[0].at("K4"), "012345 Освіта") << "fewer than six digits";
    EXPECT_EQ(rec[0].at("P1"), "місячна, квартальна,");
    EXPECT_EQ(rec[0].at("P2"), "річна");
    EXPECT_EQ(rec[0].at("KK1"), "");
    EXPECT_EQ(rec[0].at("KK3"), "за спеціальним");
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
