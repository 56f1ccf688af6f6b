#include "framework/base/ui/line_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QStyle>

namespace pelt::framework {

int titleWidth(const QWidget& window) {
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    const int buttons = 4 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return titleFont.horizontalAdvance(window.windowTitle()) + buttons;
}

std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& prompt,
                               const QString& proposed) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    if (auto* label = dialog.findChild<QLabel*>()) label->setWordWrap(true);
    dialog.setMinimumWidth(titleWidth(dialog));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace pelt::framework
