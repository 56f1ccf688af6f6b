// The labour print's tables and templates written into a folder and filled by the report generator.
#include <gtest/gtest.h>

#include "lotrix/core/host_recorder.h"
#include "lotrix/core/rtf_braces.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/reader.h"
#include "platform/text/codepage.h"
#include "reports/branch/prints/fact_template.h"
#include "reports/branch/prints/foot_table.h"
#include "reports/branch/prints/labour_print.h"
#include "reports/branch/prints/labour_print_tables.h"
#include "reports/branch/prints/labour_templates.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

// The parsed value is dereferenced unchecked, so pass well-formed decimal literals only.
db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

// Templates and filled documents are stored as Windows-1251 bytes. They are decoded here so that
// the UTF-8 literals of the tests can be searched for in them.
std::string document(const std::filesystem::path& file) {
    return text::fromCp1251(pelt::test::readBytes(file));
}

// How many documents the text opens: one, or a word processor meets a document inside a document.
std::size_t documentsIn(const std::string& text) {
    // The search resumes one character after each hit, so an opening nested inside another
    // document is counted as well.
    std::size_t n = 0;
    for (auto at = text.find("{\\rtf1"); at != std::string::npos; at = text.find("{\\rtf1", at + 1)) ++n;
    return n;
}

// Builds the same figures for each column, so the expected output can be worked out by hand. Rows
// 6 and 15 carry a plan and a fact, while row 7 gets no input and has to be derived: 2727 thousand
// over 909 gives 2727 x 1000 / 909 = 3000, and the fact 2700 over 900 gives 3000 too. The
// headcount 909 is shown as 909 / 3 = 303.
LabourPrint quarter(std::size_t columns) {
    std::vector<PrintColumn> all;
    for (std::size_t k = 1; k <= columns; ++k)
        all.push_back(
            {"Шахта " + std::to_string(k), 1, {{6, {d("2727"), d("2700")}}, {15, {d("909"), d("900")}}}});
    return buildLabourPrint({{6, "Фонд оплати праці", "тис.грн", "3"},
                             {7, "Середня заробітна плата", "грн", "4"},
                             {15, "Чисельність", "чол.", "6"}},
                            all, false, 3);
}

const LabourHead kHead{"Звіт з праці за I квартал 2026 року", "за I квартал 2026 року", "Об'єднання", ""};

// Ten columns are the smallest count that gives a two-digit suffix, which is where the names have
// to shrink. _SUM_PLAN9 fills the ten characters a DBF field name may have, _SUM_PLAN10 would need
// eleven, so the tenth column is stored as _SM_PLAN10.
TEST(LabourTables, FieldsKeepTenCharactersAndTheCodePageMark) {
    pelt::test::TempDir dir;
    writeLabourTables(dir.path(), kHead, quarter(10));
    const std::string bytes = pelt::test::readBytes(dir / "workzvit_cur.dbf");
    // The cast matters: where plain char is signed, this byte would read as a negative number and
    // never equal 0xC9.
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);  // Windows-1251
    dbf::Reader cur(dir / "workzvit_cur.dbf");
    std::vector<std::string> names;
    for (const auto& f : cur.fields()) {
        EXPECT_LE(f.name.size(), 10u) << f.name;
        names.push_back(f.name);
    }
    // _SHAHT_PLA is the same limit met by cutting: the full word would make eleven characters.
    for (const char* name : {"NSTR", "_ASUM_PLAN", "_AL_PLAN", "ORG1", "_SUM_PLAN9", "_SM_PLAN10",
                             "_SM_FAKT10", "TYPE_ORG10", "_SHAHT_PLA", "_ALL_FAKT"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const auto& avg = cur.fields()[*cur.fieldIndex("_SUM_PLAN1")];
    EXPECT_EQ(avg.type, dbf::FieldType::Numeric);
    EXPECT_EQ(avg.width, 12);
    EXPECT_EQ(avg.decimals, 0);
    EXPECT_EQ(cur.fields()[*cur.fieldIndex("ORG1")].width, 150);
    // One record for each of the three rows given to quarter(), the derived row 7 included.
    EXPECT_EQ(cur.recordCount(), 3u);
    dbf::Reader head(dir / "workzvit_head.dbf");
    // The head table widens with the print: four fixed fields and one more for each of the ten
    // columns.
    EXPECT_EQ(head.fields().size(), 4u + 10u);
}

TEST(LabourTemplates, ASheetWithTheTotalPairAndSignaturesFillsFromTheTables) {
    pelt::test::TempDir dir;
    // The recorder has to be in place before the generator runs, because the check for an empty
    // host log below reads what it caught.
    lotrix::test::ScopedHostRecorder host;
    writeLabourTables(dir.path(), kHead, quarter(2));
    writeFoot(dir.path(), {{"Директор", "Коваленко О. П."}, {"Головний бухгалтер", "Мельник Н. І."}});
    const auto templ = workzvit_sab(dir.path(), 3, 8, 2, "1", 1, true, true);
    EXPECT_EQ(templ, dir / "workzvit1.sab");
    const std::string text = document(templ);
    EXPECT_NE(text.find("Всього "), std::string::npos);
    // A figure is placed as two items side by side, a plain field and a formatted one whose name
    // starts with an underscore. The template writes these names in mixed or small letters while
    // the table holds capitals, so the fill below also relies on names matching regardless of
    // case.
    EXPECT_NE(text.find("[Sum_plan2][% .0f:_sum_plan2]"), std::string::npos);
    EXPECT_NE(text.find("[al_fakt][% .0f:_al_fakt]"), std::string::npos);
    EXPECT_NE(text.find("[<Foot.dbf][<Detal]"), std::string::npos);

    // The generator works in the template's own folder, which is why the tables were written there
    // first and why the result is read from the same place.
    lotrix::GenerateFromTemplate(templ.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput,
                                 {});
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    const std::string filled = document(dir / "workzvit1.rtf");
    // Balance is checked on the raw bytes. It would not reveal a whole document nested in another,
    // since that one's braces balance too, hence the count that follows.
    EXPECT_TRUE(lotrix::test::rtfBracesBalance(pelt::test::readBytes(dir / "workzvit1.rtf")));
    EXPECT_EQ(documentsIn(filled), 1u);
    for (const char* value :
         {"Шахта 2", "303", "3000.00", "2727.00", "Коваленко О. П.", "за I квартал 2026 року"})
        EXPECT_NE(filled.find(value), std::string::npos) << value;
    // Any of these left in the result would mean an item or a block mark that was copied instead
    // of being filled.
    for (const char* markup : {"[num]", "[Detal>]", "[dolgn]", "Sum_plan"})
        EXPECT_EQ(filled.find(markup), std::string::npos) << markup;
}

TEST(LabourTemplates, ALaterSheetNamesItsColumnsAndNoSignaturesLeaveTheBlockOut) {
    pelt::test::TempDir dir;
    // No tables are written for this test, because it inspects the template text alone. Seven
    // columns counted from 8 end at 8 + 7 - 1 = 14, so [F14] must be there and [F15] must not.
    const std::string text = document(workzvit_sab(dir.path(), 7, 8, 0, "2", 8, true, false));
    for (int k = 8; k <= 14; ++k) {
        EXPECT_NE(text.find("[F" + std::to_string(k) + "]"), std::string::npos) << k;
        EXPECT_NE(text.find("[Sum_plan" + std::to_string(k) + "]"), std::string::npos) << k;
    }
    // The plain item can keep the name Sum_plan14, which is ten characters long. Its underscored
    // partner would reach eleven and takes the short form, as in the table.
    EXPECT_NE(text.find("[% .0f:_Sm_plan14]"), std::string::npos);
    EXPECT_EQ(text.find("[F15]"), std::string::npos);
    EXPECT_EQ(text.find("Всього "), std::string::npos);
    EXPECT_EQ(text.find("Foot.dbf"), std::string::npos);
    // With no signatures the name gets the suffix _no, and any other count tested here keeps the
    // plain name.
    EXPECT_EQ(signedTemplate("zatr", 0), "zatr_no");
    EXPECT_EQ(signedTemplate("zatr", 2), "zatr");
}

TEST(LabourTemplates, TheSummaryFillsTheKindPairs) {
    pelt::test::TempDir dir;
    lotrix::test::ScopedHostRecorder host;
    writeLabourTables(dir.path(), kHead, quarter(1));
    // An empty foot table is still written, although the template built for zero signatures does
    // not refer to it.
    writeFoot(dir.path(), {});
    const auto templ = workzvit1_sab(dir.path(), 0);
    EXPECT_EQ(document(templ).find("Foot.dbf"), std::string::npos);
    lotrix::GenerateFromTemplate(templ.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput,
                                 {});
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    const std::string filled = document(dir / "workzvit_1.rtf");
    EXPECT_EQ(documentsIn(filled), 1u);
    EXPECT_TRUE(lotrix::test::rtfBracesBalance(pelt::test::readBytes(dir / "workzvit_1.rtf")));
    for (const char* value : {"Cума шахт", "303", "3000.00"})
        EXPECT_NE(filled.find(value), std::string::npos) << value;
}

TEST(FactTemplate, SheetsOfThreeMonthsTheFirstTitled) {
    // Each number is the first month of a three-month sheet. Month 5 falls into the sheet that
    // starts at 4, so two sheets are enough, and a full year takes four.
    EXPECT_EQ(factAnalysisSheets(5), (std::vector<int>{1, 4}));
    EXPECT_EQ(factAnalysisSheets(12), (std::vector<int>{1, 4, 7, 10}));
    pelt::test::TempDir dir;
    fact_analize_sab(2026, 5, "Об'єднання", dir / "workzvit1.sab", 1);
    // The second sheet starts at month 4 but the report ends at month 5, so it holds two months
    // and nothing for month 6.
    fact_analize_sab(2026, 5, "Об'єднання", dir / "workzvit2.sab", 4);
    const std::string first = document(dir / "workzvit1.sab");
    const std::string second = document(dir / "workzvit2.sab");
    EXPECT_EQ(documentsIn(first), 1u);
    EXPECT_EQ(documentsIn(second), 1u);
    EXPECT_NE(first.find("Пофакторний аналіз"), std::string::npos);
    // The title and the organisation belong to the sheet that starts at month 1, and a later sheet
    // repeats neither.
    EXPECT_EQ(second.find("Пофакторний аналіз"), std::string::npos);
    EXPECT_EQ(second.find("Об'єднання"), std::string::npos);
    for (const char* item : {"[FactOld3]", "[sum:RaznOld1]", "[PlanNew2]"})
        EXPECT_NE(first.find(item), std::string::npos) << item;
    for (const char* item : {"[FactOld4]", "[ProcAll5]", "[RaznOld5]"})
        EXPECT_NE(second.find(item), std::string::npos) << item;
    // the total's per cent is not a sum of per cents
    EXPECT_EQ(second.find("[sum:Proc"), std::string::npos);
    EXPECT_EQ(second.find("[FactOld6]"), std::string::npos);
    EXPECT_NE(second.find("Разом"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::branch
