#pragma once
// Bits of the run flags a caller passes; every other bit is ignored.
#include <cstdint>

namespace lotrix {

// Output and data sources in the template's folder, the output under the template's base name. Without
// it both use the current folder and the output is named "flp".
inline constexpr std::uint32_t kWorkInTemplateFolder = 1;
inline constexpr std::uint32_t kNoProgressWindow = 8;
inline constexpr std::uint32_t kDoNotOpenOutput = 16;

}  // namespace lotrix
