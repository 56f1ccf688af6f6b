/*
 * Converts text between UTF-8 and the single-byte pages 1251 and 866. A page's table is built
 * through iconv on first use and only read afterwards. Encoding goes character by character and
 * throws CodePageError at the first one the page lacks, while decoding has a character for every
 * byte. Runs of ASCII are copied whole both ways.
 */
#include "platform/text/codepage.h"
#include "platform/text/codepage_append.h"

#include <fmt/format.h>
#include <iconv.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace pelt::text {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The upper half of a single-byte page (the lower half is ASCII in both), read once from iconv.
// Characters below this have their byte looked up directly.
constexpr char32_t kDirectLimit = 0x500;

struct PageTable {
    std::array<char32_t, 128> charOf{};                            // byte 0x80 + i -> character
    std::array<std::pair<char32_t, unsigned char>, 128> byteOf{};  // sorted by character
    // Wider than a byte, so that -1 stays apart from byte 0xFF.
    std::array<std::int16_t, kDirectLimit> directByteOf{};         // -1 where the page lacks it
};

const char* iconvName(CodePage page) { return page == CodePage::Cp1251 ? "CP1251" : "CP866"; }
const char* pageNumber(CodePage page) { return page == CodePage::Cp1251 ? "1251" : "866"; }

PageTable buildTable(CodePage page) {
    using Handle = std::unique_ptr<void, int (*)(iconv_t)>;
    const Handle cd(iconv_open("UTF-32LE", iconvName(page)), iconv_close);
    // iconv_open reports failure as -1 and not as null, so testing the pointer for null would miss
    // it.
    if (cd.get() == reinterpret_cast<iconv_t>(-1))
        throw CodePageError(fmt::format("Кодова сторінка {} недоступна в системі", pageNumber(page)));
    PageTable t;
    for (int i = 0; i < 128; ++i) {
        char in = static_cast<char>(0x80 + i);
        std::array<unsigned char, 4> out{};
        char* src = &in;
        std::size_t srcLeft = 1;
        char* dst = reinterpret_cast<char*>(out.data());
        std::size_t dstLeft = out.size();
        // Resets the converter, so a byte that failed leaves nothing behind for the next one.
        iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
        // UTF-32LE writes no byte order mark, so one character fills the four bytes exactly.
        const bool ok =
            iconv(cd.get(), &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1) && dstLeft == 0;
        // An unassigned byte (0x98 of 1251) becomes the C1 control of its number, so every byte round-trips.
        const char32_t ch = ok ? static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16) : 0x80 + i;
        // Byte 0xC0 of page 1251 comes out as 10 04 00 00, which gives 0x10 | 0x04 << 8 = 0x0410,
        // the letter А.
        t.charOf[i] = ch;
        t.byteOf[i] = {ch, static_cast<unsigned char>(0x80 + i)};
    }
    // The binary searches below and in byteOf need the pairs ordered by character, which the order
    // of the bytes does not give.
    std::sort(t.byteOf.begin(), t.byteOf.end());
    for (char32_t ch = 0; ch < kDirectLimit; ++ch) {
        const auto it =
            std::lower_bound(t.byteOf.begin(), t.byteOf.end(), std::pair<char32_t, unsigned char>{ch, 0});
        t.directByteOf[ch] = ch < 0x80                                 ? static_cast<std::int16_t>(ch)
                             : it != t.byteOf.end() && it->first == ch ? it->second
                                                                       : -1;
    }
    return t;
}

// Each static is built once, even with several threads calling; if the build throws, the next call
// tries again.
const PageTable& tableOf(CodePage page) {
    if (page == CodePage::Cp1251) {
        static const PageTable cp1251 = buildTable(CodePage::Cp1251);
        return cp1251;
    }
    static const PageTable cp866 = buildTable(CodePage::Cp866);
    return cp866;
}

// Gives the byte, or -1 when the page lacks the character. "№" (0x2116) lies above the direct
// table, so it is searched for and found as 0xB9 in page 1251.
int byteOf(const PageTable& t, char32_t ch) {
    if (ch < kDirectLimit) return t.directByteOf[ch];
    const auto it =
        std::lower_bound(t.byteOf.begin(), t.byteOf.end(), std::pair<char32_t, unsigned char>{ch, 0});
    return it != t.byteOf.end() && it->first == ch ? it->second : -1;
}

// The end of the run of ASCII bytes from `pos`.
std::size_t asciiEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
    return pos;
}

}  // namespace

std::string encode(std::string_view utf8, CodePage page) {
    std::string out;
    // A character takes one byte in the page and at least one in UTF-8, so this is always enough.
    out.reserve(utf8.size());
    appendEncoded(out, utf8, page);
    return out;
}

// When this throws, `out` keeps what was appended before the bad character.
void appendEncoded(std::string& out, std::string_view utf8, CodePage page) {
    const PageTable& t = tableOf(page);
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (const std::size_t ascii = asciiEnd(utf8, pos); ascii != pos) {
            out.append(utf8.substr(pos, ascii - pos));
            pos = ascii;
            continue;
        }
        const std::size_t start = pos;
        // A well-formed two-byte sequence, as Cyrillic letters are, read at once.
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        // A missing second byte counts as 0, which fails the continuation test and leaves the lead
        // byte to nextCodePoint.
        const auto next = pos + 1 < utf8.size() ? static_cast<unsigned char>(utf8[pos + 1]) : 0u;
        char32_t ch;
        // Leads 0xC0 and 0xC1 are left out, as they only start overlong forms. "И" is D0 98: 0x10
        // << 6 | 0x18 = 0x0418.
        if (lead >= 0xC2 && lead < 0xE0 && (next & 0xC0) == 0x80) {
            ch = static_cast<char32_t>((lead & 0x1Fu) << 6 | (next & 0x3Fu));
            pos += 2;
        } else {
            ch = nextCodePoint(utf8, pos);
        }
        const int b = byteOf(t, ch);
        if (b >= 0) {
            out.push_back(static_cast<char>(b));
            continue;
        }
        // A genuine U+FFFD takes three bytes, so a step of one byte means malformed input.
        if (ch == kReplacement && pos - start == 1)
            throw CodePageError(fmt::format("Неправильний текст UTF-8 (байт {})", start));
        throw CodePageError(fmt::format("Символ \"{}\" не можна записати в кодовій сторінці {}",
                                        utf8.substr(start, pos - start), pageNumber(page)));
    }
}

std::string decode(std::string_view bytes, CodePage page) {
    const PageTable& t = tableOf(page);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (const std::size_t ascii = asciiEnd(bytes, pos); ascii != pos) {
            out.append(bytes.substr(pos, ascii - pos));
            pos = ascii;
        } else {
            // The ASCII run was empty, so the byte is at least 0x80 and the index lies in 0 to
            // 127.
            appendUtf8(out, t.charOf[static_cast<unsigned char>(bytes[pos++]) - 0x80]);
        }
    }
    return out;
}

// The result views the caller's bytes and does not split a well-formed character; a malformed byte
// counts as one character.
std::string_view firstChars(std::string_view utf8, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) nextCodePoint(utf8, pos);
    return utf8.substr(0, pos);
}

int cp1251ByteOf(char32_t ch) { return byteOf(tableOf(CodePage::Cp1251), ch); }

// Needs pos < s.size(). It moves pos forward by at least one byte, so loops over it end; a
// malformed sequence costs one byte and reading resumes right after it.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    const int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || pos + len > s.size()) {
        ++pos;
        return kReplacement;
    }
    // For a length of 3 the mask is 0x7F >> 3 = 0x0F, the payload bits of the lead byte.
    char32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The least character that needs each length, indexed by length: C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return kReplacement;
    }
    pos += len;
    return cp;
}

// U+0410 takes the two-byte branch: 0xC0 | 0x10 = D0, then 0x80 | 0x10 = 90.
void appendUtf8(std::string& out, char32_t ch) {
    const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (ch < 0x80) {
        put(ch);
    } else if (ch < 0x800) {
        put(0xC0 | ch >> 6);
        put(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        put(0xE0 | ch >> 12);
        put(0x80 | (ch >> 6 & 0x3F));
        put(0x80 | (ch & 0x3F));
    } else {
        put(0xF0 | ch >> 18);
        put(0x80 | (ch >> 12 & 0x3F));
        put(0x80 | (ch >> 6 & 0x3F));
        put(0x80 | (ch & 0x3F));
    }
}

}  // namespace pelt::text
