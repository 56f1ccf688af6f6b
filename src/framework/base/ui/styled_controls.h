#pragma once
// The styled controls: thin subclasses of the toolkit's controls that style themselves from their
// section of vqlib.conf when they are created; text-entry controls select their content on focus.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVariant>
#include <string_view>

#include "framework/base/style_sections.h"
#include "framework/base/ui/widget_style.h"

namespace pelt::framework {

template <class Base, const std::string_view& Section>
class Styled : public Base {
public:
    explicit Styled(QWidget* parent = nullptr) : Base(parent) { applyStyle(*this, Section); }
};

// Selects the whole content when the focus arrives, also by a mouse click, so typing replaces it.
template <class Base, const std::string_view& Section>
class SelectingOnFocus : public Styled<Base, Section> {
public:
    using Styled<Base, Section>::Styled;

protected:
    void focusInEvent(QFocusEvent* event) override {
        Base::focusInEvent(event);
        QTimer::singleShot(0, this, [this] { selectContent(); });
    }

private:
    void selectContent() {
        if constexpr (requires(Base & b) { b.lineEdit(); }) {
            if (QLineEdit* edit = this->lineEdit()) edit->selectAll();
        } else {
            this->selectAll();
        }
    }
};

using vqlabel = Styled<QLabel, section::kLabel>;
using vqlabeltitle = Styled<QLabel, section::kLabelTitle>;
using vqlabelheader = Styled<QLabel, section::kLabelHeader>;
using vqfreelbl = QLabel;
using vqtextbox = SelectingOnFocus<QLineEdit, section::kTextBox>;
using vqeditbox = SelectingOnFocus<QPlainTextEdit, section::kEditBox>;
using vqspinner = SelectingOnFocus<QDoubleSpinBox, section::kSpinner>;
using vqlistbox = Styled<QListWidget, section::kListBox>;
using vqcheckbox = Styled<QCheckBox, section::kCheckBox>;
using vqoptionbutton = Styled<QRadioButton, section::kOptionButton>;
using vqgrid = Styled<QTableView, section::kGrid>;
using vqshape = Styled<QFrame, section::kShape>;
using vqcontainer = Styled<QFrame, section::kContainer>;
using vqtimer = QTimer;

// A combo box whose value is the data of the chosen row, never the row's position.
class vqcombobox : public SelectingOnFocus<QComboBox, section::kComboBox> {
public:
    using SelectingOnFocus::SelectingOnFocus;
    QVariant value() const { return currentData(); }
    // A value that no row carries shows no row.
    void setValue(const QVariant& value) { setCurrentIndex(findData(value)); }
};

// A horizontal line.
class vqline : public Styled<QFrame, section::kLine> {
public:
    explicit vqline(QWidget* parent = nullptr) : Styled(parent) { setFrameShape(QFrame::HLine); }
};

// Starts with no buttons and the value 0 (none chosen); the window adds the buttons, each styled
// with the option-button section, and the value is the 1-based number of the chosen one.
class vqoptiongroup : public Styled<QGroupBox, section::kOptionGroup> {
public:
    using Styled::Styled;
    QRadioButton* addButton(const QString& caption);
    int value() const;
    void setValue(int number);

private:
    std::vector<QRadioButton*> buttons_;
};

// Starts with no pages; each page added is styled with the page section.
class vqpageframe : public Styled<QTabWidget, section::kPageFrame> {
public:
    using Styled::Styled;
    QWidget* addStyledPage(const QString& caption, const char* name);
};

}  // namespace pelt::framework
