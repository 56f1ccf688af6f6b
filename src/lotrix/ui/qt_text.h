#pragma once
// The library's UTF-8 texts in Qt widgets.
#include <QString>
#include <string_view>

namespace lotrix::ui {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace lotrix::ui
