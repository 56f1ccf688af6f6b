/*
 * Builds an XML declaration as one string of bytes in the layout's encoding, each call appending
 * at once, so calls must come in document order. The constructor writes the opening and finish()
 * closes the root and gives the bytes away. The begin and end methods move the current zone, which
 * together with an element's name and line form selects its indent and trailing text from the
 * layout. The strings worked out for the last such combination are kept and reused while it
 * repeats.
 */
#include "framework/tax_xml/document.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "framework/tax_xml/values.h"
#include "platform/text/codepage.h"
#include "platform/text/codepage_append.h"

namespace pelt::framework::tax_xml {

namespace {
// Begins with a blank because it directly follows the element's name or the closing quote of
// ROWNUM.
constexpr std::string_view kNilAttr = R"( xsi:nil="true")";

// Gives the second half of the key for an element's own trailing text, as in "NAME nil". Frames
// and rows are not looked up that way and yield an empty text.
std::string_view formName(LineForm form) {
    switch (form) {
        case LineForm::Value:
            return "value";
        case LineForm::Nil:
            return "nil";
        case LineForm::Bare:
            return "bare";
        default:
            return "";
    }
}

// What a content holds, by its bytes: a control character XML 1.0 does not admit (any below U+0020 but the
// tab, the line feed and the carriage return), a character to escape, a byte of a character beyond ASCII.
enum : unsigned char { kControl = 1, kMarkup = 2, kHigh = 4 };

// Each class is a bit of its own, so the classes of a whole text can be joined with OR.
constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 0x20; ++c)
        if (c != '\t' && c != '\n' && c != '\r') classes[c] = kControl;
    classes['&'] = classes['<'] = classes['>'] = kMarkup;
    for (int c = 0x80; c < 0x100; ++c) classes[c] = kHigh;
    return classes;
}();

// The classes of the content's bytes; a TaxXmlError naming the element for a control character.
unsigned classified(std::string_view name, std::string_view content) {
    // "a<é" in UTF-8 gives 0, 2, 4 and 4, joined to 6: markup and high bytes, no control
    // character.
    unsigned classes = 0;
    for (const char c : content) classes |= kClasses[static_cast<unsigned char>(c)];
    if (classes & kControl)
        for (const char c : content)
            if (kClasses[static_cast<unsigned char>(c)] & kControl)
                throw TaxXmlError(
                    fmt::format("Керівний символ U+{:04X} не можна записати у файл XML (поле {})",
                                static_cast<unsigned>(static_cast<unsigned char>(c)), name));
    return classes;
}

// The text appended in the layout's encoding; a TaxXmlError naming the element for a character Windows-1251
// lacks.
void appendIn(std::string& out, Encoding encoding, std::string_view name, std::string_view text) {
    if (encoding == Encoding::Utf8) {
        out += text;
        return;
    }
    try {
        pelt::text::appendEncoded(out, text, pelt::text::CodePage::Cp1251);
    } catch (const pelt::text::CodePageError& e) {
        throw TaxXmlError(std::string(e.what()) + " (поле " + std::string(name) + ")");
    }
}

// Returns a pointer so that an entry holding an empty text differs from a missing one, for which
// it is null. It points into the map.
template <class Map, class Key>
const std::string* found(const Map& map, const Key& key) {
    const auto at = map.find(key);
    return at == map.end() ? nullptr : &at->second;
}
}  // namespace

Document::Document(Layout layout, std::string_view schema) : layout_(std::move(layout)) {
    // Reads the member, since the parameter has been moved from.
    bytes_ =
        layout_.encoding == Encoding::Utf8 ? layout_.declaration : pelt::text::toCp1251(layout_.declaration);
    bytes_ += '\n';
    frame(Zone::Root, "DECLAR",
          "<DECLAR xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
          "xsi:noNamespaceSchemaLocation=\"" +
              escaped(schema) + "\">");
}

void Document::beginHead() {
    // The frame names its own zone; the switch below is for the lines that follow.
    frame(Zone::HeadFrame, "DECLARHEAD", "<DECLARHEAD>");
    zone_ = Zone::Head;
}

void Document::endHead() {
    frame(Zone::HeadFrame, "/DECLARHEAD", "</DECLARHEAD>");
    zone_ = Zone::Root;
}

void Document::beginBody() {
    frame(Zone::BodyFrame, "DECLARBODY", "<DECLARBODY>");
    zone_ = Zone::BodyLead;
}

// Writes nothing: it only changes the zone whose style the next lines take.
void Document::beginMain() { zone_ = Zone::Main; }

void Document::endBody() {
    frame(Zone::BodyFrame, "/DECLARBODY", "</DECLARBODY>");
    zone_ = Zone::Root;
}

std::string Document::finish() {
    frame(Zone::Root, "/DECLAR", "</DECLAR>");
    // The buffer is moved out, so this has to be the last call on the document.
    return std::move(bytes_);
}

void Document::frame(Zone zone, std::string_view tag, std::string_view text) {
    // styleOf() reads zone_, so the frame's zone is set for the lookup and the earlier one put
    // back afterwards.
    const Zone kept = zone_;
    zone_ = zone;
    const Style::Strings style = styleOf(tag, LineForm::Frame);
    bytes_ += style.indent;
    put(tag, text);
    bytes_ += style.trailing;
    bytes_ += '\n';
    zone_ = kept;
}

void Document::startLine(std::string_view name, LineForm form) {
    // Zone, form and name all influence the strings, so a change in any one rebuilds them.
    if (!style_.valid || style_.zone != zone_ || style_.form != form || style_.name != name) {
        const Style::Strings strings = styleOf(name, form);
        std::string encoded;
        appendIn(encoded, layout_.encoding, name, name);
        // For a row the opening part stops inside the attribute, so whatever follows the number
        // must begin with the closing quote: <A ROWNUM=" then 3 then "> gives <A ROWNUM="3">.
        const std::string quote = form == LineForm::Row ? "\"" : "";
        style_ = {.valid = true, .zone = zone_, .form = form, .name = std::string(name)};
        style_.open = strings.indent + "<" + encoded + (form == LineForm::Row ? " ROWNUM=\"" : "");
        style_.start = quote + ">";
        style_.close = "</" + encoded + ">" + strings.trailing + "\n";
        style_.ending = strings.trailing + "\n";
        style_.nilClosed = quote + std::string(kNilAttr) + " />" + style_.ending;
        style_.nilPaired = quote + std::string(kNilAttr) + ">" + style_.close;
    }
    bytes_ += style_.open;
}

Document::Style::Strings Document::styleOf(std::string_view name, LineForm form) const {
    const auto style = layout_.zones.find(zone_);
    const std::string key(name);
    Style::Strings strings;
    // An indent set for the element wins over that of the zone.
    if (const std::string* own = name.empty() ? nullptr : found(layout_.elementIndent, key))
        strings.indent = *own;
    else if (style != layout_.zones.end())
        strings.indent = style->second.indent;
    const std::string* trailing = nullptr;
    if (form != LineForm::Frame && form != LineForm::Row) {
        // The most specific trailing text wins: element with form, then element, then the zone's
        // text for the form, then the zone's general one. Frames and rows start at the zone.
        trailing = found(layout_.elementTrailing, key + " " + std::string(formName(form)));
        if (!trailing) trailing = found(layout_.elementTrailing, key);
    }
    if (!trailing && style != layout_.zones.end()) {
        trailing = found(style->second.formTrailing, form);
        if (!trailing) trailing = &style->second.trailing;
    }
    if (trailing) strings.trailing = *trailing;
    return strings;
}

void Document::put(std::string_view name, std::string_view text) {
    appendIn(bytes_, layout_.encoding, name, text);
}

void Document::putContent(std::string_view name, std::string_view content, unsigned classes) {
    // Plain ASCII without markup has the same bytes in both encodings, so it is appended without
    // conversion.
    if (!(classes & (kMarkup | kHigh))) {
        bytes_ += content;
        return;
    }
    // Escaped in place: the runs between the markup characters, each followed by its reference.
    std::size_t from = 0;
    if (classes & kMarkup)
        for (std::size_t at = 0; at < content.size(); ++at) {
            const char c = content[at];
            // Cutting here cannot split a character: the bytes of a longer UTF-8 sequence are all
            // 0x80 or above, and markup is ASCII.
            if (!(kClasses[static_cast<unsigned char>(c)] & kMarkup)) continue;
            put(name, content.substr(from, at - from));
            bytes_ += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
            from = at + 1;
        }
    // The rest after the last markup character, or the whole text if there was none. For "a<b" the
    // loop writes "a" and "&lt;", and "b" is left for this line.
    put(name, content.substr(from));
}

void Document::value(std::string_view name, std::string_view content) {
    // Checked before the line is started, so a refused control character leaves no half-written
    // element behind.
    const unsigned classes = classified(name, content);
    startLine(name, LineForm::Value);
    bytes_ += style_.start;
    putContent(name, content, classes);
    bytes_ += style_.close;
}

void Document::nil(std::string_view name, NilForm form) {
    startLine(name, LineForm::Nil);
    bytes_ += nilEnd(form);
}

void Document::bare(std::string_view name) {
    startLine(name, LineForm::Bare);
    bytes_ += " />";
    bytes_ += style_.ending;
}

// Leaves the ROWNUM attribute open after its digits; the caller's next append closes the quote.
void Document::rowStart(std::string_view name, int rownum) {
    startLine(name, LineForm::Row);
    // A 32-bit int takes at most 11 characters with its sign, so the conversion fits.
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, rownum).ptr;
    bytes_.append(digits, static_cast<std::size_t>(end - digits));
}

void Document::row(std::string_view name, int rownum, std::string_view content) {
    const unsigned classes = classified(name, content);
    rowStart(name, rownum);
    bytes_ += style_.start;
    putContent(name, content, classes);
    bytes_ += style_.close;
}

void Document::rowNil(std::string_view name, int rownum) {
    rowStart(name, rownum);
    // Rows take their nil form from the layout, whereas nil() is given it by the caller.
    bytes_ += nilEnd(layout_.rowNil);
}

}  // namespace pelt::framework::tax_xml
