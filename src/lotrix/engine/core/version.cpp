#include "lotrix/engine/core/version.h"

namespace lotrix {

std::string_view libraryName() { return "Lotrix"; }
std::string_view libraryVersion() { return "0.1"; }

}  // namespace lotrix
