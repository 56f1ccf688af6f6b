/*
 * Builds one text box per declared entry and gives the texts back in declaration order. Ok has no
 * action here; the window set attaches the import to it. Esc hides the window, and a close request
 * is decided by `keepOpen` from the ending flag.
 */
#include "framework/record_set/ui/settings_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>

#include "framework/base/ui/qt_text.h"
#include "framework/record_set/ui/part_window.h"

namespace pelt::framework::record_set {

SettingsWindow::SettingsWindow(const params::IniSectionDecl& decl, std::vector<std::string> values,
                               QWidget* parent)
    : vqform(parent), decl_(decl) {
    setWindowTitle(QStringLiteral("Введите данные"));
    setAutoCenter(true);
    setEscCloses(false);
    auto* form = new QFormLayout(this);
    for (std::size_t i = 0; i < decl.boxes.size(); ++i) {
        auto* edit = new vqtextbox(this);
        edit->setObjectName(qText(decl.boxes[i].key));
        // Values are matched to boxes by position; an entry beyond the end of the list starts
        // empty.
        edit->setText(qText(i < values.size() ? values[i] : std::string()));
        edit->setEnabled(decl.boxes[i].enabled);
        form->addRow(qText(decl.boxes[i].caption), edit);
        // A box that is not shown still exists, so `boxes_` keeps the declaration's indexes, which
        // `box` relies on, and `values` includes its text.
        if (!decl.boxes[i].shown) form->setRowVisible(edit, false);
        boxes_.push_back(edit);
    }
    cmdClose = new vqcommandbutton(QStringLiteral("Ok"), this);
    form->addRow(cmdClose);
}

std::vector<std::string> SettingsWindow::values() const {
    std::vector<std::string> values;
    for (const vqtextbox* edit : boxes_) values.push_back(utf8(edit->text()));
    return values;
}

vqtextbox* SettingsWindow::box(const std::string& key) const {
    for (std::size_t i = 0; i < decl_.boxes.size(); ++i)
        if (decl_.boxes[i].key == key) return boxes_[i];
    return nullptr;
}

void SettingsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        hideWindow(*this);
    else
        vqform::keyPressEvent(event);
}

void SettingsWindow::closeEvent(QCloseEvent* event) { keepOpen(*this, *event, ending_); }

}  // namespace pelt::framework::record_set
