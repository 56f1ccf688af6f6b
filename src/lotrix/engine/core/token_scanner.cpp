/*
 * Walks the template from bracket to bracket, keeping just the offset behind the last token found.
 * Tokens are views into the scanned bytes, so that buffer must outlive both scanner and tokens.
 */
#include "lotrix/engine/core/token_scanner.h"

#include "lotrix/engine/core/report_error.h"

namespace lotrix {

TokenScanner::TokenScanner(std::string_view bytes, TemplateKind kind) : bytes_(bytes) {
    const std::string_view word = prologueEndOf(kind);
    if (!word.empty()) {
        const auto at = bytes_.find(word);
        // Brackets before the prologue's end word are skipped; without that word the scan starts
        // at offset 0.
        if (at != std::string_view::npos) position_ = at;
    }
}

std::optional<Token> TokenScanner::NextToken() {
    const auto open = bytes_.find('[', position_);
    if (open == std::string_view::npos) return std::nullopt;
    const auto close = bytes_.find(']', open);
    if (close == std::string_view::npos) return std::nullopt;
    // The nearest "]" closes a token, so "[a[b]" has a second "[" inside and is refused.
    if (bytes_.substr(open + 1, close - open - 1).find('[') != std::string_view::npos)
        throw ReportError("Нарушение баланса квадратных скобок");
    position_ = close + 1;
    return Token{open, close + 1, bytes_.substr(open, close + 1 - open)};
}

}  // namespace lotrix
