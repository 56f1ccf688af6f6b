#pragma once
// What the page layout needs to know of the printed fonts: text widths, line heights and the height of
// a flowing HTML part, all in points.
#include <string>
#include <string_view>

namespace pelt::print {

struct FontSpec {
    double size = 8.0;  // points
    bool bold = false;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The advance of one line of `text` (UTF-8).
    virtual double width(std::string_view text, FontSpec font) const = 0;
    virtual double lineHeight(FontSpec font) const = 0;
    // The height of the HTML part `html` laid out `width` points wide.
    virtual double flowHeight(const std::string& html, double width) const = 0;
};

}  // namespace pelt::print
