#include <gtest/gtest.h>

#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "lotrix/engine/sources/memory_source.h"

namespace lotrix {
namespace {

TEST(SpreadsheetXmlEscaping, ValuesAreEscapedForXml) {
    const auto sources = namedSources({{"rows", [] {
                                            auto source =
                                                std::make_unique<MemorySource>(std::vector<MemoryField>{
                                                    {"NAME", MemoryType::Text}, {"N", MemoryType::Integer}});
                                            source->AddRow({std::string("A&B <C> \"D\" {E}"), 7});
                                            return source;
                                        }}});
    const std::string workbook =
        "<?xml version=\"1.0\"?><Table x:FullRows=\"1\">[<rows]<Row>\n"
        "<Row><Cell><Data>[NAME]</Data></Cell><Cell><Data>[N]</Data></Cell></Row>\n"
        "<Row>[rows>]</Table>";
    const RenderedReport report =
        renderTemplate(workbook, TemplateKind::SpreadsheetXml, sources, kNoProgressWindow);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_NE(report.document.find("<Data>A&amp;B &lt;C&gt; &quot;D&quot; \\{E\\}</Data>"), std::string::npos)
        << report.document;
    EXPECT_NE(report.document.find("<Data>7</Data>"), std::string::npos) << report.document;
}

}  // namespace
}  // namespace lotrix
