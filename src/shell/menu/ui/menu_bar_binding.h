#pragma once
// Builds a QMenuBar from menu declarations and keeps its enabled state following the rules.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "shell/menu/bar_state.h"
#include "shell/menu/menu_command.h"
#include "shell/menu/pad.h"

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;

namespace pelt::shell::menu {

// Carries out a chosen bar: sets its global, then opens its window or runs its procedure.
using MenuActionHandler = std::function<void(const MenuCommand& command)>;

class MenuBarBinding : public QObject {
    Q_OBJECT
public:
    // Replaces everything in menuBar, an earlier binding included, by the pads of menu. The binding
    // is a child of menuBar; context must outlive it.
    static MenuBarBinding* install(QMenuBar& menuBar, Menu menu, const MenuContext& context,
                                   FormAvailability available, MenuActionHandler handler);
    ~MenuBarBinding() override;

    // Re-evaluates every pad and bar; also done whenever the bar is entered and a popup shows.
    void refresh();

    const Menu& menu() const { return menu_; }

    // Object names: "pad_<key>" for a pad, "pad_<key>_<n>" for its bar n (counted from 1,
    // separators included), "pad_<key>_<n>_<m>" for bar m of that bar's sub-popup.
    static QString padObjectName(const Pad& pad);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BarEntry {
        QAction* action;
        const Bar* bar;
        const Pad* pad;
        std::vector<const Bar*> enclosing;  // the sub-popup bars above it
    };
    struct PadEntry {
        QAction* action;
        const Pad* pad;
    };

    MenuBarBinding(QMenuBar& menuBar, Menu menu, const MenuContext& context, FormAvailability available,
                   MenuActionHandler handler);
    void build(QMenuBar& menuBar);
    void addBars(QMenu& popup, const Pad& pad, const std::vector<Bar>& bars, const QString& baseName,
                 std::vector<const Bar*> enclosing);
    void addPadShortcuts(QMenuBar& menuBar);
    bool isLive(const BarEntry& entry) const;
    void trigger(const BarEntry& entry);

    Menu menu_;
    const MenuContext& context_;
    FormAvailability available_;
    MenuActionHandler handler_;
    std::vector<PadEntry> pads_;
    std::vector<BarEntry> bars_;
    std::vector<QPointer<QObject>> owned_;  // the pads' popups and shortcuts
    bool holdingPadChanges_ = false;         // refresh is changing the pads
    bool padChangesHeld_ = false;
};

}  // namespace pelt::shell::menu
