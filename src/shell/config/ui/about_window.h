#pragma once
// The About window about1: the product title and the contact block; "OK" closes it.
#include <QDialog>
#include <filesystem>

namespace pelt::shell::config::ui {

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(const std::filesystem::path& vuzIni, QWidget* parent = nullptr);
};

// Creates the modeless window over vuz.ini of the start folder, centred on the screen and shown; it
// deletes itself when closed.
AboutWindow* showAboutWindow(QWidget* parent = nullptr);

}  // namespace pelt::shell::config::ui
