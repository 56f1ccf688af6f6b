#pragma once
// The wait window frmPleaseWait: frameless, on top, centred on the screen, one label.
#include <QWidget>

class QLabel;

namespace pelt::shell {

class PleaseWait : public QWidget {
public:
    explicit PleaseWait(QWidget* parent = nullptr);
    // Uninstalls itself from begin_wait and end_wait.
    ~PleaseWait() override;

    // Installs this window for begin_wait and end_wait.
    void install();
    // Shows the window centred on its screen.
    void showCentred();

private:
    QLabel* label_;
};

// Opens the program's wait window for the rest of the run: created, installed and shown at once.
// `parent` (the main window) owns it.
PleaseWait* openPleaseWait(QWidget* parent);

}  // namespace pelt::shell
