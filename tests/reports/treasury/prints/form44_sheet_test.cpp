// Form 4-4's spreadsheet print: rep.dbf read back, and the template 4_4km.sbx filled from it.
#include <gtest/gtest.h>

#include <map>

#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "schema/reference_books.h"
#include "sheet_run.h"

namespace pelt::reports::treasury::prints {
namespace {

using test::TreasuryDb;

// Stores five rows of Form 4-4, writes them to rep.dbf and compares the records read back, field
// by field. write() does both halves: it sets NL, lets the writer fetch its settings through a
// callback, and returns the records from the same temporary directory. The tests address records
// by position, so the order of the rows and the place of the heading line are checked as well. The
// template run comes last, because it is filled from the rep.dbf that write() left behind.
struct Form44Data : ::testing::Test {
    Form44Data() : kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))) {
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Освіта"}});
        // Each row serves a check: 10 has an amount and a cross mark, 40 is the one the heading
        // line follows, 50 and 80 come after that line, and 85 must be left out.
        t.add(form44Layout(), {{.nstr = 10, .kekv = 1, .cells = {{"f1", "12.5"}, {"f7r", "-1"}}},
                               {.nstr = 40, .kekv = 0},
                               {.nstr = 50, .kekv = 2000, .cells = {{"f5", "7"}}},
                               {.nstr = 80, .kekv = 2111, .cells = {{"f6", "-1"}}},
                               {.nstr = 85, .kekv = 2112}});
        // CODE_SET is padded to two digits in the heading, 5 becoming "05". ZVIT_PERIOD has a
        // blank at each end on purpose: the caption is expected without them.
        settings = {{"CODE_SET", "5"}, {"CODE_SET_NAME", "Управління"}, {"ZVIT_PERIOD", " за I квартал "}};
    }
    // Records of rep.dbf as field -> text, leading blanks kept.
    std::vector<std::map<std::string, std::string>> write(std::int64_t dm, const std::string& nl) {
        // Set before the call below, which reads the settings while it writes.
        settings["NL"] = nl;
        const framework::report::ReportIdentity id{
            .ddate = test::kDate, .nkpk = test::kKpk, .naditp = 1, .dm = dm, .mk = 1, .tp = 1};
        // The lookup uses operator[], so a key the fixture has not set reads as an empty string.
        EXPECT_TRUE(writeSheetData(
            form44Sheet(), t.dir.path(), t.table(form44Layout()), kpk, id,
            [this](std::string_view key) { return settings[std::string(key)]; }, 1));
        return sheetRecords(t.dir.path());
    }

    TreasuryDb t;
    db::Table kpk;
    std::map<std::string, std::string> settings;
};

// The heading line follows row 40 with nothing in its number, code and amounts whatever NL says; the
// other rows' texts are centred, a zero by NL, a cross mark "X".
TEST_F(Form44Data, HeadingLineAndCentredTexts) {
    for (const std::string nl : {"0", "2"}) {
        SCOPED_TRACE(nl);
        const auto rec = write(1, nl);
        // The second pass writes to the same directory and again finds five records, so rep.dbf is
        // replaced and not appended to.
        ASSERT_EQ(rec.size(), 5u);  // rows 10, 40, the heading line, 50, 80; 85 is no row of tens
        // F2 is not set in row 10 and counts as zero. NL "2" shows it as dashes with blanks in
        // front to centre them, and NL "0" leaves the field empty.
        const std::string zero = nl == "2" ? "       ---" : "";
        struct Expected {
            std::size_t record;
            std::string field, text;
        };
        // Records 0 to 4 are row 10, row 40, the heading line, row 50 and row 80. Row numbers are
        // padded to three digits, so 10 becomes " 010" with its leading blank.
        for (const Expected& e : std::vector<Expected>{{0, "NSTR", " 010"},
                                                       {0, "KEKV", " X"},
                                                       {0, "F1", "      12.50"},
                                                       {0, "F7R", "        X"},
                                                       {0, "F2", zero},
                                                       {2, "CNAME", "у тому числі:"},
                                                       {2, "NSTR", ""},
                                                       {2, "KEKV", ""},
                                                       {2, "F1", ""},
                                                       {3, "NSTR", " 050"},
                                                       {3, "KEKV", "2000"},
                                                       {3, "F5", "      7.00"},
                                                       {4, "F6", "        X"}})
            EXPECT_EQ(rec[e.record].at(e.field), e.text) << e.record << " " << e.field;
        // The form's mark is in C1 for dm 1; the local budget test below finds it in C2.
        EXPECT_EQ(rec[0].at("C1"), "№4-4д");
        EXPECT_EQ(rec[0].at("CAPTION"), "за I квартал");
        EXPECT_EQ(rec[0].at("P2"), "річна");
    }
}

TEST_F(Form44Data, LocalBudgetHeadingAndTheTemplateRun) {
    db::Table& form44 = t.table(form44Layout());
    for (const db::Record& r : form44.fetch()) {
        // The rows were stored for another d_m, so each one is moved to 2 to belong to the report
        // that write(2, ...) asks for.
        form44.update(r.recno(), {{"d_m", 2}});
        // Row 50 names its part after the heading line's words; a bold row names itself.
        if (r["nstr"].decimal() == db::Decimal(50))
            form44.update(r.recno(), {{"cname", "у тому числі: Поточні видатки"}});
        // A bold row's name goes to CNAME1 and leaves CNAME empty, as the checks on record 0 show.
        if (r["nstr"].decimal() == db::Decimal(10))
            form44.update(r.recno(), {{"cname", "Надходження коштів - усього"}, {"lbold", true}});
    }
    const auto rec = write(2, "1");
    EXPECT_EQ(rec[0].at("C2"), "№4-4д");
    EXPECT_EQ(rec[0].at("K3"), "05 Управління");
    EXPECT_EQ(rec[0].at("K4"), "1011010 Освіта");
    // The third zero style: NL "1" writes the zero out as 0.00.
    EXPECT_EQ(rec[0].at("F2"), "      0.00");
    EXPECT_EQ(rec[0].at("CNAME1"), "Надходження коштів - усього");
    EXPECT_EQ(rec[0].at("CNAME"), "");
    // Record 3 is row 50. The words before the colon are cut from its name, since the heading line
    // already carries them.
    EXPECT_EQ(rec[3].at("CNAME1"), "Поточні видатки");

    const std::string xml = filledTemplate(t.dir.path(), form44Sheet().templateName);
    EXPECT_NE(xml.find("за I квартал"), std::string::npos);
    EXPECT_NE(xml.find("у тому числі:"), std::string::npos);
    EXPECT_NE(xml.find("12.50"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
