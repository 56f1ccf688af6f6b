/*
 * Checks the logic behind a report dialog without opening one: the starter text a new template
 * gets, the state the dialog starts from, and what editing a template or asking for help acts on.
 * The skeleton tests pin the starter texts, then render three of them over a two-row in-memory
 * table and parse the fourth. The dialog tests work on files in a temporary folder, while a host
 * recorder catches messages and opened paths that would otherwise reach the desktop.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/library_settings.h"
#include "lotrix/engine/core/report_dialog_logic.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/template_parser.h"
#include "lotrix/engine/core/template_skeleton.h"
#include "lotrix/engine/sources/memory_source.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

namespace fs = std::filesystem;

TEST(TemplateSkeleton, ChosenByLowerCaseExtensionsAnywhereButTheFirstCharacter) {
    const std::string sheet = templateSkeleton("a.sbx");
    const std::string rtf = templateSkeleton("a.sab");
    const std::string text = templateSkeleton("a.txs");
    const std::string html = templateSkeleton("a.txh");
    EXPECT_TRUE(
        sheet.starts_with("<?xml version=\"1.0\"?>\r\n<?mso-application progid=\"Excel.Sheet\"?>\r\n"));
    EXPECT_EQ(
        rtf,
        "{\\rtf1\\fs20\r\n{[<NameFile.dbf] \\par }\r\n{\\fs28\\b Header \\par }\r\n{[<Detal] \\par }\r\n"
        "{\\fs20\\b Detail text \\par }\r\n{[Detal>] \\par }\r\n{\\fs28\\b Results \\par }\r\n"
        "{[NameFile.dbf>] } }");
    EXPECT_EQ(
        text,
        "[<NameFile.dbf]\r\nHeader\r\n[<Detal] \r\n  Detail text [Detal>]\r\nResults\r\n[NameFile.dbf>]");
    EXPECT_TRUE(html.starts_with("<html>\r\n<head>\r\n<title>Report</title>\r\n"));
    EXPECT_TRUE(html.ends_with("[NameFile.dbf>]\r\n\r\n</body>\r\n</html>"));
    // Pure ASCII has the same bytes in Windows-1251 and UTF-8, so a skeleton needs no conversion
    // on its way to disk.
    for (const std::string* skeleton : {&sheet, &rtf, &text, &html})
        for (const char c : *skeleton) EXPECT_LT(static_cast<unsigned char>(c), 0x80);

    // The extension is searched for in the whole path, so the folder a.txs gives new.rtf the text
    // skeleton, and /x/.sab matches because its dot is at index 3. Two matches give both texts in
    // a fixed order: /x/a.sab.sbx yields the sheet first, then the RTF.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"REPORT.SAB", ""},
        {"new.rtf", ""},
        {".sab", ""},
        {"/x/a.txs/new.rtf", text},
        {"/x/a.sab.sbx", sheet + rtf},
        {"/x/.sab", rtf},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(templateSkeleton(path), expected) << path;
}

TEST(TemplateSkeleton, SkeletonsRunAsTemplates) {
    const auto source = [] {
        auto memory = std::make_unique<MemorySource>(std::vector<MemoryField>{{"field1", MemoryType::Text}});
        memory->AddRow({std::string("one")});
        memory->AddRow({std::string("two")});
        return memory;
    };
    // Both spellings lead to one factory, which builds a new source per call, so the renders do
    // not share a read position.
    const SourceProvider sources = namedSources({{"NameFile.dbf", source}, {"NameFile", source}});

    const RenderedReport rtf = renderTemplate(templateSkeleton("a.sab"), TemplateKind::Rtf, sources);
    ASSERT_TRUE(rtf.ok) << rtf.error;
    // The braces around a token fall into different blocks: the header ends with the opening one
    // and the detail starts with the closing one, which leaves {} where a token stood. The last
    // token has no paragraph mark after it, so its space stays.
    EXPECT_EQ(
        rtf.document,
        "{\\rtf1\\fs20\r\n{}\r\n{\\fs28\\b Header \\par }\r\n{}\r\n{\\fs20\\b Detail text \\par }\r\n{}\r\n"
        "{\\fs20\\b Detail text \\par }\r\n{}\r\n{\\fs28\\b Results \\par }\r\n{ } }");

    const RenderedReport html = renderTemplate(templateSkeleton("a.txh"), TemplateKind::Html, sources);
    ASSERT_TRUE(html.ok) << html.error;
    EXPECT_NE(html.document.find("<td>one</td>"), std::string::npos);
    EXPECT_NE(html.document.find("<td>two</td>"), std::string::npos);

    const RenderedReport sheet =
        renderTemplate(templateSkeleton("a.sbx"), TemplateKind::SpreadsheetXml, sources);
    ASSERT_TRUE(sheet.ok) << sheet.error;
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(sheet.document.c_str()));
    std::vector<std::string> cells;
    for (const pugi::xml_node row : xml.child("Workbook").child("Worksheet").child("Table").children("Row"))
        cells.emplace_back(row.child("Cell").child_value("Data"));
    EXPECT_EQ(cells, (std::vector<std::string>{"", "Header", "Detail text", "Detail text", "Results", ""}));

    EXPECT_NO_THROW(ParseTemplate(templateSkeleton("a.txs"), TemplateKind::Text));
}

TEST(ReportDialogLogic, StartsFromTheCallerOrTheSavedChoice) {
    const pelt::test::TempDir dir;
    const fs::path settings = dir / "Lotrix" / "settings.ini";
    EXPECT_EQ(savedTemplatePath(settings), "");
    ASSERT_TRUE(rememberTemplateChoice("/data/звіти/rep.sab", settings));
    EXPECT_EQ(savedTemplatePath(settings), "/data/звіти/rep.sab");
    EXPECT_EQ(savedTemplateFolder(settings), "/data/звіти");

    // The values are compared whole, not as bits: 3 and 17 also have the lowest bit set, yet leave
    // the box clear.
    for (const auto& [flags, checked] : std::vector<std::pair<int, bool>>{
             {-1, false}, {0, false}, {1, true}, {2, true}, {3, false}, {17, false}}) {
        EXPECT_EQ(dialogStart("", flags, settings).workInTemplateFolder, checked) << flags;
    }
    EXPECT_EQ(dialogStart("", 0, settings).templatePath, "/data/звіти/rep.sab");
    EXPECT_EQ(dialogStart("/own.txs", 0, settings).templatePath, "/own.txs");

    // A saved path of 200 characters or more is not taken.
    ASSERT_TRUE(rememberTemplateChoice("/" + std::string(198, 'a') + "ї", settings));
    // Characters are counted, not bytes: the slash, 198 letters and one two-byte letter make 200,
    // so the path is refused on reading although saving it succeeded.
    EXPECT_EQ(savedTemplatePath(settings), "");
    ASSERT_TRUE(rememberTemplateChoice("/" + std::string(197, 'a') + "ї", settings));
    EXPECT_EQ(savedTemplatePath(settings).size(), 200u);  // 199 characters, the last of two bytes
}

TEST(ReportDialogLogic, EditsExistingTemplatesAndCreatesNewOnesFromSkeletons) {
    const test::ScopedHostRecorder host;
    const pelt::test::TempDir dir;
    int asked = 0;
    // Builds the confirmation callback. It holds asked by reference, so asked has to outlive the
    // calls.
    const auto answer = [&asked](bool yes) {
        return [&asked, yes] {
            ++asked;
            return yes;
        };
    };

    pelt::test::writeBytes(dir / "old.sab", "mine");
    editTemplate(dir / "old.sab", answer(true));
    EXPECT_EQ(pelt::test::readBytes(dir / "old.sab"), "mine");
    EXPECT_EQ(asked, 0);

    editTemplate(dir / "declined.sab", answer(false));
    EXPECT_FALSE(fs::exists(dir / "declined.sab"));

    editTemplate(dir / "new.txs", answer(true));
    EXPECT_EQ(pelt::test::readBytes(dir / "new.txs"), templateSkeleton("new.txs"));
    // No skeleton matches .rtf, so the file is created empty and still opened.
    editTemplate(dir / "new.rtf", answer(true));
    EXPECT_EQ(pelt::test::readBytes(dir / "new.rtf"), "");
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(host->opened, (std::vector<std::string>{(dir / "old.sab").string(), (dir / "new.txs").string(),
                                                      (dir / "new.rtf").string()}));

    // The folder does not exist, so creation fails after consent: a message appears and the list
    // of opened files stays at three.
    editTemplate(dir / "no" / "such.sab", answer(true));
    EXPECT_EQ(host->messages, (std::vector<std::string>{"Lotrix: Ошибка создания файла"}));
    EXPECT_EQ(host->opened.size(), 3u);
}

// The dialog's help button opens the page the build ships beside the program.
TEST(ReportDialogLogic, HelpPageIsShipped) {
    ASSERT_TRUE(fs::is_regular_file(helpPage())) << helpPage();
    const std::string page = pelt::test::readBytes(helpPage());
    // The topics are compared as bytes, so the Ukrainian word is found only if the page uses the
    // same encoding as this source.
    for (const char* topic : {"SUM:", "%SP", "екрануються", "|"})
        EXPECT_NE(page.find(topic), std::string::npos) << topic;
}

}  // namespace
}  // namespace lotrix
