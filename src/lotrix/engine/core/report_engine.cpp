/*
 * Carries one template through loading, parsing and writing, and turns failures into a message and
 * a flag. A constructor takes the bytes and settles the folder, ParseTemplate fills parsed_, and
 * the report and test methods write from it, so parsing has to come first. Once fail() has cleared
 * isValid_ nothing sets it again: later steps return false at once and the first message stays.
 */
#include "lotrix/engine/core/report_engine.h"

#include "lotrix/engine/core/host_hooks.h"
#include "lotrix/engine/core/report_error.h"
#include "lotrix/engine/core/report_writer.h"
#include "lotrix/engine/core/run_flags.h"
#include "lotrix/engine/core/template_file.h"
#include "lotrix/engine/core/template_parser.h"
#include "platform/text/config_path.h"

namespace lotrix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCannotOpenTemplate = "Не удалось открыть файл шаблона";
constexpr std::string_view kDefaultBaseName = "flp";

// The folder with its trailing separator kept, so that joining a name gives folder + name.
fs::path folderOf(const fs::path& file) {
    // For "reports/a.sab" this gives "reports/"; a bare file name gives an empty path, which
    // resolves to the current folder.
    return file.has_parent_path() ? file.parent_path() / "" : fs::path();
}

// Cuts at the last dot only: "a.b.sab" gives "a.b", and a name without a dot is kept whole.
std::string baseNameOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

ReportEngine::ReportEngine(std::string_view templatePath, std::uint32_t flags, std::string connectionText)
    : kind_(templateKindOf(templatePath)), flags_(flags), connectionText_(std::move(connectionText)) {
    const fs::path path = pelt::text::normalizePath(templatePath);
    // An empty path is not read at all and ends in the same error as an unreadable file.
    auto bytes = templatePath.empty() ? std::nullopt : readTemplateFile(path);
    if (!bytes) {
        fail(std::string(kCannotOpenTemplate));
        return;
    }
    bytes_ = std::move(*bytes);
    std::string baseName(kDefaultBaseName);
    if ((flags & kWorkInTemplateFolder) != 0) {
        outputFolder_ = folderOf(path);
        baseName = baseNameOf(path);
    } else {
        std::error_code ec;
        outputFolder_ = fs::current_path(ec) / "";
    }
    outputPath_ = outputFolder_ / outputFileName(kind_, baseName);
}

// outputPath_ stays empty here, so the document is to be written through the overload that takes a
// sink.
ReportEngine::ReportEngine(std::string templateBytes, TemplateKind kind, fs::path sourceFolder,
                           std::uint32_t flags)
    : bytes_(std::move(templateBytes)),
      kind_(kind),
      flags_(flags | kDoNotOpenOutput),
      outputFolder_(std::move(sourceFolder)) {
    if (bytes_.empty()) fail(std::string(kCannotOpenTemplate));
}

bool ReportEngine::ParseTemplate() {
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    return attempt([this] { parsed_ = lotrix::ParseTemplate(bytes_, kind_); });
}

bool ReportEngine::GenerateReport() {
    if (!isValid_) return false;
    errorText_.clear();
    FileSink file(outputPath_);
    if (!file.isOpen()) return fail("Файл не не может быть открыт! Проверьте не открыт ли он в Word");
    // The file is closed before it is opened for the user, so the other program finds the complete
    // document.
    if (!GenerateReport(file, fileSources(connectionText_)) || !finishFile(file, outputPath_)) return false;
    if ((flags_ & kDoNotOpenOutput) == 0) openDocumentOrReport(outputPath_.string());
    return true;
}

bool ReportEngine::GenerateReport(OutputSink& out, const SourceProvider& sources) {
    return attempt([&] { WriteReport(parsed_, {kind_, flags_, outputFolder_}, out, sources); });
}

bool ReportEngine::TestTemplate() {
    if (!isValid_) return false;
    errorText_.clear();
    std::error_code ec;
    const fs::path path = fs::current_path(ec) / testFileName(kind_);
    FileSink file(path);
    if (!file.isOpen()) return fail("Файл не не может быть открыт! Проверте не открыт ли он в Word");
    WriteTestDocument(parsed_, file);
    if (!finishFile(file, path)) return false;
    openDocumentOrReport(path.string());
    return true;
}

// Exceptions derived from std::exception end here; others pass through to the caller.
bool ReportEngine::attempt(const std::function<void()>& step) {
    if (!isValid_) return false;
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // A markup error, a source that cannot be opened, or a file that fails while it is read.
        return fail(error.what());
    }
}

// Always returns false, so a caller can record the error and leave in one return statement.
bool ReportEngine::fail(std::string message) {
    errorText_ = std::move(message);
    isValid_ = false;
    return false;
}

bool ReportEngine::finishFile(FileSink& file, const fs::path& path) {
    return file.finish() || fail("Не вдалося записати файл " + path.string());
}

}  // namespace lotrix
