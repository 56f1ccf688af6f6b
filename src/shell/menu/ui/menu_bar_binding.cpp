/*
 * Turns the menu tables into Qt menus and keeps their enabled states in step with the context.
 * Installing replaces an earlier binding, builds popups and actions recursively, then adds
 * keyboard shortcuts for the pads. States are worked out again whenever the bar is entered,
 * pressed, focused or shown, a popup opens or a pad key is used. A chosen bar is checked once
 * more, turned into a command and passed to the handler.
 */
#include "shell/menu/ui/menu_bar_binding.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <algorithm>
#include <exception>
#include <set>

#include "shell/menu/ui/menu_text.h"

namespace pelt::shell::menu {

namespace {

// PortableText reads strings such as "Alt+8" the same way in every interface language.
QKeySequence keySequence(const std::string& shortcut) {
    return QKeySequence::fromString(QString::fromStdString(shortcut), QKeySequence::PortableText);
}

}  // namespace

MenuBarBinding* MenuBarBinding::install(QMenuBar& menuBar, Menu menu, const MenuContext& context,
                                        FormAvailability available, MenuActionHandler handler) {
    // The old binding must go first: its destructor removes its menus and shortcuts, which would
    // otherwise compete with the new ones for the same keys.
    for (auto* old : menuBar.findChildren<MenuBarBinding*>(QString(), Qt::FindDirectChildrenOnly)) delete old;
    auto* binding =
        new MenuBarBinding(menuBar, std::move(menu), context, std::move(available), std::move(handler));
    binding->build(menuBar);
    return binding;
}

MenuBarBinding::MenuBarBinding(QMenuBar& menuBar, Menu menu, const MenuContext& context,
                               FormAvailability available, MenuActionHandler handler)
    : QObject(&menuBar),
      menu_(std::move(menu)),
      context_(context),
      available_(std::move(available)),
      handler_(std::move(handler)) {}

MenuBarBinding::~MenuBarBinding() {
    // Popups and pad shortcuts are children of the menu bar, so deleting the binding alone would
    // leave them behind. Submenus aren't listed, because they go with their popup.
    for (const auto& object : owned_) delete object.data();
}

QString MenuBarBinding::padObjectName(const Pad& pad) {
    return QStringLiteral("pad_") + QString::fromStdString(pad.key);
}

void MenuBarBinding::build(QMenuBar& menuBar) {
    menuBar.clear();
    for (const auto& pad : menu_) {
        auto* popup = menuBar.addMenu(menuText(pad.prompt));
        popup->setObjectName(padObjectName(pad) + QStringLiteral("_menu"));
        popup->menuAction()->setObjectName(padObjectName(pad));
        owned_.emplace_back(popup);
        // The entries point into menu_, so menu_ must not be changed or reallocated once the build
        // has begun.
        pads_.push_back({popup->menuAction(), &pad});
        addBars(*popup, pad, pad.bars, padObjectName(pad), {});
    }
    addPadShortcuts(menuBar);
    menuBar.installEventFilter(this);
    refresh();
}

void MenuBarBinding::addBars(QMenu& popup, const Pad& pad, const std::vector<Bar>& bars,
                             const QString& baseName, std::vector<const Bar*> enclosing) {
    connect(&popup, &QMenu::aboutToShow, this, &MenuBarBinding::refresh);
    int number = 0;
    for (const auto& bar : bars) {
        // Separators are counted as well. The first bar in the second entry of the pad with key
        // "tax" becomes pad_tax_2_1.
        const QString name = baseName + u'_' + QString::number(++number);
        QAction* action = nullptr;
        if (bar.isSeparator()) {
            action = popup.addSeparator();
        } else if (const auto* sub = bar.subPopup()) {
            auto* subMenu = popup.addMenu(menuText(bar.prompt));
            subMenu->setObjectName(name + QStringLiteral("_menu"));
            action = subMenu->menuAction();
            // Each level works on its own copy of the chain, so sibling bars don't inherit this
            // popup.
            auto inner = enclosing;
            inner.push_back(&bar);
            addBars(*subMenu, pad, sub->bars, name, std::move(inner));
        } else {
            action = popup.addAction(menuText(bar.prompt));
            if (!bar.shortcut.empty()) action->setShortcut(keySequence(bar.shortcut));
            // This is the position the entry gets in the push_back below, since a plain bar adds
            // nothing in between. The lambda keeps the index and not a reference, because bars_
            // may reallocate as it grows.
            const auto index = bars_.size();
            connect(action, &QAction::triggered, this, [this, index] { trigger(bars_[index]); });
        }
        action->setObjectName(name);
        bars_.push_back({action, &bar, &pad, enclosing});
    }
}

// Two pads may share a shortcut, and the Help pad shares F1 with its first bar: a key goes to the
// bar that carries it, else to the leftmost pad.
void MenuBarBinding::addPadShortcuts(QMenuBar& menuBar) {
    std::set<QKeySequence> taken;
    for (const auto& entry : bars_) {
        if (!entry.action->shortcut().isEmpty()) taken.insert(entry.action->shortcut());
    }
    for (const auto& entry : pads_) {
        const auto sequence = keySequence(entry.pad->shortcut);
        // Qt reports a key claimed by two shortcuts as ambiguous and activates neither, so a pad
        // whose key is already taken gets no shortcut.
        if (sequence.isEmpty() || !taken.insert(sequence).second) continue;
        auto* shortcut = new QShortcut(sequence, &menuBar);
        shortcut->setObjectName(padObjectName(*entry.pad) + QStringLiteral("_shortcut"));
        shortcut->setContext(Qt::WindowShortcut);
        owned_.emplace_back(shortcut);
        QAction* padAction = entry.action;
        connect(shortcut, &QShortcut::activated, this, [this, &menuBar, padAction] {
            refresh();
            if (padAction->isEnabled()) menuBar.setActiveAction(padAction);
        });
    }
}

void MenuBarBinding::refresh() {
    // A shown bar lays out every pad again for each pad that changes; the changes are laid out once.
    // The states are found first, so that nothing is held back when a rule fails.
    std::vector<bool> enabled;
    enabled.reserve(pads_.size());
    for (const auto& entry : pads_) enabled.push_back(isPadEnabled(*entry.pad, context_));
    auto* menuBar = static_cast<QMenuBar*>(parent());
    // While this is set, eventFilter swallows the pads' change events. A native menu bar is left
    // out and receives one event per pad, as the single replacement below names just the first
    // pad.
    holdingPadChanges_ = !menuBar->isNativeMenuBar();
    padChangesHeld_ = false;
    for (std::size_t i = 0; i < pads_.size(); ++i) pads_[i].action->setEnabled(enabled[i]);
    holdingPadChanges_ = false;
    // The flag can only be set if some pad changed, so front() exists here. Holding has already
    // ended, which lets this event through the filter.
    if (padChangesHeld_) {
        QActionEvent changed(QEvent::ActionChanged, pads_.front().action);
        QCoreApplication::sendEvent(menuBar, &changed);
    }
    for (const auto& entry : bars_) {
        if (!entry.bar->isSeparator())
            entry.action->setEnabled(isBarEnabled(*entry.bar, context_, available_));
    }
}

bool MenuBarBinding::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ActionChanged:
            if (!holdingPadChanges_ || watched != parent()) break;
            padChangesHeld_ = true;
            return true;
        case QEvent::Enter:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
        case QEvent::Show:
            refresh();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// Refresh sets each bar by its own rule alone, so a bar's action can be enabled inside a disabled
// popup or pad. The whole chain is therefore tested before a command runs.
bool MenuBarBinding::isLive(const BarEntry& entry) const {
    const auto enabled = [this](const Bar* bar) { return isBarEnabled(*bar, context_, available_); };
    return isPadEnabled(*entry.pad, context_) &&
           std::all_of(entry.enclosing.begin(), entry.enclosing.end(), enabled) && enabled(entry.bar);
}

void MenuBarBinding::trigger(const BarEntry& entry) {
    // A shortcut can reach a bar whose state changed since the last refresh.
    if (!isLive(entry)) return;
    const auto command = commandFor(*entry.bar, context_);
    if (!command || !handler_) return;
    // Qt does not support exceptions leaving a slot, so a handler's failure is shown as a message
    // here.
    try {
        handler_(*command);
    } catch (const std::exception& error) {
        auto* owner = qobject_cast<QWidget*>(parent());
        QMessageBox::critical(owner ? owner->window() : nullptr, QStringLiteral("Помилка"),
                              QString::fromUtf8(error.what()));
    }
}

}  // namespace pelt::shell::menu
