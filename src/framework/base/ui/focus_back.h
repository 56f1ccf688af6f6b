#pragma once
// Focus back where it was: a message box closing leaves the focus in the cell that had it, in its own
// window, rather than in whichever window the window manager raises next.
#include <QPointer>
#include <QWidget>

namespace pelt::framework {

class FocusBack {
public:
    // `fallback` takes the focus when the widget that had it is gone (a cell editor closed meanwhile).
    explicit FocusBack(QWidget* fallback = nullptr);
    ~FocusBack();
    FocusBack(const FocusBack&) = delete;
    FocusBack& operator=(const FocusBack&) = delete;

private:
    QPointer<QWidget> focused_;
    QPointer<QWidget> fallback_;
};

}  // namespace pelt::framework
