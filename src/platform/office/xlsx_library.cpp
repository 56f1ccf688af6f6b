#include "platform/office/xlsx_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <mutex>
#include <string>

#include "platform/office/office_error.h"

namespace pelt::office {
namespace {

std::string openFailure() {
    const char* reason = dlerror();
    return fmt::format("не вдалося відкрити бібліотеку {}: {}", PELT_XLSXWRITER_LIBRARY,
                       reason ? reason : "невідома помилка");
}

XlsxLibrary load() {
    // Kept open for the rest of the run.
    void* handle = dlopen(PELT_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw OfficeError(openFailure());
    XlsxLibrary library{};
#define PELT_XLSX_BIND(name)                                                        \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));      \
    if (library.name == nullptr) throw OfficeError(openFailure());
    PELT_XLSX_FUNCTIONS(PELT_XLSX_BIND)
#undef PELT_XLSX_BIND
    return library;
}

}  // namespace

const XlsxLibrary& xlsxLibrary() {
    static std::once_flag opened;
    static XlsxLibrary library;
    std::call_once(opened, [] { library = load(); });
    return library;
}

}  // namespace pelt::office
