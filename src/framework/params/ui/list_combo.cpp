/*
 * Moves list entries into a combo box and reads the shown entry's value back from its item data.
 */
#include "framework/params/ui/list_combo.h"

#include <QComboBox>

#include "framework/base/ui/qt_text.h"

namespace pelt::framework::params {

void fillCombo(QComboBox& combo, const ListEntries& entries, std::string_view value) {
    combo.clear();
    for (const auto& entry : entries) combo.addItem(qText(entry.text), qText(entry.value));
    // Qt selects the first item added, so the index is set even when it is -1.
    combo.setCurrentIndex(indexOfValue(entries, value));
}

std::string comboValue(const QComboBox& combo) {
    return combo.currentIndex() < 0 ? std::string() : utf8(combo.currentData().toString());
}

}  // namespace pelt::framework::params
