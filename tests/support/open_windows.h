#pragma once
// Closes the windows a test left open, as a user closing them would, so that the window sets they end
// are freed with them.
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "support/recording_messages.h"

namespace pelt::test {

// Every top-level window but `keep`; windows the closing ends go too. What the closing says is recorded,
// not shown.
inline void closeWindowsBut(const QWidget* keep) {
    ScopedMessages quiet;
    for (int round = 0; round < 3; ++round) {
        std::vector<QPointer<QWidget>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != keep && w->isWindow()) open.emplace_back(w);
        for (const QPointer<QWidget>& w : open)
            if (w) {
                w->setAttribute(Qt::WA_DeleteOnClose);
                w->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace pelt::test
