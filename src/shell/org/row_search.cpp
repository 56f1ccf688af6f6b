/*
 * Looks for a substring in the rows' texts; search remembers its text and last hit between calls,
 * while searchFromStart remembers nothing.
 */
#include "shell/org/row_search.h"

#include "platform/db/machine_order.h"
#include "platform/text/trim.h"

namespace pelt::shell {
namespace {

std::optional<std::size_t> firstMatch(const std::vector<std::string>& texts, std::size_t from,
                                      std::string_view upper) {
    for (std::size_t i = from; i < texts.size(); ++i)
        if (texts[i].find(upper) != std::string::npos) return i;
    return std::nullopt;
}

}  // namespace

SearchStop RowSearch::search(const std::vector<std::string>& texts, std::string_view entered) {
    const std::string_view trimmed = text::trimBlanks(entered);
    // Blank input returns before any state changes, so repeating the earlier text still continues.
    if (trimmed.empty()) return {};
    // The same text with its last hit in row 3 resumes at 4; a changed text starts at 0.
    const std::size_t from = trimmed == lastText_ && lastFound_ ? *lastFound_ + 1 : 0;
    if (auto found = firstMatch(texts, from, db::keyText(trimmed))) lastFound_ = found;
    lastText_ = std::string(trimmed);
    return {true, lastFound_};
}

SearchStop RowSearch::searchFromStart(const std::vector<std::string>& texts, std::string_view entered) {
    const std::string_view trimmed = text::trimBlanks(entered);
    if (trimmed.empty()) return {};
    return {true, firstMatch(texts, 0, db::keyText(trimmed))};
}

}  // namespace pelt::shell
