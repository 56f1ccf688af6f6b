#pragma once
// Small helpers of the writer's table headers: the caption of the document's language and the field
// markers of a column group.
#include <string>
#include <string_view>

#include "platform/office/rtf_file.h"
#include "platform/office/rtf_header_table.h"

namespace pelt::office::rtf {

// `uk` for the Ukrainian documents (glang 2), else `ru`.
inline std::string lang(const RtfContext& context, std::string_view uk, std::string_view ru) {
    return std::string(context.glang == 2 ? uk : ru);
}

// The i-th (from 0) marker of a group: "[" prefix i+first "]".
inline auto markers(std::string_view prefix, int first = 1) {
    return [prefix, first](int i) { return marker(prefix, i + first); };
}

}  // namespace pelt::office::rtf
