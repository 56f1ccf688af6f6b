#pragma once
#include <string>
#include <string_view>

namespace lotrix {

// Name and version the library reports about itself; the name is also the caption of its messages.
std::string_view libraryName();
std::string_view libraryVersion();

// The about box: its caption and its lines.
std::string_view aboutCaption();
std::string aboutText();

}  // namespace lotrix
