#pragma once
// A row of a statement's print table before its signature-page mark is appended.
#include <cstdint>
#include <string>
#include <vector>

#include "lotrix/engine/sources/memory_source.h"
#include "platform/db/value.h"
#include "platform/text/trim.h"

namespace pelt::reports::self_supporting {

struct PrintLine {
    std::vector<lotrix::MemoryValue> values;
    std::int32_t gr = 0;  // 1: moved onto the page of signatures
};

inline std::string trimmedText(const db::Value& v) { return std::string(text::trimBlanks(v.text())); }

}  // namespace pelt::reports::self_supporting
