#pragma once
// The window that shows how far a report run has got. It takes no input; it is painted when its text or
// range changes and at each whole percent, since the run returns to no event loop.
#include <QDialog>

#include "lotrix/engine/core/host_hooks.h"

class QLabel;
class QProgressBar;

namespace lotrix::ui {

class ProgressDialog : public lotrix::ProgressWindow {
public:
    ProgressDialog();
    ~ProgressDialog() override;

    void setText(std::string_view text) override;
    void setRange(int maximum) override;
    void setPosition(int position) override;

private:
    QDialog window_;
    QLabel* text_;
    QProgressBar* bar_;
    int shownPercent_ = -1;
};

}  // namespace lotrix::ui
