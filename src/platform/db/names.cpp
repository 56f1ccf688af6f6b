/*
 * Compares, lowers and checks names by ASCII letters alone, so the results do not depend on the
 * locale and bytes of other alphabets keep their case.
 */
#include "platform/db/names.h"

#include <algorithm>

namespace pelt::db {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
    // Sizes are checked first because this form of std::equal reads as many characters of `b` as
    // `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string lowerName(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

bool isPlainName(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool isLayerName(std::string_view name) {
    // The bare prefix itself counts as a layer name; a shorter name does not.
    return name.size() >= kLayerPrefix.size() && sameName(name.substr(0, kLayerPrefix.size()), kLayerPrefix);
}

}  // namespace pelt::db
