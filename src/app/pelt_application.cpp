/*
 * Wraps Qt's event dispatch so that an exception becomes a Stop message, with its text when it
 * derives from std::exception.
 */
#include "app/pelt_application.h"

#include <exception>
#include <string>

#include "shell/core/messages.h"

namespace pelt::app {

bool PeltApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка",
                               std::string("Операцію не виконано: ") + error.what());
    } catch (...) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Операцію не виконано.");
    }
    // Reached after an exception; false reports the event as not handled.
    return false;
}

}  // namespace pelt::app
