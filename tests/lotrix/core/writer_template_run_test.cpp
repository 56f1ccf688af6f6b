// A template written by the program's RTF writer, as the branch print builders write theirs, filled by
// the report generator from a table: the markup passes the writer unchanged and the engine fills it.
#include <gtest/gtest.h>

#include <string>

#include "lotrix/core/host_recorder.h"
#include "lotrix/core/rtf_braces.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/writer.h"
#include "platform/office/rtf_file.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using pelt::dbf::FieldType;
using pelt::office::CRtfFile;

void writeLabourRows(const fs::path& path) {
    const auto n = [](std::int64_t value) { return pelt::db::Decimal::fromMantissa(value, 0); };
    const std::vector<pelt::dbf::Row> rows = {
        {0,
         false,
         {std::string("1"), std::string("Чисельність «працівників»"), std::string("Шахта №5"), n(120)}},
        {0, false, {std::string("2"), std::string("Фонд {оплати}"), std::string("Шахта №5"), n(4500)}}};
    pelt::dbf::writeTable(path,
                          {{"NUM", FieldType::Character, 5},
                           {"CNAME", FieldType::Character, 60},
                           {"F1", FieldType::Character, 30},
                           {"SUM_PLAN1", FieldType::Numeric, 10}},
                          rows, pelt::dbf::WriteOptions(pelt::text::CodePage::Cp1251));
}

void writeTemplate(const fs::path& path) {
    CRtfFile rtf(path, true);
    rtf.DefaultInit(false);
    rtf.WriteHeader();
    rtf.WriteParagraph("[<workzvit_cur.dbf]", 1, "0", 0, 0, 1, 16);
    rtf.WriteParagraph("Звіт з праці: {план}", 3, "1", 0, 0, 1, 26);
    rtf.WorkZvitHead(1, 1, false, false);
    rtf.WriteParagraph("[<Detal]", 1, "0", 0, 0, 1, 16);
    rtf.BeginTable();
    rtf.SetColumnsCount(3);
    rtf.m_artblwidths = {CRtfFile::Twips(0.9), CRtfFile::Twips(5.5), CRtfFile::Twips(1.4)};
    rtf.SetFont(1, 16, "0");
    rtf.SetupColumns(5);
    rtf.m_artblvalues = {"[num]", "[cname]", "[%.0f:sum_plan1]"};
    rtf.WriteRow();
    rtf.EndTable();
    rtf.WriteParagraph("[Detal>]", 1, "0", 0, 0, 1, 16);
    rtf.WriteParagraph("[workzvit_cur.dbf>]", 1, "0", 0, 0, 1, 16);
    rtf.CloseFile();
}

TEST(WriterTemplateRun, TheGeneratorFillsATemplateTheWriterWrote) {
    pelt::test::TempDir dir;
    test::ScopedHostRecorder host;
    writeLabourRows(dir / "workzvit_cur.dbf");
    writeTemplate(dir / "workzvit1.sab");

    GenerateFromTemplate((dir / "workzvit1.sab").string(), kWorkInTemplateFolder | kDoNotOpenOutput, {});
    EXPECT_TRUE(test::hostLog().messages.empty()) << test::hostLog().messages.front();
    const std::string bytes = pelt::test::readBytes(dir / "workzvit1.rtf");
    ASSERT_FALSE(bytes.empty());
    const std::string document = pelt::text::fromCp1251(bytes);
    EXPECT_TRUE(document.starts_with("{\\rtf1\\ansi\\ansicpg1251\\deflang1049\r\n{\\fonttbl{"));
    EXPECT_TRUE(test::rtfBracesBalance(bytes));
    // Both detail rows with their values, the writer's own text escaped, the values escaped by the engine.
    // The row takes the alignment the last paragraph left (left).
    EXPECT_NE(document.find("\\intbl{\\plain\\f1\\fs16\\ql\r\n1}{\\ql\\li30\\ri30\\cell}{Чисельність "
                            "«працівників»}{\\ql\\li30\\ri30\\cell}{120}{\\ql\\li30\\ri30\\cell}{\\row}"),
              std::string::npos);
    EXPECT_NE(
        document.find("\r\n2}{\\ql\\li30\\ri30\\cell}{Фонд \\{оплати\\}}{\\ql\\li30\\ri30\\cell}{4500}"),
        std::string::npos);
    EXPECT_NE(document.find("\\pard\\intbl Шахта №5\\qc\\cell"), std::string::npos);
    EXPECT_NE(document.find("Звіт з праці: \\{план\\}"), std::string::npos);
    for (const char* markup : {"[num]", "[cname]", "[F1]", "[<Detal]", "[Detal>]", "workzvit_cur.dbf"})
        EXPECT_EQ(document.find(markup), std::string::npos) << markup;
}

}  // namespace
}  // namespace lotrix
