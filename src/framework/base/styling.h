#pragma once
// Control styling from vqlib.conf: the lines of one section, turned into property settings that a
// control applies to itself when it is created.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::framework {

inline constexpr std::string_view kStyleFileName = "vqlib.conf";

enum class StyleProperty {
    ItemBackColor,
    ItemForeColor,
    BackColor,
    Picture,
    ForeColor,
    BorderColor,
    GridLineColor,
    BackStyle,
    BorderStyle,
    SpecialEffect,
};

// One body line read: `number` is the colour number or the whole number, `text` the picture file.
struct StyleSetting {
    StyleProperty property;
    std::int64_t number = 0;
    std::string text = {};
    friend bool operator==(const StyleSetting&, const StyleSetting&) = default;
};

// What a styled control does with a setting; a property its kind does not carry is ignored.
class StyleTarget {
public:
    virtual ~StyleTarget() = default;
    virtual void setStyle(const StyleSetting& setting) = 0;
};

// "r, g, b" -> r + 256 * g + 65536 * b; each part is its leading whole number, 0 when it has none.
std::int64_t StrToRGB(std::string_view text);
// The colour number split back into its parts, each cut to 0..255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};
Rgb splitRgb(std::int64_t colour);

// Settings of every occurrence of `section` in the text of a styling file (Windows-1251 bytes), in
// file order.
std::vector<StyleSetting> readStyleSection(std::string_view fileBytes, std::string_view section);
// The same from a file; a missing or unreadable file gives nothing.
std::vector<StyleSetting> loadStyleSection(std::string_view section,
                                           const std::filesystem::path& file = kStyleFileName);

// Applies `section` of vqlib.conf in the current folder to `target`.
void SetObjFeatures(std::string_view section, StyleTarget& target);

}  // namespace pelt::framework
