/*
 * Checks how the engine derives a template's kind and its document's path from the template path
 * and the run flags. A table of cases runs in a temporary current folder: for each case the file
 * is created first, then an engine is built on it and asked for both answers. No report is
 * rendered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lotrix/core/scoped_current_path.h"
#include "lotrix/engine/core/report_engine.h"
#include "lotrix/engine/core/run_flags.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

namespace fs = std::filesystem;

TEST(TemplateKind, DecidesKindAndOutputFromThePath) {
    struct Case {
        std::string templatePath;
        std::uint32_t flags;
        TemplateKind kind;
        std::string output;  // in the current folder when the flags do not say the template's
    };
    // Folder names count too, so old.sab/rep.txt is RTF. With two extensions .sbx wins over .sab,
    // and just the last one is replaced in the output. Unlike for skeletons, an upper-case .TXS is
    // recognised.
    const std::vector<Case> cases = {
        {"rep.sab", kWorkInTemplateFolder, TemplateKind::Rtf, "rep.rtf"},
        {"sub/rep.sab", kWorkInTemplateFolder, TemplateKind::Rtf, "sub/rep.rtf"},
        {"sub\\rep.sab", kWorkInTemplateFolder | 2 | 4 | 64 | 0x10000, TemplateKind::Rtf, "sub/rep.rtf"},
        {"sub/rep.sab", 0, TemplateKind::Rtf, "flp.rtf"},
        {"sub/rep.sab", kNoProgressWindow | kDoNotOpenOutput, TemplateKind::Rtf, "flp.rtf"},
        {"sub/REP.TXS", kWorkInTemplateFolder, TemplateKind::Text, "sub/REP.TXT"},
        {"sub/rep.txh", kWorkInTemplateFolder, TemplateKind::Html, "sub/rep.html"},
        {"sub/rep.sbx", kWorkInTemplateFolder, TemplateKind::SpreadsheetXml, "sub/rep.xml"},
        {"sub/rep.sab.sbx", kWorkInTemplateFolder, TemplateKind::SpreadsheetXml, "sub/rep.sab.xml"},
        {"old.sab/rep.txt", kWorkInTemplateFolder, TemplateKind::Rtf, "old.sab/rep.rtf"},
        {"sub/rep.rtf", kWorkInTemplateFolder, TemplateKind::Other, "sub/Noname.rtf"},
        {"sub/rep.rtf", 0, TemplateKind::Other, "Noname.rtf"},
        {".sab", kWorkInTemplateFolder, TemplateKind::Other, "Noname.rtf"},
    };
    const pelt::test::TempDir dir;
    const test::ScopedCurrentPath here(dir.path());
    fs::create_directories("sub");
    fs::create_directories("old.sab");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templatePath);
        std::string file = c.templatePath;
        std::replace(file.begin(), file.end(), '\\', '/');
        // The file has to exist and hold something, but x is no RTF text, so the markup plays no
        // part here.
        pelt::test::writeBytes(file, "x");
        const ReportEngine engine(c.templatePath, c.flags);
        ASSERT_TRUE(engine.IsValid()) << engine.ErrorText();
        EXPECT_EQ(engine.Kind(), c.kind);
        // Beside the template the path stays relative as given; in the current folder it is
        // absolute.
        EXPECT_EQ(engine.OutputPath(),
                  (c.flags & kWorkInTemplateFolder) != 0 ? fs::path(c.output) : dir.path() / c.output);
    }
}

}  // namespace
}  // namespace lotrix
