#pragma once
// A one-line text question whose title and prompt are shown whole: the dialog is as wide as its title
// needs, and a long prompt wraps.
#include <QString>
#include <optional>

class QWidget;

namespace pelt::framework {

// The width a window needs to show its whole title beside the title bar's buttons.
int titleWidth(const QWidget& window);

// The typed text on OK, nullopt on Cancel.
std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& prompt,
                               const QString& proposed = {});

}  // namespace pelt::framework
