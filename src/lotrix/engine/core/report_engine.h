#pragma once
// One report run: the template, where its output and data sources are, its parse and the first error.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "lotrix/engine/core/output_sink.h"
#include "lotrix/engine/core/source_provider.h"
#include "lotrix/engine/core/template_kind.h"
#include "lotrix/engine/core/template_model.h"

namespace lotrix {

class ReportEngine {
public:
    // A template file (UTF-8 path; "\" and "/" both separate folders) run with the run flags of
    // run_flags.h. A file that cannot be read, or is empty, leaves the engine invalid.
    ReportEngine(std::string_view templatePath, std::uint32_t flags, std::string connectionText = {});
    // Template bytes of the given kind whose source names are looked up in `sourceFolder`; of the run
    // flags only kNoProgressWindow matters, since such a run writes no file of its own.
    ReportEngine(std::string templateBytes, TemplateKind kind, std::filesystem::path sourceFolder = {},
                 std::uint32_t flags = 0);

    // False after the first error, whose message ErrorText() then holds (UTF-8).
    bool IsValid() const { return isValid_; }
    const std::string& ErrorText() const { return errorText_; }
    TemplateKind Kind() const { return kind_; }
    const std::filesystem::path& OutputFolder() const { return outputFolder_; }
    const std::filesystem::path& OutputPath() const { return outputPath_; }
    const ParsedTemplate& Template() const { return parsed_; }

    bool ParseTemplate();
    // Writes the document to OutputPath() from the files beside it and opens it unless the flags say not.
    bool GenerateReport();
    // After ParseTemplate: writes the document into `out` with the sources given; opens nothing.
    bool GenerateReport(OutputSink& out, const SourceProvider& sources);
    // Writes the test document into the current folder and opens it.
    bool TestTemplate();

private:
    // Runs a step unless an error came first; what it throws becomes the error.
    bool attempt(const std::function<void()>& step);
    bool fail(std::string message);
    bool finishFile(FileSink& file, const std::filesystem::path& path);

    std::string bytes_;
    TemplateKind kind_ = TemplateKind::Other;
    std::uint32_t flags_ = 0;
    std::string connectionText_;
    std::filesystem::path outputFolder_;
    std::filesystem::path outputPath_;
    ParsedTemplate parsed_;
    std::string errorText_;
    bool isValid_ = true;
};

}  // namespace lotrix
