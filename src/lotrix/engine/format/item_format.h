#pragma once
// A formatting code as a template item holds it: its text, and the C-style formats that the letter rules
// apply for it, each read at its first use and kept, so that an item's format is parsed once per run.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lotrix/engine/format/c_format.h"

namespace lotrix {

class ItemFormat {
public:
    ItemFormat() = default;
    // Any formatting text converts, so that callers may pass a code as it is.
    ItemFormat(std::string_view text) : text_(text) { classify(); }    // NOLINT(google-explicit-constructor)
    ItemFormat(const std::string& text) : text_(text) { classify(); }  // NOLINT(google-explicit-constructor)
    ItemFormat(const char* text) : text_(text) { classify(); }         // NOLINT(google-explicit-constructor)

    std::string_view text() const { return text_; }
    // The text up to its first NUL byte: the code the rules read.
    std::string_view code() const { return std::string_view(text_).substr(0, codeLength_); }
    // The code is a macro name, whose text replaces any value.
    bool namesMacro() const { return namesMacro_; }
    bool empty() const { return text_.empty(); }
    bool operator==(std::string_view other) const { return text() == other; }

    // `code` (the item's text or one a letter rule derives from it) read as a C-style format.
    const std::optional<CFormat>& parsed(std::string_view code) const;
    // The conversion the floating rule applies to this code as it stands, which `find` gives at the first
    // call; nullptr when there is none.
    template <class Find>
    const Conversion* floatingConversion(Find find) const {
        if (!floating_) floating_ = find();
        return *floating_ ? &**floating_ : nullptr;
    }

private:
    void classify();

    std::string text_;
    std::size_t codeLength_ = 0;
    bool namesMacro_ = false;
    mutable std::vector<std::pair<std::string, std::optional<CFormat>>> parsed_;
    mutable std::optional<std::optional<Conversion>> floating_;
};

inline std::ostream& operator<<(std::ostream& out, const ItemFormat& format) { return out << format.text(); }

}  // namespace lotrix
