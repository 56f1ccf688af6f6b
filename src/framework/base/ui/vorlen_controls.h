#pragma once
// The controls of the second class library: no styling from vqlib.conf. The highlight reset of its
// picture buttons has nothing to act on, since no window holds one.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace pelt::framework {

using vorlenlabel = QLabel;
using vorlencheckbox = QCheckBox;
// No caption; each instance sets its caption or picture and its click handler.
using mybutton = QPushButton;

// One column, chosen from the list, never typed; Del without Shift, Alt or Ctrl empties the value.
class vorlencombobox : public QComboBox {
    Q_OBJECT
public:
    explicit vorlencombobox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A caption-less button with a fixed picture and no handler.
class button : public QPushButton {
    Q_OBJECT
public:
    explicit button(QWidget* parent = nullptr);
};

}  // namespace pelt::framework
