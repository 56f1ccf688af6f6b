#pragma once
// Writing the document of a parsed template: group by group its source is walked record by record, the
// break headers and footers are written around changes of the break fields, and each block's items are
// replaced by their values.
#include <cstdint>
#include <filesystem>

#include "lotrix/engine/core/output_sink.h"
#include "lotrix/engine/core/source_provider.h"
#include "lotrix/engine/core/template_kind.h"
#include "lotrix/engine/core/template_model.h"

namespace lotrix {

struct WriteSettings {
    TemplateKind kind = TemplateKind::Other;
    std::uint32_t flags = 0;
    std::filesystem::path sourceFolder;  // the groups' source names are looked up in it
};

// Record counts above this show the progress window, unless the flags forbid it.
inline constexpr std::int32_t kProgressRecordCount = 30;

// Throws ReportError when a group's source cannot be opened; what was written stays in `out`.
void WriteReport(ParsedTemplate& parsed, const WriteSettings& settings, OutputSink& out,
                 const SourceProvider& sources);

// How many times the test document repeats each detail block.
inline constexpr int kTestDetailRepeats = 20;

// The document without data: each item's markup replaced by its name.
void WriteTestDocument(const ParsedTemplate& parsed, OutputSink& out);

}  // namespace lotrix
