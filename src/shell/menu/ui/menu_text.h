#pragma once
// Declared texts as Qt strings.
#include <QString>
#include <string_view>

namespace pelt::shell::menu {

inline QString plainText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An action's text: an ampersand stays an ampersand instead of marking a mnemonic.
inline QString menuText(std::string_view text) { return plainText(text).replace(u'&', QStringLiteral("&&")); }

}  // namespace pelt::shell::menu
