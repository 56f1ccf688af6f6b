/*
 * Each change goes into the Qt widgets and is then painted at once by paintNow, because the run
 * keeps the thread busy. The label and the bar are children of window_, which deletes them.
 */
#include "lotrix/ui/progress_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "lotrix/ui/qt_text.h"

namespace lotrix::ui {
namespace {

// Paints and maps the window without handing it, or any other window, the user's input.
void paintNow(QWidget& window) {
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

ProgressDialog::ProgressDialog()
    : window_(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint),
      text_(new QLabel(&window_)),
      bar_(new QProgressBar(&window_)) {
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    window_.setMinimumWidth(360);
    window_.setEnabled(false);
    window_.show();
    paintNow(window_);
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::setText(std::string_view text) {
    text_->setText(toQString(text));
    paintNow(window_);
}

void ProgressDialog::setRange(int maximum) {
    bar_->setRange(0, std::max(maximum, 0));
    // No real percentage is -1, so the next setPosition paints even at 0.
    shownPercent_ = -1;
    paintNow(window_);
}

void ProgressDialog::setPosition(int position) {
    bar_->setValue(std::min(position, bar_->maximum()));
    const int maximum = std::max(bar_->maximum(), 1);
    // The long long product keeps 100 times a large maximum from overflowing. With a maximum of
    // 2000, positions 0 to 19 all give 0 and paint once; 20 gives 1.
    const int percent = static_cast<int>(100LL * bar_->value() / maximum);
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    paintNow(window_);
}

}  // namespace lotrix::ui
