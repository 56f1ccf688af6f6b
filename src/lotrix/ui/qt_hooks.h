#pragma once
// Qt message boxes and the Qt progress window for the library's hooks, when the process runs a Qt
// application.
namespace lotrix::ui {

// Installs them when a QApplication exists and gives true; otherwise restores the engine's defaults.
bool installQtHooks();

}  // namespace lotrix::ui
