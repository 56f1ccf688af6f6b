/*
 * Loads the report generator at run time and runs templates through it. runReportTemplate loads
 * the library for a single run, brings the template up to date, clears the earlier output, calls
 * RunRep and passes the resulting document to openKeptDocument. The library object must live as
 * long as any function pointer taken from it.
 */
#include "app/lotrix_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "app/kept_document.h"
#include "lotrix/engine/core/run_flags.h"
#include "lotrix/engine/core/template_kind.h"
#include "platform/fs/program_folder.h"
#include "shell/core/messages.h"

namespace pelt::app {

namespace {

// Converted to int because RunRep takes its flags as one int, in which the two are combined.
constexpr int kWorkInTemplateFolder = static_cast<int>(lotrix::kWorkInTemplateFolder);
constexpr int kDoNotOpenOutput = static_cast<int>(lotrix::kDoNotOpenOutput);

}  // namespace

const char* LotrixLibrary::fileName() { return LOTRIX_FILE; }

LotrixLibrary::LotrixLibrary(const std::filesystem::path& folder) {
    const auto file = folder / fileName();
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, and not in the
    // middle of a run; RTLD_LOCAL keeps the library's symbols out of later lookups by other
    // libraries.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr)
        error_ = fmt::format("Не вдалося завантажити бібліотеку {}: {}", file.string(), dlerror());
}

LotrixLibrary::~LotrixLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
}

void* LotrixLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

std::string LotrixLibrary::about() const {
    using VersionFn = int (*)(char*, int);
    auto fn = reinterpret_cast<VersionFn>(symbol("LotrixVersion"));
    // An unloaded library and a missing export both end here with an empty text.
    if (fn == nullptr) return {};
    char buffer[128];
    fn(buffer, sizeof buffer);
    return buffer;
}

std::filesystem::path installedTemplates() { return fs::programFolder() / "SAB"; }

void runReportTemplate(const std::filesystem::path& templ, std::string_view period) {
    const LotrixLibrary library(fs::programFolder());
    using RunRepFn = int (*)(const char*, int);
    auto* run = reinterpret_cast<RunRepFn>(library.symbol("RunRep"));
    if (!library.loaded() || run == nullptr) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", library.error());
        return;
    }
    const std::filesystem::path installed = installedTemplates() / templ.filename();
    std::error_code ec;
    bool copied = true;
    // A template already in the installed folder is not copied onto itself. One that is not
    // installed leaves copied true, and the next check then requires the print to have written it.
    if (templ.parent_path() != installed.parent_path() && std::filesystem::is_regular_file(installed, ec))
        copied = std::filesystem::copy_file(installed, templ,
                                            std::filesystem::copy_options::overwrite_existing, ec);
    if (!copied || !std::filesystem::is_regular_file(templ, ec)) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка",
                               fmt::format("Не знайдено шаблон «{}» у папці «{}».", templ.filename().string(),
                                           installed.parent_path().string()));
        return;
    }
    // The generator writes the document beside the template; an older one must not open after a failed run.
    const std::filesystem::path document =
        templ.parent_path() /
        lotrix::outputFileName(lotrix::templateKindOf(templ.string()), templ.stem().string());
    std::filesystem::remove(document, ec);
    run(templ.string().c_str(), kWorkInTemplateFolder | kDoNotOpenOutput);
    // The document's presence is the sign of success, which holds because any older one was
    // removed before the run.
    if (std::filesystem::is_regular_file(document, ec)) openKeptDocument(document, period, "Друк");
}

std::function<void(const std::filesystem::path&)> templateRunner(std::string period) {
    // The closure owns the period string, so the view passed on stays valid for the whole run.
    return [period = std::move(period)](const std::filesystem::path& templ) {
        runReportTemplate(templ, period);
    };
}

}  // namespace pelt::app
