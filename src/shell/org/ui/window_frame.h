#pragma once
// Helpers the organisation windows share.
#include <QString>
#include <QStyle>
#include <string_view>

class QPushButton;
class QWidget;

namespace pelt::shell {

inline QString qText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A button that shows a picture of the style and says what it does in its tooltip.
QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                           const QString& tooltip);
// A captioned button with a tooltip.
QPushButton* textButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tooltip = {});

}  // namespace pelt::shell
