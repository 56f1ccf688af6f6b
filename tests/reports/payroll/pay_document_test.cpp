/*
 * Checks the way from stored report rows to the printed RTF document. Rows of A's report are
 * fetched in nstr order and written by writeDocumentData to a DBF beside a copy of the installed
 * template, and GenerateFromTemplate then makes roz1.rtf in that same folder. One test also reads
 * the DBF back field by field before the template is filled; the other looks at how typed names
 * come out in the table. The data has to be written before the template runs.
 */
#include "reports/payroll/pay_document.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/reader.h"
#include "platform/fs/program_folder.h"
#include "platform/text/codepage.h"
#include "reports/payroll/pay_fixture.h"
#include "support/rtf_text.h"

namespace pelt::reports::payroll {
namespace {

TEST(PayDocumentText, AmountsAndTheDateLine) {
    // In the document -1 is an ordinary amount and prints as -1.00; two decimals are always
    // written, and thousands are not grouped.
    const std::pair<const char*, const char*> amounts[] = {
        {"-1", "-1.00"}, {"0", "0.00"}, {"1234567.5", "1234567.50"}, {"-20.05", "-20.05"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(documentAmount(*db::Decimal::parse(amount)), text);
    EXPECT_EQ(documentDateLine({2012, 6, 5}), "станом на \"5\" Червня 2012 г.");
}

class PayDocument : public ::testing::Test, protected test::PayTree {};

TEST_F(PayDocument, TheDataTableIsReadBackAndFillsTheTemplate) {
    row("A", "roz1", 10, {{"kekv", 2110}, {"cname", " Оплата праці "}, {"f1", 110}, {"f2", 100}, {"f3", 10}});
    // This row leaves kekv out and holds -1 in f2, for the empty code and the plain -1.00 expected
    // below.
    row("A", "roz1", 20, {{"cname", "Інше"}, {"f2", -1}});
    const PayDeclaration& decl = payDeclaration("raz1");
    const db::Table& t = tableOf("A", "roz1");
    // The nstr order decides the order of the DBF rows: row 10 is read back as index 0 and row 20
    // as index 1.
    const std::vector<db::Record> rows = t.fetch(reportRows(test::kPayReport).toQuery(t.decl(), "nstr"));
    const std::filesystem::path data = documentData(dir.path(), decl);
    EXPECT_EQ(data.filename(), "roz1.dbf");
    writeDocumentData(data, decl, rows, test::kPayReport.ddate);

    const dbf::Table read = dbf::readAll(data);
    std::vector<std::string> names;
    for (const dbf::Field& f : read.fields) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"DATELINE", "NSTR", "KEKV", "CNAME", "F1", "F2", "F3"}));
    ASSERT_EQ(read.rows.size(), 2u);
    // Takes the value as text; std::get throws if the reader returned another alternative, which
    // fails the test.
    const auto value = [&](std::size_t r, std::size_t f) {
        return std::get<std::string>(read.rows[r].values[f]);
    };
    EXPECT_EQ(value(0, 0), "станом на \"30\" Червня 2012 г.");
    EXPECT_EQ(value(0, 2), "2110");
    // The caption was typed with a space on both sides and is written trimmed.
    EXPECT_EQ(value(0, 3), "Оплата праці");
    EXPECT_EQ(value(0, 4), "110.00");
    EXPECT_EQ(value(1, 2), "") << "no code for KEKV 0";
    EXPECT_EQ(value(1, 5), "-1.00");

    // kWorkInTemplateFolder makes the run work where the template lies, so the template is copied
    // next to roz1.dbf, and the result is looked for there too.
    std::filesystem::copy_file(fs::programFolder() / "SAB" / decl.documentTemplate,
                               dir.path() / decl.documentTemplate);
    // Has to be alive before the template runs, because the checks below read the host's messages
    // from its log.
    lotrix::test::ScopedHostRecorder host;
    lotrix::GenerateFromTemplate((dir.path() / decl.documentTemplate).string(),
                                 lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput, {});
    // The text after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    // The RTF holds code page 1251 bytes, so it is converted before it is searched for the
    // literals.
    const std::string document = text::fromCp1251(test::readBytes(dir.path() / "roz1.rtf"));
    for (const char* shown : {"станом на \"30\" Червня 2012 г.", "Оплата праці", "2110", "110.00", "-1.00",
                              "\"___\"______________________20___р."})
        EXPECT_NE(document.find(shown), std::string::npos) << shown;
}

// Typed names reach the printed document as typed, "{bsl}" and braces and backslashes among them; the
// template's own table controls still make the table.
TEST_F(PayDocument, TypedTextPrintsAsTyped) {
    row("A", "roz1", 10,
        {{"kekv", 2110}, {"cname", "Школа {bsl}par №1"}, {"f1", 110}, {"f2", 100}, {"f3", 10}});
    // f3 is left out here and is expected as 0.00 in the printed line.
    row("A", "roz1", 20, {{"kekv", 2120}, {"cname", "Ліцей \\b {x}"}, {"f1", 5}, {"f2", 5}});
    const PayDeclaration& decl = payDeclaration("raz1");
    const db::Table& t = tableOf("A", "roz1");
    writeDocumentData(documentData(dir.path(), decl), decl,
                      t.fetch(reportRows(test::kPayReport).toQuery(t.decl(), "nstr")),
                      test::kPayReport.ddate);
    std::filesystem::copy_file(fs::programFolder() / "SAB" / decl.documentTemplate,
                               dir.path() / decl.documentTemplate);
    lotrix::test::ScopedHostRecorder host;
    lotrix::GenerateFromTemplate((dir.path() / decl.documentTemplate).string(),
                                 lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput, {});
    ASSERT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    std::vector<std::string> lines;
    for (const std::string& line : test::rtfLines(test::readBytes(dir.path() / "roz1.rtf")))
        lines.push_back(text::fromCp1251(line));
    const auto header = std::find(lines.begin(), lines.end(), "1 | 2 | 3 | 4 | 5 | ");
    // If the numbering line is missing, find returns end() and the distance is 0. More than 3
    // means that header + 4 still lies within the lines.
    ASSERT_GT(lines.end() - header, 3);
    // The empty third line shows that the table ends after its two rows and that no typed brace or
    // backslash opened another one.
    EXPECT_EQ(std::vector<std::string>(header + 1, header + 4),
              (std::vector<std::string>{"2110 | Школа {bsl}par №1 | 110.00 | 100.00 | 10.00 | ",
                                        "2120 | Ліцей \\b {x} | 5.00 | 5.00 | 0.00 | ", ""}));
}

}  // namespace
}  // namespace pelt::reports::payroll
