#include "framework/base/ui/window_keys.h"

#include <QApplication>
#include <QKeyEvent>

namespace pelt::framework {
namespace {

class WindowKey final : public QObject {
public:
    WindowKey(QWidget* window, const QKeySequence& key, std::function<void()> action)
        : QObject(window), window_(window), key_(key[0]), action_(std::move(action)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() != key_ || !ofWindow(watched)) return false;
        // Accepting the override keeps the key from every shortcut; the press then runs the action.
        key->accept();
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) action_();
        return true;
    }

private:
    bool ofWindow(QObject* watched) const {
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && window_->isVisible() && (widget == window_ || window_->isAncestorOf(widget));
    }

    QWidget* window_;
    QKeyCombination key_;
    std::function<void()> action_;
};

}  // namespace

void bindKey(QWidget* window, const QKeySequence& key, std::function<void()> action) {
    new WindowKey(window, key, std::move(action));
}

}  // namespace pelt::framework
