#pragma once
// The application object: an error that a window's handler lets escape ends that operation with a
// message instead of ending the program. Every write runs in a transaction that rolls back as the
// error passes, so nothing is left half written.
#include <QApplication>

namespace pelt::app {

class PeltApplication : public QApplication {
public:
    PeltApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace pelt::app
