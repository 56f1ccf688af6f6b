/*
 * Renders print jobs to HTML and checks the text, either directly or after readPrintDocument has
 * turned it back into flowing parts and bands. The first tests use the installed error and
 * rule-list layouts. The BandLayout tests write a small layout into a temporary folder and start
 * from one valid job, which each of them renders as it is or changes in one respect. Together they
 * fix how values are escaped, when -1 prints as a cross, which jobs are refused and how kept parts
 * are grouped.
 */
#include "framework/print/print_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/print/check_prints.h"
#include "framework/print/print_parts.h"

namespace pelt::print {
namespace {

using lotrix::MemoryType;

// The order matters, as the fields are filled by position: organisation, its code, the period, the
// two signers' names, then their two posts in the same order.
const PrintRequisites kRequisites{"Школа №5 «Промінь»", "12345678", "1 квартал 2026 р.", "Іваненко І.І.",
                                  "Петренко П.П.",      "Директор", "Головний бухгалтер"};

TEST(PrintService, ErrLayoutShowsCheckLinesEscaped) {
    const PrintJob job =
        errPrintJob({"Были найдены следующие ошибки:", "", "Ф.2 рядок 010 & <графа 3> (1234.50 <> 1200.00)",
                     "Баланс: актив = пасив (-5.00 <> 0.00)"},
                    kRequisites);
    const PrintResult result = renderPrint(job, programRepFolder());
    ASSERT_TRUE(result.ok) << result.error;
    for (const char* text : {"Были найдены следующие ошибки:", "Ф.2 рядок 010 &amp; &lt;графа 3&gt;",
                             "1234.50", "1200.00", "34.50", "Баланс: актив = пасив", "-5.00",
                             "Школа №5 «Промінь»", "12345678", "1 квартал 2026 р.", "Ліва частина"})
        EXPECT_NE(result.html.find(text), std::string::npos) << text;
    // The "<" of the rule must not reach the HTML unescaped, or "<графа 3>" would be read as a tag
    // and vanish from the print.
    EXPECT_EQ(result.html.find("<графа"), std::string::npos);
    // A column mark left in the output would mean that the row was not filled.
    EXPECT_EQ(result.html.find("[RULE]"), std::string::npos);
}

// The amounts are taken from the last brackets, so "(гр. 3)" stays in the rule and "(1234.50 <>
// -1200.00)" gives 1234.5 and -1200.
TEST(PrintService, CheckLineSplitsOnlyFailedRules) {
    const CheckLine failed = parseCheckLine("Ф.2 (гр. 3) (1234.50 <> -1200.00)");
    EXPECT_EQ(failed.rule, "Ф.2 (гр. 3)");
    ASSERT_TRUE(failed.left && failed.right);
    EXPECT_EQ(failed.left->toDouble(), 1234.5);
    EXPECT_EQ(failed.right->toDouble(), -1200.0);
    // Anything else is kept whole as the rule, with both amounts empty: no brackets, an empty
    // line, words in place of numbers, or numbers without "<>" between them.
    for (const char* other : {"Ошибок нет", "", "Рядок (а <> б)", "Рядок (1.00 2.00)"}) {
        const CheckLine line = parseCheckLine(other);
        EXPECT_EQ(line.rule, other);
        EXPECT_FALSE(line.left || line.right) << other;
    }
}

TEST(PrintService, RsLayoutListsRules) {
    const PrintJob job = rsPrintJob({{"[form2.g3.010]", "[form2.g4.010]", "Графа 3 = графа 4", 0},
                                     {"[balance.g1.100]", "[m_1.g2.100]", "Баланс > 0", 2}},
                                    kRequisites);
    const PrintResult result = renderPrint(job, programRepFolder());
    ASSERT_TRUE(result.ok) << result.error;
    // The references stand in square brackets, as the layouts' own marks do, and must still come
    // out unchanged.
    for (const char* text :
         {"[form2.g3.010]", "[m_1.g2.100]", "Графа 3 = графа 4", "Баланс &gt; 0", "Перелік увязок"})
        EXPECT_NE(result.html.find(text), std::string::npos) << text;
}

// Gives the first band of the document. The reference points into the document, so the caller has
// to keep that alive in a variable; a document without a band throws.
const BandPart& onlyBand(const PrintDocument& document) {
    for (const DocumentPart& part : document.parts)
        if (const auto* band = std::get_if<BandPart>(&part.content)) return *band;
    throw std::logic_error("no band");
}

// A type is a plain number and prints as "-1", not as the cross that an amount of -1 becomes.
TEST(PrintService, RsListsATypeOfMinusOneAsTheValue) {
    const PrintResult result =
        renderPrint(rsPrintJob({{"[a.b.1]", "[a.b.2]", "Рядок", -1}}, kRequisites), programRepFolder());
    ASSERT_TRUE(result.ok) << result.error;
    const PrintDocument document = readPrintDocument(result.html);
    const BandPart& band = onlyBand(document);
    ASSERT_EQ(band.rows.size(), 1u);
    // The row starts with its number, counted from 1, and puts the rule's text before its two
    // sides, although the job gives it after them.
    EXPECT_EQ(band.rows[0].cells, (std::vector<std::string>{"1", "Рядок", "[a.b.1]", "[a.b.2]", "-1"}));
}

// Each test gets a folder named after itself, so tests running side by side do not touch each
// other's layouts.
class BandLayout : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("pelt_print_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
        // The layout below includes these two blocks, and they are looked up in the same folder as
        // the layout. Overwriting lets a run succeed after one that left its folder behind.
        for (const char* block : {"heading.inc", "signatures.inc"})
            std::filesystem::copy_file(programRepFolder() / block, folder_ / block,
                                       std::filesystem::copy_options::overwrite_existing);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a test renders it.
        std::ofstream(folder_ / "form.txh")
            << "<html><body>{{heading}}<p>Форма 2</p>{{band:rows}}{{signatures}}</body></html>";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Returns a fresh valid job each time, so a test can change its copy freely. The second row
    // holds -1 both as a code and as an amount, to show that they print differently, and its GROUP
    // value makes it bold. Amounts may be given as a Decimal or as a double.
    static PrintJob job() {
        PrintTable rows{"rows",
                        {{"NAME", MemoryType::Text},
                         {"KEKV", MemoryType::Integer},
                         {"SUMA", MemoryType::Number},
                         {"GROUP", MemoryType::Logical}},
                        {{std::string("Оплата праці"), 2111, db::Decimal::parse("1500.25").value(), false},
                         {std::string("Усього"), -1, -1.0, true}}};
        // The name "rows" ties three things together: the table, this band and the {{band:rows}}
        // mark in the layout. GROUP is not among the columns, so it steers the bold type without
        // being printed.
        TableBand band{"rows",
                       {{"NAME", "Найменування [показника]", "1", 60, "", Align::Left},
                        {"KEKV", "КЕКВ", "2", 10, "", Align::Center},
                        {"SUMA", "Сума", "3", 30, "%.2f", Align::Right}},
                       "GROUP"};
        return {"form", {rows}, {band}, kRequisites};
    }

    std::filesystem::path folder_;
};

TEST_F(BandLayout, BuildsTableFromColumns) {
    const PrintResult result = renderPrint(job(), folder_);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& html = result.html;
    // The caption's square brackets are written as character codes, so they cannot be taken for a
    // mark to fill.
    for (const char* text :
         {"<thead>", "Найменування &#91;показника&#93;", "<th>3</th>", "Оплата праці", ">2111<", ">1500.25<",
          "Директор", "Іваненко І.І.", "Головний бухгалтер", "Петренко П.П.", "Форма 2"})
        EXPECT_NE(html.find(text), std::string::npos) << text;
    // The total row is bold and its cross marks print as X.
    const auto total = html.find("Усього");
    ASSERT_NE(total, std::string::npos);
    // Cuts out the one row around "Усього", from the nearest "<tr>" before it to the next "</tr>",
    // so that the bold type and the X are looked for in that row alone.
    const auto rowStart = html.rfind("<tr>", total);
    const std::string row = html.substr(rowStart, html.find("</tr>", total) - rowStart);
    EXPECT_NE(row.find("font-weight:bold"), std::string::npos) << row;
    EXPECT_NE(row.find(">X<"), std::string::npos) << row;
    // Nothing before the total may be bold, neither the heading nor the first row.
    EXPECT_EQ(html.substr(0, rowStart).find("font-weight:bold"), std::string::npos);
}

TEST_F(BandLayout, BadJobsGiveErrors) {
    struct Case {
        const char* what;
        PrintJob job;
    };
    std::vector<Case> cases;
    // A name that leads out of the folder, an empty name and a name with no file must all be
    // refused.
    for (const char* name : {"../form", "", "нема"}) {
        PrintJob bad = job();
        bad.layout = name;
        cases.push_back({name, bad});
    }
    PrintJob noBand = job();
    noBand.bands.clear();
    cases.push_back({"no band", noBand});
    PrintJob badColumn = job();
    // Each job from here on breaks one link: a missing band, a column the table lacks, a bold
    // field that is text, and a row of one value for four fields.
    badColumn.bands[0].columns[0].name = "MISSING";
    cases.push_back({"bad column", badColumn});
    PrintJob badBold = job();
    badBold.bands[0].boldField = "NAME";
    cases.push_back({"bold field not logical", badBold});
    PrintJob badRow = job();
    badRow.tables[0].rows.push_back({std::string("x")});
    cases.push_back({"short row", badRow});
    for (const Case& c : cases) {
        const PrintResult result = renderPrint(c.job, folder_);
        EXPECT_FALSE(result.ok) << c.what;
        // A refused job must also say why, not just fail.
        EXPECT_FALSE(result.error.empty()) << c.what;
    }
}

TEST_F(BandLayout, ReadsBackAsFlowingPartsAndABand) {
    const PrintResult result = renderPrint(job(), folder_);
    ASSERT_TRUE(result.ok) << result.error;
    const PrintDocument document = readPrintDocument(result.html);
    EXPECT_FALSE(document.landscape);
    // The heading block and the paragraph after it flow together into one part, so there are
    // three: that one, the band and the signatures.
    ASSERT_EQ(document.parts.size(), 3u);
    EXPECT_NE(std::get<FlowPart>(document.parts[0].content).html.find("Форма 2"), std::string::npos);
    EXPECT_NE(std::get<FlowPart>(document.parts[2].content).html.find("Іваненко І.І."), std::string::npos);
    const BandPart& band = std::get<BandPart>(document.parts[1].content);
    // The kind of a column follows from its field: text stays text, the whole number reads back as
    // a code and the number with two decimals as an amount. The caption has its square brackets
    // back.
    const std::vector<BandColumn> columns = {
        {"Найменування [показника]", "1", ColumnKind::Text, Align::Left, 60},
        {"КЕКВ", "2", ColumnKind::Code, Align::Center, 10},
        {"Сума", "3", ColumnKind::Amount, Align::Right, 30}};
    EXPECT_EQ(band.columns, columns);
    ASSERT_EQ(band.rows.size(), 2u);
    EXPECT_EQ(band.rows[0].cells, (std::vector<std::string>{"Оплата праці", "2111", "1500.25"}));
    EXPECT_FALSE(band.rows[0].bold);
    // Only amounts print -1 as the cross mark.
    EXPECT_EQ(band.rows[1].cells, (std::vector<std::string>{"Усього", "-1", "X"}));
    EXPECT_TRUE(band.rows[1].bold);
}

// Filled-in values must not be searched for marks again. If they were, "[SUMA]" inside the name
// would turn into the amount, and "Школа [EDRPOU]" into "Школа 12345678".
TEST_F(BandLayout, ValuesHoldingMarkupPrintAsTheyStand) {
    PrintJob bracketed = job();
    bracketed.tables[0].rows[0][0] = std::string("[SUMA] і [KEKV] & <b>");
    bracketed.requisites.organisation = "Школа [EDRPOU]";
    const PrintResult result = renderPrint(bracketed, folder_);
    ASSERT_TRUE(result.ok) << result.error;
    const PrintDocument document = readPrintDocument(result.html);
    // Reading back also undoes the escaping, so the cell equals the value given to the job.
    EXPECT_EQ(onlyBand(document).rows[0].cells[0], "[SUMA] і [KEKV] & <b>");
    EXPECT_EQ(plainText(result.html).find("Школа 12345678"), std::string::npos);
    EXPECT_NE(plainText(result.html).find("Школа [EDRPOU]"), std::string::npos);
}

TEST_F(BandLayout, KeptPartsAreMarkedAsOneGroup) {
    // The same band is used twice, once free and once inside the kept part, and the orientation
    // comes from the meta tag.
    std::ofstream(folder_ / "kept.txh")
        << "<html><head><meta name=\"orientation\" content=\"landscape\"></head><body>{{heading}}"
           "{{band:rows}}\n{{keep}}\n{{band:rows}}{{signatures}}{{/keep}}<p>Кінець</p></body></html>";
    PrintJob kept = job();
    kept.layout = "kept";
    const PrintResult result = renderPrint(kept, folder_);
    ASSERT_TRUE(result.ok) << result.error;
    const PrintDocument document = readPrintDocument(result.html);
    EXPECT_TRUE(document.landscape);
    std::vector<int> groups;
    for (const DocumentPart& part : document.parts) groups.push_back(part.keepGroup);
    // The five parts are the heading, the free band, the kept band and signatures in group 0, and
    // the closing paragraph; -1 means not kept. The newlines around {{keep}} must not become parts
    // of their own.
    EXPECT_EQ(groups, (std::vector<int>{-1, -1, 0, 0, -1}));
    EXPECT_TRUE(std::holds_alternative<BandPart>(document.parts[2].content));
}

}  // namespace
}  // namespace pelt::print
