#include "lotrix/engine/format/item_format.h"

#include <algorithm>

#include "lotrix/engine/format/macro_text.h"

namespace lotrix {

void ItemFormat::classify() {
    codeLength_ = std::min(text_.find('\0'), text_.size());
    namesMacro_ = isMacroName(code());
}

const std::optional<CFormat>& ItemFormat::parsed(std::string_view code) const {
    const auto it =
        std::find_if(parsed_.begin(), parsed_.end(), [code](const auto& p) { return p.first == code; });
    if (it != parsed_.end()) return it->second;
    return parsed_.emplace_back(std::string(code), parseCFormat(code)).second;
}

}  // namespace lotrix
