#include "app/lotrix_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/fs/program_folder.h"
#include "shell/core/messages.h"

namespace pelt::app {

const char* LotrixLibrary::fileName() { return LOTRIX_FILE; }

LotrixLibrary::LotrixLibrary(const std::filesystem::path& folder) {
    const auto file = folder / fileName();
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
    if (fn == nullptr) return {};
    char buffer[128];
    fn(buffer, sizeof buffer);
    return buffer;
}

void runReportTemplate(const std::filesystem::path& templ) {
    const LotrixLibrary library(fs::programFolder());
    using RunRepFn = int (*)(const char*, int);
    auto* run = reinterpret_cast<RunRepFn>(library.symbol("RunRep"));
    if (!library.loaded() || run == nullptr) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", library.error());
        return;
    }
    run(templ.string().c_str(), 1);
}

}  // namespace pelt::app
