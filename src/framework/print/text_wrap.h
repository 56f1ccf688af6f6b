#pragma once
// Breaking a cell's text into the lines of its column.
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/text_metrics.h"

namespace pelt::print {

// The words of `text`: its runs of characters between blanks and line breaks.
std::vector<std::string_view> wordsOf(std::string_view text);

// The widest word of `text`.
double widestWord(std::string_view text, FontSpec font, const TextMetrics& metrics);

// The lines of `text` within `width`: broken at its line breaks and between words; a word wider than
// `width` is broken between characters. An empty text is one empty line.
std::vector<std::string> wrapText(std::string_view text, double width, FontSpec font,
                                  const TextMetrics& metrics);

}  // namespace pelt::print
