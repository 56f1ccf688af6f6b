#pragma once
// The unstyled controls: buttons that hide their window, read-only text boxes and the toolbar base.
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <functional>

namespace pelt::framework {

// Pressing it hides the window that holds it (the window stays in memory) unless an action of its
// own replaces that.
class vqcommandbutton : public QPushButton {
    Q_OBJECT
public:
    explicit vqcommandbutton(const QString& caption = {}, QWidget* parent = nullptr);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

private:
    void press();
    std::function<void()> action_;
};

// "Применить": hides its window.
class cbsave : public vqcommandbutton {
    Q_OBJECT
public:
    explicit cbsave(QWidget* parent = nullptr);
};

class text2 : public QLineEdit {
    Q_OBJECT
public:
    explicit text2(QWidget* parent = nullptr) : QLineEdit(parent) { setReadOnly(true); }
};

// Read-only; only Enter, Tab and the arrow keys reach it, every other key (Shift+Tab too) is dropped.
class txtreadonly : public QLineEdit {
    Q_OBJECT
public:
    explicit txtreadonly(QWidget* parent = nullptr) : QLineEdit(parent) { setReadOnly(true); }

protected:
    bool event(QEvent* event) override;
};

// Gives a text box the width that shows `characters` characters of its input form (the text itself is
// never cut).
void fitToInput(QLineEdit& box, int characters);

// The base of the shared toolbars: no caption.
class vqtoolbar : public QToolBar {
    Q_OBJECT
public:
    explicit vqtoolbar(QWidget* parent = nullptr) : QToolBar(parent) {}
};

}  // namespace pelt::framework
