/*
 * Sets the main window's caption and puts a widget with the title and version labels behind the
 * sub-windows of the MDI area. decorateScreen deletes the backdrop it finds by name and builds a
 * new one, which then follows the viewport's size through an event filter.
 */
#include "shell/startup/ui/screen_decoration.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>

namespace pelt::shell {
namespace {

constexpr const char* kBackdropName = "screenBackdrop";

// Fills the area's viewport below every sub-window and follows its size.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget& viewport) : QWidget(&viewport) {
        setObjectName(QString::fromLatin1(kBackdropName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No layout manages the viewport's children, so the backdrop watches its parent's resizes
        // itself.
        viewport.installEventFilter(this);
        setGeometry(viewport.rect());
        lower();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == parentWidget()) setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }
};

QLabel* boldLabel(const std::string& text, int pointSize, QWidget& parent) {
    auto* label = new QLabel(QString::fromStdString(text), &parent);
    QFont font = label->font();
    font.setBold(true);
    // A size of 0 keeps the font's own size, as for the version label.
    if (pointSize > 0) font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

}  // namespace

void decorateScreen(QMainWindow& window, QMdiArea& area, const ScreenDecoration& screen) {
    window.setWindowTitle(QString::fromStdString(screen.caption));
    area.setBackground(Qt::white);
    QWidget& viewport = *area.viewport();
    // On the first call nothing is found, and deleting null does nothing.
    delete viewport.findChild<QWidget*>(QString::fromLatin1(kBackdropName), Qt::FindDirectChildrenOnly);

    auto* backdrop = new Backdrop(viewport);
    auto* grid = new QGridLayout(backdrop);
    grid->setRowStretch(0, 1);
    int row = 1;
    for (const auto& line : screen.title) {
        auto* title = boldLabel(line, 36, *backdrop);
        title->setObjectName(QStringLiteral("lblTitle%1").arg(row));
        title->setAlignment(Qt::AlignCenter);
        grid->addWidget(title, row++, 0);
    }
    // With two title lines, the titles take rows 1 and 2, row 3 stretches like row 0, and the
    // version goes to row 4.
    grid->setRowStretch(row++, 1);
    auto* version = boldLabel(screen.versionLabel, 0, *backdrop);
    version->setObjectName(QStringLiteral("lblVersion"));
    grid->addWidget(version, row, 0, Qt::AlignRight | Qt::AlignBottom);
    // A child added to a parent already on screen stays hidden until shown.
    backdrop->show();
}

}  // namespace pelt::shell
