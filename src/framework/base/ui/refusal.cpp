/*
 * Queues the refusal of an entry on its owner's event loop and builds the message texts for it. A
 * dynamic property on the owner marks a refusal as waiting, so further ones are dropped until
 * show() has returned.
 */
#include "framework/base/ui/refusal.h"

#include <QPointer>

#include "framework/base/cell_text.h"

#include "framework/base/ui/qt_text.h"
#include "shell/core/messages.h"

namespace pelt::framework {
namespace {

constexpr const char* kPending = "peltRefusalPending";

}  // namespace

void refuseLater(QObject& owner, const QString& message, std::function<void()> restore) {
    if (refusalPending(owner)) return;
    owner.setProperty(kPending, true);
    // Queued on the owner, the call is dropped if the owner is destroyed first; the QPointer
    // covers an owner destroyed while restore or show() runs.
    QMetaObject::invokeMethod(
        &owner,
        [owner = QPointer<QObject>(&owner), message, restore = std::move(restore)] {
            if (restore) restore();
            shell::messages().show(shell::MessageIcon::Exclamation, "Ввод данных", utf8(message));
            if (owner) owner->setProperty(kPending, false);
        },
        Qt::QueuedConnection);
}

bool refusalPending(const QObject& owner) { return owner.property(kPending).toBool(); }

QString refusedEntry(std::string_view caption, std::string_view typed, std::string_view why) {
    return qText(refusalMessage(columnTitle(caption), typed, why));
}

QString refusedNumber(std::string_view caption, std::string_view typed) {
    return refusedEntry(caption, typed, "введіть число");
}

}  // namespace pelt::framework
