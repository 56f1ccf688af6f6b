/*
 * Builds an RTF document in memory and puts it on disk in one step at the end. Writing methods
 * pass UTF-8 text to `write`, which converts it to 1251 and appends it to `bytes_`, so call order
 * is document order: set-up, header, paragraphs and tables, then `CloseFile`. The header opens a
 * group that `CloseFile` closes. Current font, size, style and alignment live in members;
 * paragraph and font calls update them, and later calls fall back on them. `m_bopened` tells
 * whether the claimed file still awaits its contents, and so whether the destructor deletes it.
 */
#include "platform/office/rtf_file.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/fs/unique_file.h"
#include "platform/office/office_error.h"
#include "platform/text/codepage.h"

namespace pelt::office {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCrLf = "\r\n";
// The same four borders as `rtf::kFullBorder` in another order; swapping one for the other changes
// the bytes written.
constexpr std::string_view kAllBorders = "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs";

// Position of the first ".RTF" in any case, or npos.
std::size_t findRtfExtension(const std::string& name) {
    // The bound keeps `name[i + 3]` inside the string; setting bit 0x20 folds ASCII capitals to
    // small letters, so ".Rtf" matches too.
    for (std::size_t i = 0; i + 4 <= name.size(); ++i) {
        if (name[i] == '.' && (name[i + 1] | 0x20) == 'r' && (name[i + 2] | 0x20) == 't' &&
            (name[i + 3] | 0x20) == 'f')
            return i;
    }
    return std::string::npos;
}

fs::path numberedName(const fs::path& given, int n) {
    const std::string name = given.string();
    const std::size_t dot = findRtfExtension(name);
    // "list.rtf" with n = 2 gives "list[2].RTF". Without an extension `dot` is npos, and `substr`
    // then keeps the whole name.
    return fs::path(name.substr(0, dot) + "[" + std::to_string(n) + "].RTF");
}

// `remove` really deletes, so an existing file under the chosen name is gone before the new one is
// claimed.
fs::path chooseName(const fs::path& given, const RemoveFile& remove) {
    if (remove(given)) return given;
    for (int n = 1; n <= 100; ++n) {
        const fs::path candidate = numberedName(given, n);
        if (remove(candidate)) return candidate;
    }
    // Reached when all the numbered names were refused; the last one is returned anyway, and the
    // constructor's attempt to create it decides whether to throw.
    return numberedName(given, 100);
}

}  // namespace

bool removeFileIfPresent(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    // `symlink_status` does not follow links, so a link whose target is missing still counts as a
    // file that is present.
    return !ec && !fs::exists(fs::symlink_status(file, ec));
}

CRtfFile::CRtfFile(const fs::path& fileName, bool /*newFile*/, RemoveFile remove) {
    m_cfilename = chooseName(fileName, remove);
    // Creating the empty file at once shows an unwritable path before any document is built; the
    // stream closes when the constructor ends.
    std::ofstream claim(m_cfilename, std::ios::binary | std::ios::trunc);
    if (!claim) throw OfficeError(fmt::format("Не вдалося створити файл {}", m_cfilename.string()));
    m_bopened = true;
    ClearParams();
    for (int i = 0; i < 256; ++i) atwodigithexarray[static_cast<std::size_t>(i)] = fmt::format("{:02X}", i);
}

CRtfFile::~CRtfFile() {
    // `CloseFile` clears `m_bopened` after a successful rename, so a finished document stays,
    // while an abandoned or failed one loses its empty claim file.
    if (!m_bopened) return;
    std::error_code ec;
    fs::remove(m_cfilename, ec);
}

void CRtfFile::write(std::string_view utf8) {
    try {
        // The conversion finishes before anything is appended, so a character that cannot be
        // converted leaves `bytes_` as it was.
        bytes_ += text::toCp1251(utf8);
    } catch (const text::CodePageError& e) {
        throw OfficeError(fmt::format("Файл {}: {}", m_cfilename.string(), e.what()));
    }
}

void CRtfFile::line(std::string_view utf8) {
    write(utf8);
    bytes_ += kCrLf;
}

void CRtfFile::ClearParams() { DefaultAttr(); }

void CRtfFile::DefaultAttr() {
    m_nlang = 1049;
    m_nalign = 1;
    // `\fs` counts half-points, so 20 is 10 point text.
    m_nsize = 20;
    m_cstyle.clear();
}

// Shared body of the DefaultInit methods, which differ in the page they pass. The attributes, code
// page and font list are replaced; text already written, `m_nfont` and the table columns are kept.
void CRtfFile::defaultInitWith(void (CRtfFile::*page)()) {
    ClearParams();
    m_ncpage = 1251;
    m_nlang = 1049;
    m_arfonts[0] = {1, "Times New Roman Cyr"};
    m_arfonts[1] = {6, "Courier New"};
    m_arfonts[2] = {1, "Arial Cyr"};
    m_arfonts[3] = {1, "Tahoma"};
    m_arfonts[4] = {1, "Verdana"};
    // Font numbers in the document are index + 1, so this is font 6, the one `WriteSpecParagraph`
    // selects for its symbol spans. Moving it breaks those spans.
    m_arfonts[5] = {1, "Symbol"};
    m_nfontscount = 6;
    (this->*page)();
}

void CRtfFile::DefaultInit(bool newPage) {
    defaultInitWith(newPage ? &CRtfFile::PageA4LandScapeNew : &CRtfFile::PageA4LandScape);
}
void CRtfFile::DefaultInit_1() { defaultInitWith(&CRtfFile::PageA4LandScape_1); }
void CRtfFile::DefaultInit1() { defaultInitWith(&CRtfFile::PageA4_1); }
void CRtfFile::DefaultInit2() { defaultInitWith(&CRtfFile::PageA4LandScape_1); }
void CRtfFile::DefaultInit2a() { defaultInitWith(&CRtfFile::PageA4LandScape_2); }
void CRtfFile::DefaultInit3() { defaultInitWith(&CRtfFile::PageA3LandScape); }

void CRtfFile::PageSetup(int height, int width, int left, int right, int top, int bottom, bool landscape) {
    m_ortfpage.SetValue(height, width, left, right, top, bottom, landscape);
}

void CRtfFile::pageCm(double height, double width, double left, double right, double top, double bottom,
                      bool landscape) {
    // `PageSetup` takes twips, this method centimetres; both take height before width.
    PageSetup(Twips(height), Twips(width), Twips(left), Twips(right), Twips(top), Twips(bottom), landscape);
}

// `Twips` turns 29.7 cm into 16837, 21 cm into 11905 and the 0.5 cm margins into 283.
void CRtfFile::PageA4() { pageCm(29.7, 21, 0.5, 0.5, 0.5, 0.5, false); }
void CRtfFile::PageA4_1() { PageA4(); }
// Landscape pages pass their sides already swapped; the flag adds the `\landscape` word and turns
// nothing by itself.
void CRtfFile::PageA4LandScape() { pageCm(21, 29.7, 0.5, 0.5, 0.5, 0.5, true); }
void CRtfFile::PageA4LandScapeNew() { pageCm(21, 29.7, 1.2, 0.5, 1, 1, true); }
void CRtfFile::PageA4LandScape_1() { pageCm(21, 29.7, 2.5, 2.5, 1.5, 1.5, true); }
void CRtfFile::PageA4LandScape_2() { pageCm(21, 29.7, 1, 1, 1, 1, true); }
void CRtfFile::PageA3LandScape() { pageCm(29.7, 42, 0.5, 0.5, 0.5, 0.5, true); }

void CRtfFile::SetColumnsCount(int n) {
    // A negative count empties the arrays but stays in `m_ncolumnscount`, where the column loops
    // and `WriteRow` treat it as no columns. Growing keeps the existing entries and gives new
    // columns width 0.
    const auto size = static_cast<std::size_t>(std::max(n, 0));
    m_artblwidths.resize(size);
    m_artblalign.resize(size);
    m_artblvalues.resize(size);
    m_ncolumnscount = n;
}

void CRtfFile::SetAlignment(int code) { m_nalign = code; }

// The fraction is cut off, not rounded: 1 cm is 566.93 and gives 566. Sums of converted widths can
// therefore fall short of the converted sum.
int CRtfFile::Twips(double centimetres) { return static_cast<int>(std::trunc(centimetres * 1440 / 2.54)); }

int CRtfFile::InchTwips(double inches) { return static_cast<int>(std::trunc(inches * 1440)); }

std::string CRtfFile::GroupName(int family) {
    static constexpr std::array<std::string_view, 6> kWords = {"roman",  "decor", "tech",
                                                               "script", "swiss", "modern"};
    if (family < 1 || family > 6) return "nil";
    return std::string(kWords[static_cast<std::size_t>(family - 1)]);
}

std::string CRtfFile::AlignConvert(int code) {
    static constexpr std::array<std::string_view, 4> kWords = {"\\ql", "\\qr", "\\qc", "\\qj"};
    // Codes outside 1 to 4 give no word, so the alignment already in force stays; a column whose
    // code is 0 relies on this.
    if (code < 1 || code > 4) return {};
    return std::string(kWords[static_cast<std::size_t>(code - 1)]);
}

// Each digit picks the word at its index and other characters are skipped: "12" gives "\b\i".
// Order matters, since 0 is `\plain` and resets what stands before it.
std::string CRtfFile::StyleConvert(std::string_view style) {
    static constexpr std::array<std::string_view, 10> kWords = {
        "\\plain", "\\b", "\\i", "\\strike", "\\ul", "\\ulw", "\\uld", "\\uldb", "\\super", "\\sub"};
    std::string words;
    for (const char c : style)
        if (c >= '0' && c <= '9') words += kWords[static_cast<std::size_t>(c - '0')];
    return words;
}

// Works on UTF-8 before the code page conversion; bytes of multi-byte characters are above 0x7F
// and cannot match a case here. The blank after `\rquote` and `\tab` ends the control word and is
// not shown, so following letters do not join it.
std::string CRtfFile::Convert(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\'':
                out += "\\rquote ";
                break;
            case '}':
                out += "\\}";
                break;
            case '{':
                out += "\\{";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\tab ";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string CRtfFile::Dec2Hex(int byte) const {
    // The mask keeps the index within the 256 entries built by the constructor: 300 gives "2C" and
    // -1 gives "FF".
    return atwodigithexarray[static_cast<std::size_t>(byte & 0xFF)];
}

void CRtfFile::headerFontsAndPage() {
    if (m_nfontscount > 0) {
        line("{\\fonttbl{");
        for (int i = 1; i <= m_nfontscount; ++i) {
            const RtfFont& font = m_arfonts[static_cast<std::size_t>(i - 1)];
            // The second font with family 6 becomes "\f2\fmodern Courier New;".
            line(fmt::format("\\f{}\\f{} {};", i, GroupName(font.family), font.face));
        }
        line("}}");
        line("{\\*\\pnseclvl1}");
    }
    const CRtfPage& p = m_ortfpage;
    write(fmt::format("\\paperw{}\\paperh{}\\margl{}\\margr{}\\margt{}\\margb{}", p.m_nwidth, p.m_nheight,
                      p.m_nmleft, p.m_nmright, p.m_nmtop, p.m_nmbottom));
    line(p.m_blandscape ? "\\landscape" : "");
}

void CRtfFile::WriteHeader() {
    // The doubled brace is one literal "{" that opens the document group; it stays open until
    // `CloseFile` writes the last "}".
    line(fmt::format("{{\\rtf1\\ansi\\ansicpg{}\\deflang{}", m_ncpage, m_nlang));
    headerFontsAndPage();
}

void CRtfFile::BeginParagraph(int firstIndent, int leftIndent, int alignment) {
    // Paragraphs do not nest: an open one is ended first, which keeps the braces balanced.
    if (m_bparopen) EndParagraph();
    line();
    m_nalign = alignment;
    std::string head = "{" + AlignConvert(alignment);
    // Zero indents need no word, because closing a paragraph's group restores the earlier indents.
    // These values are twips and, unlike those of `WriteParagraph`, may be negative.
    if (firstIndent != 0) head += fmt::format("\\fi{}", firstIndent);
    if (leftIndent != 0) head += fmt::format("\\li{}", leftIndent);
    line(head);
    m_bparopen = true;
}

void CRtfFile::EndParagraph() {
    if (!m_bparopen) return;
    line("\\par }");
    m_bparopen = false;
}

void CRtfFile::SetFont(int font, int size, std::string_view style) {
    line();
    m_cstyle = std::string(style);
    // The style goes out before font and size because `\plain` resets both. The line end after
    // each piece ends the control word and is ignored by RTF readers.
    line(StyleConvert(style));
    // A number beyond the font table is not written, and the previous font remains current; style
    // and size still change.
    if (font <= m_nfontscount) {
        line(fmt::format("\\f{}", font));
        m_nfont = font;
    }
    m_nsize = size;
    line(fmt::format("\\fs{}", size));
}

void CRtfFile::WriteString(std::string_view text) { line(Convert(text)); }
void CRtfFile::WriteTag(std::string_view text) { line(Convert(text)); }
void CRtfFile::WriteLine(std::string_view text) { line(Convert(text) + "\\line"); }
void CRtfFile::NewLine() { line("\\line"); }
void CRtfFile::NewPage() { line("\\page"); }

// `font` and `size` are in-out: they come back resolved, so the caller can switch fonts and return
// to them. The resolved alignment, style, font and size also become the writer's current values.
std::string CRtfFile::openParagraph(int alignment, std::string_view style, double firstIndent,
                                    double leftIndent, int& font, int& size) {
    if (alignment < 0) alignment = m_nalign;
    std::string useStyle = style.empty() ? m_cstyle : std::string(style);
    // The stored indents are already twips, while a given one is converted from centimetres.
    const int first = firstIndent < 0 ? m_nfirstindent : Twips(firstIndent);
    const int left = leftIndent < 0 ? m_nleftindent : Twips(leftIndent);
    if (font < 0) font = m_nfont;
    if (size < 0) size = m_nsize;
    BeginParagraph(first, left, alignment);
    SetFont(font, size, useStyle);
    return useStyle;
}

void CRtfFile::WriteParagraph(std::string_view text, int alignment, std::string_view style,
                              double firstIndent, double leftIndent, int font, int size) {
    openParagraph(alignment, style, firstIndent, leftIndent, font, size);
    WriteString(text);
    EndParagraph();
}

void CRtfFile::WriteSpecParagraph(std::string_view text, int alignment, std::string_view style,
                                  double firstIndent, double leftIndent, int font, int size) {
    // A copy of the style is needed, because each `SetFont` below overwrites `m_cstyle`, and "9"
    // or "0" would otherwise pile up.
    const std::string useStyle = openParagraph(alignment, style, firstIndent, leftIndent, font, size);
    std::size_t tilde = text.find('~');
    if (tilde == std::string_view::npos) {
        WriteString(text);
    } else {
        // "a~b@c~d" writes "a" in the text font, "b" in font 6, "c" as a subscript in the text
        // font, then leaves "d" for the call after the loop.
        while (tilde != std::string_view::npos) {
            WriteTag(text.substr(0, tilde));
            const std::size_t close = text.find('~', tilde + 1);
            const std::string_view span = text.substr(
                tilde + 1, close == std::string_view::npos ? std::string_view::npos : close - tilde - 1);
            SetFont(6, size, useStyle);
            const std::size_t at = span.find('@');
            if (at == std::string_view::npos) {
                WriteTag(span);
            } else {
                WriteTag(span.substr(0, at));
                SetFont(font, size, useStyle + "9");
                WriteTag(span.substr(at + 1));
            }
            // The leading 0 writes `\plain`, which ends the subscript; the original style, font
            // and size then follow again.
            SetFont(font, size, "0" + useStyle);
            text = close == std::string_view::npos ? std::string_view() : text.substr(close + 1);
            tilde = text.find('~');
        }
        WriteTag(text);
    }
    EndParagraph();
}

void CRtfFile::BeginTable() {
    line();
    line("{");
}

// Row definition of the first `count` columns; the alignment and value of each are reset.
void CRtfFile::cellsDefinition(int count, bool withBorders) {
    // `\cellx` takes the right edge, not the width: widths 1000 and 500 give 1000 and 1500. Widths
    // must be set before this runs, alignments and values after it, as both are reset here.
    int edge = 0;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        edge += m_artblwidths[at];
        if (withBorders) line(kAllBorders);
        line(fmt::format("\\cellx{}", edge));
        m_artblalign[at] = m_nalign;
        m_artblvalues[at].clear();
    }
}

void CRtfFile::rowDefinitionStart(int rowIndent) {
    line();
    line("\\trowd");
    if (rowIndent != 0) line(fmt::format("\\trleft{}", rowIndent));
}

void CRtfFile::SetupColumns(int rowIndent) {
    rowDefinitionStart(rowIndent);
    cellsDefinition(m_ncolumnscount, true);
    line();
}

// Defines four columns whatever `m_ncolumnscount` says and underlines the second and fourth.
// `WriteRow` still goes by that count.
void CRtfFile::SetupColumns1(int rowIndent) {
    // `SetColumnsCount` may have left fewer than the four entries the loop reads and writes.
    if (m_artblwidths.size() < 4) {
        m_artblwidths.resize(4);
        m_artblalign.resize(4);
        m_artblvalues.resize(4);
    }
    rowDefinitionStart(rowIndent);
    int edge = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        edge += m_artblwidths[i];
        if (i % 2 == 1) line("\\clbrdrb\\brdrs");
        line(fmt::format("\\cellx{}", edge));
        m_artblalign[i] = m_nalign;
        m_artblvalues[i].clear();
    }
    line();
}

void CRtfFile::SetupColumns2(int rowIndent) {
    rowDefinitionStart(rowIndent);
    cellsDefinition(m_ncolumnscount, false);
    line();
}

// Values stay after the row is written, so the next row repeats whatever the caller does not
// replace or clear.
void CRtfFile::WriteRow() {
    if (m_ncolumnscount <= 0) return;
    line();
    write("\\intbl{");
    line(fmt::format("{}\\f{}\\fs{}{}", StyleConvert(m_cstyle), m_nfont, m_nsize, AlignConvert(m_nalign)));
    for (int i = 0; i < m_ncolumnscount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // "\intbl{" has already opened the first cell's group, so just the later cells open their
        // own.
        if (i > 0) write("{");
        write(m_artblvalues[at]);
        write("}{" + AlignConvert(m_artblalign[at]) + "\\li30\\ri30\\cell}");
    }
    line("{\\row}");
}

void CRtfFile::EndTable() {
    if (m_ncolumnscount > 0) {
        line();
        line("\\pard}");
    }
    // The next table must call `SetColumnsCount` again before its columns are set up; until then
    // `WriteRow` writes nothing.
    m_ncolumnscount = 0;
}

void CRtfFile::CloseFile() {
    if (!m_bopened) return;
    if (m_bparopen) line("\\par}");
    m_bparopen = false;
    line();
    line("\\par}");
    const std::string failure = fmt::format("Не вдалося записати файл {}", m_cfilename.string());
    fs::path temp;
    try {
        // Fully qualified because `fs` in this namespace means `std::filesystem`. A temporary file
        // in the same directory lets the rename replace the claimed file without copying.
        temp = pelt::fs::createFileBeside(m_cfilename);
    } catch (const std::system_error&) {
        throw OfficeError(failure);
    }
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
        // Closing flushes the buffer, so a write error that appears this late is still caught by
        // the test below.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            throw OfficeError(failure);
        }
    }
    fs::rename(temp, m_cfilename, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw OfficeError(failure);
    }
    // Reached on success alone; after a throw the flag stays set and the destructor removes the
    // claimed file.
    m_bopened = false;
}

}  // namespace pelt::office
