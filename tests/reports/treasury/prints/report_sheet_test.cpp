// The report-generator print of Forms 4-2, 4-3 and 4-3.1: rep.dbf read back, and a template filled.
#include <gtest/gtest.h>

#include <map>

#include "platform/dbf/reader.h"
#include "platform/text/trim.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "schema/reference_books.h"
#include "sheet_run.h"

namespace pelt::reports::treasury::prints {
namespace {

// A fixture over one temporary database: add() stores a report row, write() runs the form's sheet
// print into rep.dbf in the temporary folder, and records() reads that file back. names and widths
// describe the file of the latest records() call, so a test calls records() before it looks at
// them.
struct ReportSheetData : ::testing::Test {
    // The comma expression creates the KPK table before db::Table is built on it, all inside the
    // initialiser, because the member has to be constructed there.
    ReportSheetData() : kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))) {
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Освіта"}});
        kpk.insert({{"kpk", 10110}, {"ckpk", "Школи"}});
        t.addTable(form43());
        t.addTable(form431());
    }
    // Stamps the row with the date, KPK, dm and mk of the identity, so that a later write() with
    // the same identity picks it up. p_adi_tp is fixed at 1, which matches the naditp of the
    // identities used below. A row for another naditp would need its own value here.
    void add(const TreasuryLayout& form, const framework::report::ReportIdentity& id, std::int64_t nstr,
             std::int64_t kekv, const std::string& name, db::FieldValues cells = {}) {
        cells.insert(cells.end(), {{"datvz", db::DateText{text::toStorageText(id.ddate)}},
                                   {"kpk", id.nkpk},
                                   {"kekv", kekv},
                                   {"nstr", nstr},
                                   {"cname", name},
                                   {"p_adi_tp", 1},
                                   {"d_m", id.dm},
                                   {"m_k", id.mk},
                                   {"oderg", false}});
        // The tp column is filled just for forms kept by material; the value 1 agrees with the .tp
        // of the Form 4-2 identity.
        if (form.byMaterial) cells.emplace_back("tp", 1);
        t.table(form).insert(cells);
    }
    // False means either that no sheet is registered for the form, which also fails the test
    // through EXPECT_NE, or that writeSheetData itself returned false. The settings callback uses
    // operator[], so a key that a test has not set reads as an empty string.
    bool write(const TreasuryLayout& form, const framework::report::ReportIdentity& id) {
        const GeneratorSheet* sheet = generatorSheetOf(form.formName);
        EXPECT_NE(sheet, nullptr) << form.formName;
        return sheet && writeSheetData(
                            *sheet, t.dir.path(), t.table(form), kpk, id,
                            [this](std::string_view key) { return settings[std::string(key)]; }, 1);
    }
    // Records of rep.dbf as field -> text as written, trailing blanks dropped; the fields in order and
    // their widths.
    std::vector<std::map<std::string, std::string>> records() {
        dbf::Reader reader(t.dir.path() / "rep.dbf");
        EXPECT_EQ(reader.codePageMark(), 0xC9);
        // Both are emptied first since a test may read the file twice. Leftover names would make
        // the loop below run past the end of row.values.
        names.clear();
        widths.clear();
        for (const auto& f : reader.fields()) {
            names.push_back(f.name);
            widths[f.name] = f.width;
        }
        std::vector<std::map<std::string, std::string>> out;
        dbf::Row row;
        while (reader.next(row)) {
            auto& rec = out.emplace_back();
            // Values are taken as strings whatever they show; std::get throws if the reader hands
            // back another type, so a column that stops being text fails the test.
            for (std::size_t i = 0; i < names.size(); ++i)
                rec[names[i]] = std::get<std::string>(row.values[i]);
        }
        return out;
    }
    // The reader drops trailing blanks but keeps leading ones, so padded cells are compared
    // through this, and cells whose padding matters are compared as they are.
    static std::string trimmed(const std::string& s) { return std::string(text::trimBlanks(s)); }

    // Has to stay above kpk: members are initialised in declaration order and kpk is built from
    // t.db.
    test::TreasuryDb t;
    db::Table kpk;
    // Values that show up in the records: CODE_SET "5" with its name becomes "05 Управління" in
    // K1, and ZVIT_PERIOD loses its outer blanks in CAPTION. A test changes NL before calling
    // write(), as the callback reads the map during that call.
    std::map<std::string, std::string> settings = {
        {"CODE_SET", "5"}, {"CODE_SET_NAME", "Управління"}, {"NL", "1"}, {"ZVIT_PERIOD", " за рік "}};
    std::vector<std::string> names;
    std::map<std::string, int> widths;
};

// Three rows are inserted as 70, 60, 100 and come out by row number, with a sub-heading record
// after row 60: 60, sub-heading, 70, 100, hence four records.
TEST_F(ReportSheetData, Form42StateQuarter) {
    const framework::report::ReportIdentity id{
        .ddate = {2011, 3, 31}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1, .tp = 1};
    // The second name replaces the first in CNAME1, and its opening "у тому числі:" is cut because
    // the sub-heading record already says it, leaving "за послуги".
    add(form42Layout(), id, 70, 2, "у тому числі: від послуг", {{"cnamem", "у тому числі: за послуги"}});
    // Code 0 and amount -1 are marks, not figures: both are expected to print as X.
    add(form42Layout(), id, 60, 0, "Видатки", {{"lbold", true}, {"rasx", -1}});
    add(form42Layout(), id, 100, 2000, "Поточні", {{"zat", 12.5}});
    ASSERT_TRUE(write(form42Layout(), id));
    const auto rec = records();
    // Stops the test on a wrong field count, as the fixed positions below would otherwise read
    // past the end of names.
    ASSERT_EQ(names.size(), 34U);
    EXPECT_EQ(names[17], "CNAME");
    EXPECT_EQ(names[21], "ZAT");
    EXPECT_EQ(names[29], "BOSS_NAME");
    ASSERT_EQ(rec.size(), 4U);
    EXPECT_EQ(trimmed(rec[0].at("CNAME1")), "Видатки");
    EXPECT_EQ(rec[0].at("NSTR"), " 060");  // centred
    EXPECT_EQ(rec[0].at("KEKV"), " X");
    EXPECT_EQ(rec[0].at("RASX"), std::string(8, ' ') + "X");
    EXPECT_EQ(trimmed(rec[1].at("CNAME")), "у тому числі:");  // the sub-heading row 61
    EXPECT_EQ(trimmed(rec[1].at("NSTR")), "");
    EXPECT_EQ(trimmed(rec[1].at("ZAT")), "0.00");
    EXPECT_EQ(trimmed(rec[2].at("CNAME1")), "за послуги");  // the second name, after the sub-heading
    EXPECT_EQ(trimmed(rec[3].at("ZAT")), "12.50");
    // C3 and K3 both read back as empty text, so their widths alone tell one blank from 254.
    EXPECT_EQ(widths.at("C3"), 1);
    EXPECT_EQ(widths.at("K3"), 254);  // blank codes are 254 blanks wide
    EXPECT_EQ(widths.at("K4"), 254);
    // The heading values are repeated in each record, the sub-heading one included, so all four
    // are checked.
    for (const auto& r : rec) {
        EXPECT_EQ(r.at("C1"), "№4-2д");
        EXPECT_EQ(r.at("C2"), "№4-2м");
        EXPECT_EQ(r.at("C3"), "");
        EXPECT_EQ(r.at("P1"), "квартальна");
        EXPECT_EQ(r.at("P2"), "річна");
        EXPECT_EQ(trimmed(r.at("K1")), "05 Управління");
        EXPECT_EQ(r.at("K3"), "");
        EXPECT_EQ(r.at("CAPTION"), "за рік");
    }
}

// Form 4-3 of the local budget for January: the date wording, the local KPK with its "0", and the limit
// only on the limit codes.
TEST_F(ReportSheetData, Form43LocalMonthAndTheTemplate) {
    const framework::report::ReportIdentity id{
        .ddate = {2011, 1, 31}, .nkpk = 10110, .naditp = 1, .dm = 2, .mk = 2};
    // Inserted after-first again: row 40 becomes record 1 and row 120 record 2. The limit 300 of
    // code 2110 is shown, while the 5000 of code 2240 is suppressed to 0.00.
    add(form43Layout(), id, 120, 2240, "Послуги", {{"lim", 5000}, {"rasx", 7}});
    add(form43Layout(), id, 40, 2110, "Оплата праці", {{"lim", 300}});
    ASSERT_TRUE(write(form43Layout(), id));
    const auto rec = records();
    ASSERT_EQ(names.size(), 35U);
    ASSERT_EQ(rec.size(), 3U);
    EXPECT_EQ(trimmed(rec[0].at("CNAME")), "у тому числі:");  // row 11 after no row 10
    EXPECT_EQ(trimmed(rec[1].at("LIM")), "300.00");
    EXPECT_EQ(trimmed(rec[2].at("LIM")), "0.00");
    EXPECT_EQ(trimmed(rec[2].at("RASX")), "7.00");
    EXPECT_EQ(trimmed(rec[0].at("C1")), "");
    EXPECT_EQ(rec[0].at("C2"), "№4-3д");
    EXPECT_EQ(rec[0].at("C3"), "№4-3м");
    EXPECT_EQ(rec[0].at("CAPTION"), "на 01 Лютого 2011 року");
    EXPECT_EQ(trimmed(rec[0].at("K4")), "010110 Школи");
    EXPECT_EQ(rec[0].at("P1"), "місячна");

    // With NL at 2 the suppressed limit turns from "0.00" into dashes. The second write() replaces
    // rep.dbf in the same folder, and the template below is filled from that newer file.
    settings["NL"] = "2";
    ASSERT_TRUE(write(form43Layout(), id));
    EXPECT_EQ(trimmed(records()[2].at("LIM")), "----");

    // filledTemplate copies the template into the folder and std::filesystem::copy_file refuses to
    // overwrite, so one test can fill a given template once.
    const std::string xml =
        filledTemplate(t.dir.path(), generatorSheetOf(form43Layout().formName)->templateName);
    EXPECT_NE(xml.find("на 01 Лютого 2011 року"), std::string::npos);
    EXPECT_NE(xml.find("Оплата праці"), std::string::npos);
    EXPECT_NE(xml.find("300.00"), std::string::npos);
}

// Form 4-3.1 of a year: its own periodicity words, ZVIT_PERIOD, and the currency code shown by NL.
TEST_F(ReportSheetData, Form431YearAndAnEmptyReport) {
    const framework::report::ReportIdentity id{
        .ddate = {2011, 12, 31}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 3};
    settings["NL"] = "2";
    // Record 0 is the sub-heading, so this row is record 1. Its zero ostn_c shows as dashes under
    // NL 2, 15 as "15.00", and the currency code 840 without decimals.
    add(form431Layout(), id, 50, 2111, "Зарплата", {{"ostn_c", 0}, {"ostn", 15}, {"nkodval", 840}});
    add(form431Layout(), id, 60, 2112, "Інше", {{"nkodval", 0}});
    ASSERT_TRUE(write(form431Layout(), id));
    const auto rec = records();
    ASSERT_EQ(names.size(), 42U);
    EXPECT_EQ(names.back(), "PROV_KAZN");
    ASSERT_EQ(rec.size(), 3U);
    EXPECT_EQ(trimmed(rec[1].at("OSTN_C")), "---");
    EXPECT_EQ(trimmed(rec[1].at("OSTN")), "15.00");
    EXPECT_EQ(trimmed(rec[1].at("NKODVAL")), "840");
    EXPECT_EQ(trimmed(rec[2].at("NKODVAL")), "---");
    EXPECT_EQ(rec[0].at("C1"), "№4-3д.1");
    EXPECT_EQ(rec[0].at("P1"), "місячна, квартальна,");
    EXPECT_EQ(rec[0].at("P2"), "річна");
    EXPECT_EQ(rec[0].at("CAPTION"), "за рік");

    // The same report for a KPK that has no rows. write() still replaces the three-record file
    // with a one-record one before it returns false, which the record count confirms.
    framework::report::ReportIdentity other = id;
    other.nkpk = 10110;
    EXPECT_FALSE(write(form431Layout(), other));  // only the sub-heading row: no template to run
    EXPECT_EQ(records().size(), 1U);
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
