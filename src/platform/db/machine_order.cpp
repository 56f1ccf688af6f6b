/*
 * Compares texts by Windows-1251 weight and folds keys to upper case, for C++ callers and for SQL
 * alike. collate() hands SQLite's comparisons to compareMachineOrder, and keyTextFunction gives
 * what keyText gives for non-null values, so both sides agree. Registration is per connection and
 * has to come before a statement that names the collation or key_text().
 */
#include "platform/db/machine_order.h"

#include <algorithm>
#include <array>

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/db/statement.h"
#include "platform/text/codepage.h"

namespace pelt::db {
namespace {

// Sort weight of the character at `pos`, which it passes.
int weightAt(std::string_view s, std::size_t& pos) {
    const auto first = static_cast<unsigned char>(s[pos]);
    // ASCII has the same codes in Windows-1251, so no decoding is needed.
    if (first < 0x80) {
        ++pos;
        return first;
    }
    const char32_t ch = text::nextCodePoint(s, pos);
    const int byte = text::cp1251ByteOf(ch);
    // Є (U+0404) weighs 0xAA and А (U+0410) weighs 0xC0, so Є sorts first. The offset 0x100 puts a
    // character outside the page above every byte weight.
    return byte >= 0 ? byte : 0x100 + static_cast<int>(ch);
}

// Capital of a Cyrillic small letter; any other character unchanged.
char32_t upperOf(char32_t ch) {
    // For example, а U+0430 becomes U+0410 and ё U+0451 becomes U+0401; the two ranges lie at
    // different distances from their capitals.
    if (ch >= 0x0430 && ch <= 0x044F) return ch - 0x20;  // а..я
    if (ch >= 0x0450 && ch <= 0x045F) return ch - 0x50;  // ѐ..џ: ё є і ї ў ...
    if (ch == 0x0491) return 0x0490;                     // ґ
    return ch;
}

void appendUtf8(std::string& out, char32_t ch) {
    // U+0410 takes the two-byte branch and gives the bytes D0 90.
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

int collate(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareMachineOrder(
        std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
        std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

void keyTextFunction(sqlite3_context* context, int, sqlite3_value** args) {
    // NULL stays NULL; SQL that wants an empty key for it wraps the argument in coalesce, as
    // ensureKeyColumns does.
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is asked for before its size: sqlite3_value_text may convert the value, and
    // sqlite3_value_bytes then counts the converted bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    std::string_view value(text, static_cast<std::size_t>(sqlite3_value_bytes(args[0])));
    // Short Latin texts, as nearly all keys are, upper-cased on the stack; the others by keyText.
    const auto first = value.find_first_not_of(' ');
    value = first == std::string_view::npos ? std::string_view()
                                            : value.substr(first, value.find_last_not_of(' ') - first + 1);
    std::array<char, 64> ascii;
    // The limit applies to the trimmed text, so long padding does not force the slower path. One
    // byte of 0x80 or above does, since such letters need decoding.
    if (value.size() <= ascii.size() && std::none_of(value.begin(), value.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        })) {
        std::transform(value.begin(), value.end(), ascii.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; });
        // The buffer ends with this call, so SQLITE_TRANSIENT makes SQLite take its own copy.
        sqlite3_result_text64(context, ascii.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    const std::string key = keyText(value);
    sqlite3_result_text64(context, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

int compareMachineOrder(std::string_view a, std::string_view b) {
    // Equal leading bytes weigh the same; start from the character in which the texts first differ.
    std::size_t start = 0;
    const std::size_t common = std::min(a.size(), b.size());
    while (start < common && a[start] == b[start]) ++start;
    if (start == a.size() && start == b.size()) return 0;
    // One text may have ended at `start`, so the byte is read from one that has not. Stepping back
    // over continuation bytes reaches the start of the character: а (D0 B0) and б (D0 B1) differ
    // at byte 1, and comparison begins at byte 0 with weights 0xE0 and 0xE1.
    const std::string_view longer = start < a.size() ? a : b;
    while (start > 0 && (static_cast<unsigned char>(longer[start]) & 0xC0) == 0x80) --start;
    std::size_t i = start;
    std::size_t j = start;
    while (i < a.size() && j < b.size()) {
        const int wa = weightAt(a, i);
        const int wb = weightAt(b, j);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // The characters compared so far weigh the same, so the text with some left is the greater:
    // "ABC" sorts after "AB".
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    // Malformed bytes all weigh as U+FFFD; the bytes decide, so that only identical texts are equal.
    return a.compare(b);
}

std::string keyText(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto upperLatin = [](unsigned char byte) {
        return static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte);
    };
    // The Latin run at the start written in place, the rest character by character.
    std::string out(text.size(), '\0');
    std::size_t pos = 0;
    for (; pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80; ++pos)
        out[pos] = upperLatin(text[pos]);
    // Cuts off the unwritten tail: for "abЯв" the loop stops at 2 and leaves "AB", to which "ЯВ"
    // is appended below.
    out.resize(pos);
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            out += upperLatin(byte);
            ++pos;
        } else {
            appendUtf8(out, upperOf(text::nextCodePoint(text, pos)));
        }
    }
    return out;
}

void registerMachineOrder(sqlite3* db) {
    // SQLite needs a null-terminated name, which a string_view does not promise.
    const std::string name(kMachineCollation);
    sqlite3_create_collation_v2(db, name.c_str(), SQLITE_UTF8, nullptr, collate, nullptr);
    // SQLITE_DETERMINISTIC holds as long as the result depends on the argument alone.
    sqlite3_create_function_v2(db, "key_text", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, keyTextFunction, nullptr, nullptr, nullptr);
}

std::string orderTerm(const FieldDecl& field) {
    std::string term = quoteIdent(field.name);
    if (field.isText()) term += fmt::format(" COLLATE {}", kMachineCollation);
    return term;
}

}  // namespace pelt::db
