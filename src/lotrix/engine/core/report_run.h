#pragma once
// Running a template from start to end: the runs the exports and the output dialog make, which show their
// errors in the library's message box, and the runs of the program's print service, which hand back the
// document and the error instead.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "lotrix/engine/core/source_provider.h"
#include "lotrix/engine/core/template_kind.h"

namespace lotrix {

// Parses the template file and writes its document (run flags of run_flags.h); the first error is
// shown. Always 1.
int GenerateFromTemplate(std::string_view templatePath, std::uint32_t flags, std::string connectionText);

// Writes the test document of the template file into the current folder and opens it: 1; 0 after an
// error message.
int RunTemplateTest(std::string_view templatePath);

struct RenderedReport {
    bool ok = false;
    std::string error;  // UTF-8, the first error when not ok
    std::string
        document;  // Windows-1251 bytes (spreadsheet XML: values in UTF-8); as far as written on error
};

// The document of template bytes of the given kind, with the sources given; no message is shown and
// nothing is opened. `flags` may hold kNoProgressWindow.
RenderedReport renderTemplate(std::string templateBytes, TemplateKind kind, const SourceProvider& sources,
                              std::uint32_t flags = 0);
// The same for a template file, whose kind comes from its path; the sources are asked with paths in
// the template's folder.
RenderedReport renderTemplateFile(const std::filesystem::path& templatePath, const SourceProvider& sources,
                                  std::uint32_t flags = 0);

}  // namespace lotrix
