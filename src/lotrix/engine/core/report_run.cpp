/*
 * Each run builds its own ReportEngine, parses the template and goes on only if that succeeded.
 * Two of the runs hand a failure to showMessage and return a number; the other two share one
 * helper that collects the outcome in a RenderedReport.
 */
#include "lotrix/engine/core/report_run.h"

#include "lotrix/engine/core/host_hooks.h"
#include "lotrix/engine/core/report_engine.h"
#include "lotrix/engine/core/template_file.h"

namespace lotrix {
namespace {

RenderedReport render(ReportEngine& engine, const SourceProvider& sources) {
    RenderedReport result;
    StringSink out;
    // A failed parse skips the generation and leaves the sink empty; a later failure keeps the
    // part already written.
    result.ok = engine.ParseTemplate() && engine.GenerateReport(out, sources);
    result.error = engine.ErrorText();
    result.document = std::move(out.text());
    return result;
}

}  // namespace

int GenerateFromTemplate(std::string_view templatePath, std::uint32_t flags, std::string connectionText) {
    ReportEngine engine(templatePath, flags, std::move(connectionText));
    if (!engine.ParseTemplate() || !engine.GenerateReport()) showMessage(engine.ErrorText());
    return 1;
}

int RunTemplateTest(std::string_view templatePath) {
    ReportEngine engine(templatePath, 0);
    if (engine.ParseTemplate() && engine.TestTemplate()) return 1;
    showMessage(engine.ErrorText());
    return 0;
}

RenderedReport renderTemplate(std::string templateBytes, TemplateKind kind, const SourceProvider& sources,
                              std::uint32_t flags) {
    ReportEngine engine(std::move(templateBytes), kind, {}, flags);
    return render(engine, sources);
}

RenderedReport renderTemplateFile(const std::filesystem::path& templatePath, const SourceProvider& sources,
                                  std::uint32_t flags) {
    // A file that cannot be read goes in as empty bytes. The folder gets a trailing separator, as
    // "reports/a.sab" gives "reports/"; a bare file name gives an empty folder.
    ReportEngine engine(
        readTemplateFile(templatePath).value_or(std::string()), templateKindOf(templatePath.string()),
        templatePath.has_parent_path() ? templatePath.parent_path() / "" : std::filesystem::path(), flags);
    return render(engine, sources);
}

}  // namespace lotrix
