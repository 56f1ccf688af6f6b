/*
 * Opens a shared library by name and looks up its functions; a null from either step becomes an
 * exception carrying dlerror's text.
 */
#include "platform/fs/run_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace pelt::fs {
namespace {

[[noreturn]] void fail(const std::string& library) {
    // Reading dlerror also clears it, so it is called once and its result kept.
    const char* reason = dlerror();
    throw std::runtime_error(
        fmt::format("не вдалося відкрити бібліотеку {}: {}", library, reason ? reason : "невідома помилка"));
}

}  // namespace

// RTLD_NOW resolves the library's own references here, so a missing one fails at opening and not
// in a later call.
RunLibrary::RunLibrary(const char* name) : name_(name), handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) fail(name_);
}

void* RunLibrary::symbol(const char* name) const {
    void* found = dlsym(handle_, name);
    if (found == nullptr) fail(name_);
    return found;
}

}  // namespace pelt::fs
