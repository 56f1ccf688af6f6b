#include "platform/text/codepage.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <fmt/format.h>

namespace pelt::text {
namespace {

const char* iconvName(CodePage page) { return page == CodePage::Cp1251 ? "CP1251" : "CP866"; }

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw CodePageError(fmt::format("iconv {} -> {}", from, to));
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts all of `in`; on an unconvertible character reports its offset through `badAt`.
    bool run(std::string_view in, std::string& out, std::size_t& badAt) {
        out.clear();
        out.resize(in.size() * 4 + 4);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) {
            badAt = in.size() - srcLeft;
            return false;
        }
        out.resize(out.size() - dstLeft);
        return true;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::string encode(std::string_view utf8, CodePage page) {
    thread_local Iconv to1251("CP1251", "UTF-8");
    thread_local Iconv to866("CP866", "UTF-8");
    std::string out;
    std::size_t badAt = 0;
    if (!(page == CodePage::Cp1251 ? to1251 : to866).run(utf8, out, badAt)) {
        std::size_t end = badAt;
        nextCodePoint(utf8, end);
        throw CodePageError(fmt::format("Символ \"{}\" не можна записати в кодовій сторінці {}",
                                        utf8.substr(badAt, end - badAt), iconvName(page)));
    }
    return out;
}

std::string decode(std::string_view bytes, CodePage page) {
    thread_local Iconv from1251("UTF-8", "CP1251");
    thread_local Iconv from866("UTF-8", "CP866");
    std::string out;
    std::size_t badAt = 0;
    if (!(page == CodePage::Cp1251 ? from1251 : from866).run(bytes, out, badAt)) {
        // 0x98 is the one unassigned byte of 1251; keep it visible instead of failing the whole text.
        std::string fixed(bytes);
        for (auto& c : fixed)
            if (static_cast<unsigned char>(c) == 0x98) c = '?';
        if (!(page == CodePage::Cp1251 ? from1251 : from866).run(fixed, out, badAt))
            throw CodePageError(fmt::format("Неприпустимий байт у тексті {}", iconvName(page)));
    }
    return out;
}

char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || pos + len > s.size()) {
        ++pos;
        return U'\uFFFD';
    }
    char32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += len;
    return cp;
}

int cp1251ByteOf(char32_t ch) {
    if (ch < 0x80) return static_cast<int>(ch);
    if (ch >= 0x0410 && ch <= 0x044F) return static_cast<int>(ch - 0x0410 + 0xC0);
    // Upper half of 1251 outside the contiguous А..я block, built once from iconv.
    static const auto table = [] {
        std::array<char32_t, 64> upper{};
        Iconv conv("UTF-32LE", "CP1251");
        for (int b = 0x80; b < 0xC0; ++b) {
            const char in = static_cast<char>(b);
            std::string out;
            std::size_t badAt = 0;
            if (conv.run(std::string_view(&in, 1), out, badAt) && out.size() == 4)
                upper[b - 0x80] = static_cast<char32_t>(static_cast<unsigned char>(out[0]) |
                                                        static_cast<unsigned char>(out[1]) << 8 |
                                                        static_cast<unsigned char>(out[2]) << 16);
        }
        return upper;
    }();
    for (int i = 0; i < 64; ++i)
        if (table[i] == ch) return 0x80 + i;
    return -1;
}

}  // namespace pelt::text
