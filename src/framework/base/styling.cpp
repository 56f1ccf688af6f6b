/*
 * Turns the text of a styling file into property settings and hands them to a control.
 * SetObjFeatures loads the file, readStyleSection walks its lines for the wanted header, and
 * bodySetting converts each body line by the kind its property has in the table. Lines are views
 * into the file's bytes until a setting is made, which owns its text. Nothing is kept between
 * calls, so each SetObjFeatures reads the file anew.
 */
#include "framework/base/styling.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::framework {
namespace {

enum class ValueKind { Colour, Text, Whole };

struct PropertyName {
    std::string_view name;
    StyleProperty property;
    ValueKind kind;
};

// Tested in this order: "ItemBackColor" holds "BackColor", "ItemForeColor" holds "ForeColor".
constexpr std::array kProperties = {
    PropertyName{"ItemBackColor", StyleProperty::ItemBackColor, ValueKind::Colour},
    PropertyName{"ItemForeColor", StyleProperty::ItemForeColor, ValueKind::Colour},
    PropertyName{"BackColor", StyleProperty::BackColor, ValueKind::Colour},
    PropertyName{"Picture", StyleProperty::Picture, ValueKind::Text},
    PropertyName{"ForeColor", StyleProperty::ForeColor, ValueKind::Colour},
    PropertyName{"BorderColor", StyleProperty::BorderColor, ValueKind::Colour},
    PropertyName{"GridLineColor", StyleProperty::GridLineColor, ValueKind::Colour},
    PropertyName{"BackStyle", StyleProperty::BackStyle, ValueKind::Whole},
    PropertyName{"BorderStyle", StyleProperty::BorderStyle, ValueKind::Whole},
    PropertyName{"SpecialEffect", StyleProperty::SpecialEffect, ValueKind::Whole},
};

constexpr std::size_t kMaxLine = 254;
// Enough digits for any colour part; more are ignored so the sum cannot overflow.
constexpr std::size_t kMaxDigits = 9;

// Reading stops at the first character that is not a digit, so "12px" gives 12, while "-5" and an
// empty text give 0.
std::int64_t leadingWhole(std::string_view text) {
    text = text::trimBlanks(text);
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size() && i < kMaxDigits && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Lines as the file reader gives them: CR LF (or LF) ends a line, and a longer line is cut into
// pieces of at most 254 characters.
std::vector<std::string_view> fileLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The body runs once even for an empty line, which therefore stays in the list as one
        // empty piece. A line of 300 characters gives pieces of 254 and 46; one of 508 gives two
        // and no empty third.
        do {
            lines.push_back(line.substr(0, kMaxLine));
            line.remove_prefix(std::min(line.size(), kMaxLine));
        } while (!line.empty());
    }
    return lines;
}

// Gives nothing for a line that names no known property or leaves it at its default, so the
// control keeps what it has.
std::optional<StyleSetting> bodySetting(std::string_view line) {
    // The name may stand anywhere in the line, even after the equals sign, and the first match in
    // table order wins.
    const auto name = std::find_if(kProperties.begin(), kProperties.end(), [line](const PropertyName& p) {
        return line.find(p.name) != std::string_view::npos;
    });
    if (name == kProperties.end()) return std::nullopt;
    const auto eq = line.find('=');
    const std::string_view value =
        text::trimBlanks(eq == std::string_view::npos ? line : line.substr(eq + 1));
    // The word counts anywhere in the value and only in lower case; a picture name that contains
    // it is skipped as well.
    if (value.find("default") != std::string_view::npos) return std::nullopt;
    StyleSetting setting{name->property};
    switch (name->kind) {
        case ValueKind::Colour:
            setting.number = StrToRGB(value);
            break;
        case ValueKind::Whole:
            setting.number = leadingWhole(value);
            break;
        case ValueKind::Text:
            setting.text = text::fromCp1251(value);
            break;
    }
    return setting;
}

}  // namespace

std::int64_t StrToRGB(std::string_view text) {
    std::array<std::int64_t, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The third part takes all the remaining text, and leadingWhole stops at a further comma:
        // "1,2,3,4" reads as 1, 2, 3.
        const auto comma = i < 2 ? text.find(',') : std::string_view::npos;
        parts[i] = leadingWhole(text.substr(0, comma));
        // Parts not reached stay 0, so "10" gives 10. In full, "255, 128, 0" gives 255 + 256 * 128
        // = 33023.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts[0] + 256 * parts[1] + 65536 * parts[2];
}

// A negative number gives three zeros instead of the bits of its sign; 33023 gives 255, 128, 0.
Rgb splitRgb(std::int64_t colour) {
    const auto part = [colour](int shift) {
        return colour < 0 ? 0 : static_cast<int>((colour >> shift) & 0xFF);
    };
    return {part(0), part(8), part(16)};
}

std::vector<StyleSetting> readStyleSection(std::string_view fileBytes, std::string_view section) {
    const std::vector<std::string_view> lines = fileLines(fileBytes);
    std::vector<StyleSetting> settings;
    std::size_t i = 0;
    while (i < lines.size()) {
        // The index moves on whether or not the line matches, so the body loop starts just after
        // the header.
        if (lines[i++].find(section) == std::string_view::npos) continue;
        // The line that ends a body is not looked at as a header again.
        for (; i < lines.size(); ++i) {
            if (lines[i].find('[') != std::string_view::npos) {
                ++i;
                break;
            }
            if (auto setting = bodySetting(lines[i])) settings.push_back(std::move(*setting));
        }
    }
    return settings;
}

std::vector<StyleSetting> loadStyleSection(std::string_view section, const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // Streaming an empty file also sets the fail state, so it gives no settings, just like an
    // unreadable one.
    if (!(bytes << in.rdbuf())) return {};
    return readStyleSection(bytes.str(), section);
}

void SetObjFeatures(std::string_view section, StyleTarget& target) {
    for (const StyleSetting& setting : loadStyleSection(section)) target.setStyle(setting);
}

}  // namespace pelt::framework
