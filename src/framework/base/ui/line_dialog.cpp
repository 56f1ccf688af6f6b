#include "framework/base/ui/line_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QStyle>

namespace pelt::framework {

std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& prompt,
                               const QString& proposed) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    if (auto* label = dialog.findChild<QLabel*>()) label->setWordWrap(true);
    // The title bar keeps room for its buttons beside the whole title.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    const int buttons = 4 * dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    dialog.setMinimumWidth(titleFont.horizontalAdvance(title) + buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace pelt::framework
