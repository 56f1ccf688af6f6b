#include "app/lotrix_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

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

}  // namespace pelt::app
