#pragma once
// Finds the bracketed tokens of a template one after the other.
#include <cstddef>
#include <optional>
#include <string_view>

#include "lotrix/engine/core/template_kind.h"

namespace lotrix {

struct Token {
    std::size_t start = 0;   // offset of "["
    std::size_t end = 0;     // offset just after "]"
    std::string_view bytes;  // "[" ... "]"
};

class TokenScanner {
public:
    TokenScanner(std::string_view bytes, TemplateKind kind);

    // The next token; nullopt when none is left (an unclosed "[" stays text). A "[" inside an open
    // token throws ReportError.
    std::optional<Token> NextToken();

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace lotrix
