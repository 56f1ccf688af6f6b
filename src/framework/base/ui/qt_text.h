#pragma once
// UTF-8 text of the logic as Qt text and back.
#include <QString>
#include <string>
#include <string_view>

namespace pelt::framework {

inline QString qText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace pelt::framework
