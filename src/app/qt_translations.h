#pragma once
// Qt's own texts (the buttons of the question boxes, the standard dialogs) in Ukrainian.
class QCoreApplication;

namespace pelt::app {

// Loads Qt's Ukrainian translations from Qt's translations folder into `app`; false, after a warning
// on standard error, when they are not installed (the texts then stay English).
bool installQtTranslations(QCoreApplication& app);

}  // namespace pelt::app
