#include "lotrix/exports.h"

#include <cstring>
#include <string>

#include "lotrix/engine/core/version.h"

LOTRIX_API int AboutDLL(char* buffer, int size) {
    const std::string text = std::string(lotrix::libraryName()) + " " + std::string(lotrix::libraryVersion());
    if (buffer != nullptr && size > 0) {
        const auto n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<int>(text.size());
}
