/*
 * Adds option buttons and tab pages to their containers, each styled from its own section as it is
 * created. The group numbers its buttons from 1 in the order they were added, and value() and
 * setValue() share that numbering.
 */
#include "framework/base/ui/styled_controls.h"

#include <QVBoxLayout>

namespace pelt::framework {

QRadioButton* vqoptiongroup::addButton(const QString& caption) {
    // The layout is created with the first button, so a group without buttons has none.
    if (!layout()) new QVBoxLayout(this);
    auto* button = new QRadioButton(caption, this);
    applyStyle(*button, section::kOptionButton);
    layout()->addWidget(button);
    buttons_.push_back(button);
    return button;
}

int vqoptiongroup::value() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return static_cast<int>(i + 1);
    return 0;
}

void vqoptiongroup::setValue(int number) {
    // Exclusive buttons cannot be unchecked one by one; the value 0 unchecks them all.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setAutoExclusive(false);
        // With three buttons, 2 checks only the second; a number outside 1 to 3 leaves none
        // checked.
        buttons_[i]->setChecked(static_cast<int>(i + 1) == number);
        buttons_[i]->setAutoExclusive(true);
    }
}

QWidget* vqpageframe::addStyledPage(const QString& caption, const char* name) {
    auto* page = new QWidget(this);
    page->setObjectName(QString::fromLatin1(name));
    applyStyle(*page, section::kPage);
    addTab(page, caption);
    return page;
}

}  // namespace pelt::framework
