#pragma once
#include <string_view>

namespace lotrix {

// Name and version the library reports about itself.
std::string_view libraryName();
std::string_view libraryVersion();

}  // namespace lotrix
