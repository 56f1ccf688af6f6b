#include "framework/report/header_caption.h"

#include <vector>

#include "platform/text/codepage.h"

namespace pelt::framework::report {
namespace {

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) text::nextCodePoint(utf8, pos);
    return count;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    // A word that ends in a hyphen was split at the printed line's end.
    std::vector<std::string> joined;
    for (auto& w : words) {
        if (!joined.empty() && joined.back().size() > 1 && joined.back().back() == '-' && w != "-") {
            joined.back().pop_back();
            joined.back() += w;
        } else {
            joined.push_back(std::move(w));
        }
    }
    return joined;
}

}  // namespace

std::string gridHeaderText(std::string_view caption, std::size_t lineWidth) {
    std::string_view title = caption;
    std::string_view number;
    if (const auto dashes = caption.find("---"); dashes != std::string_view::npos) {
        title = caption.substr(0, dashes);
        number = caption.substr(caption.find_first_not_of('-', dashes) == std::string_view::npos
                                    ? caption.size()
                                    : caption.find_first_not_of('-', dashes));
        while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
        while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    }
    std::string out;
    std::size_t lineChars = 0;
    for (const auto& word : wordsOf(title)) {
        const std::size_t chars = charCount(word);
        if (lineChars > 0 && lineChars + 1 + chars > lineWidth) {
            out += '\n';
            lineChars = 0;
        } else if (lineChars > 0) {
            out += ' ';
            ++lineChars;
        }
        out += word;
        lineChars += chars;
    }
    if (!number.empty()) {
        if (!out.empty()) out += '\n';
        out += number;
    }
    return out;
}

}  // namespace pelt::framework::report
