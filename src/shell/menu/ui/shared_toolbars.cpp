/*
 * Turns the toolbar declarations into docked Qt toolbars wired to one controller. While the bars
 * are built, each button's action is stored in a table indexed by its ToolbarButton. Clicks run
 * from the action to the controller, and enabled changes come back through the switches' observer,
 * which finds the action in that table.
 */
#include "shell/menu/ui/shared_toolbars.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <array>

#include "shell/menu/toolbar_decl.h"
#include "shell/menu/ui/menu_text.h"

namespace pelt::shell::menu {

namespace {

using ActionTable = std::array<QPointer<QAction>, kToolbarButtonCount>;

// Both calls share `actions`, and each fills only the slots of the buttons its own declaration
// names.
QToolBar* buildToolBar(QMainWindow& window, const ToolbarDecl& decl, ToolbarController& controller,
                       const QDir& pictures, ActionTable& actions) {
    auto* toolbar = new QToolBar(plainText(decl.caption), &window);
    toolbar->setObjectName(plainText(decl.windowName));
    for (const auto& item : decl.items) {
        if (item.isSeparator()) {
            toolbar->addSeparator();
            continue;
        }
        const auto button = *item.button;
        const QString picture = item.picture.empty() ? QString() : pictures.filePath(plainText(item.picture));
        // A missing file yields a null icon rather than a QIcon with a dead path, so the isNull
        // test below can tell the two cases apart.
        const QIcon icon = !picture.isEmpty() && QFileInfo::exists(picture) ? QIcon(picture) : QIcon();
        auto* action = toolbar->addAction(icon, menuText(item.caption.empty() ? item.tooltip : item.caption));
        action->setObjectName(plainText(item.name));
        action->setToolTip(plainText(item.tooltip));
        action->setEnabled(controller.switches().isEnabled(button));
        // With both a picture and a caption, the caption has to be asked for, since a tool button
        // may otherwise show the icon alone.
        if (!icon.isNull() && !item.caption.empty()) {
            if (auto* widget = qobject_cast<QToolButton*>(toolbar->widgetForAction(action))) {
                widget->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            }
        }
        QObject::connect(action, &QAction::triggered, toolbar,
                         [&controller, button] { controller.click(button); });
        actions[static_cast<std::size_t>(button)] = action;
    }
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

}  // namespace

SharedToolBars installSharedToolBars(QMainWindow& window, ToolbarController& controller,
                                     const QString& pictureFolder) {
    ActionTable actions;
    const QDir pictures(pictureFolder);
    SharedToolBars bars{buildToolBar(window, searchToolbar(), controller, pictures, actions),
                        buildToolBar(window, reportToolbar(), controller, pictures, actions)};
    // The lambda keeps its own copy of the table, so it must be set after both bars are built. A
    // QPointer turns null when its action is deleted, so a later switch change skips that button.
    controller.switches().setObserver([actions](ToolbarButton button, bool enabled) {
        if (QAction* action = actions[static_cast<std::size_t>(button)]) action->setEnabled(enabled);
    });
    return bars;
}

}  // namespace pelt::shell::menu
