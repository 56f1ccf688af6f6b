/*
 * Lets the user choose from a fixed list of rows, as a combo box or as the editor of a grid
 * column. Cell values pass through pickerValueOf, which maps them to a row's value or to nothing;
 * the delegate uses it for display and the combo box for selection. Both keep a reference to the
 * declaration, which must outlive them.
 */
#include "framework/base/ui/code_picker.h"

#include <QKeyEvent>

#include "framework/base/ui/qt_text.h"

namespace pelt::framework {

QVariant pickerCell(const PickerValue& value) {
    if (const long* number = std::get_if<long>(&value))
        return QVariant::fromValue(static_cast<qlonglong>(*number));
    return qText(std::get<std::string_view>(value));
}

std::optional<PickerValue> pickerValueOf(const PickerDecl& picker, const QVariant& cell) {
    if (cell.isNull() || !cell.isValid()) return std::nullopt;
    // The first row decides how the whole list is compared, so the rows must be all numbers or all
    // texts; std::get below throws on a mix.
    const bool numbers = !picker.rows.empty() && std::holds_alternative<long>(picker.rows.front().value);
    // Comparison goes through trimmed text, so a cell holding 5 or " 5 " matches the number 5,
    // while "5.0" does not parse and matches nothing.
    const QString text = cell.toString().trimmed();
    for (const PickerRow& row : picker.rows) {
        if (numbers) {
            bool ok = false;
            const long number = static_cast<long>(text.toLongLong(&ok));
            if (ok && row.value == PickerValue{number}) return row.value;
        } else if (text == qText(std::get<std::string_view>(row.value))) {
            return row.value;
        }
    }
    return std::nullopt;
}

CodePicker::CodePicker(const PickerDecl& picker, QWidget* parent) : QComboBox(parent), picker_(picker) {
    setEditable(false);
    for (const PickerRow& row : picker_.rows) addItem(qText(row.shown), pickerCell(row.value));
    // A combo box selects its first item when it is filled, so the empty choice has to be set
    // afterwards.
    setCurrentIndex(-1);
}

QVariant CodePicker::value() const { return currentIndex() < 0 ? QVariant() : currentData(); }

void CodePicker::setValue(const QVariant& value) {
    const auto found = pickerValueOf(picker_, value);
    setCurrentIndex(found ? static_cast<int>(*rowOf(picker_, *found)) : -1);
}

void CodePicker::keyPressEvent(QKeyEvent* event) {
    // Delete with any modifier goes on to the combo box.
    if (picker_.deleteClears && event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        setCurrentIndex(-1);
        return;
    }
    QComboBox::keyPressEvent(event);
}

CodePickerDelegate::CodePickerDelegate(const PickerDecl& picker, QObject* parent)
    : QStyledItemDelegate(parent), picker_(picker) {}

// A value outside the list shows as blank, though the cell still holds it.
QString CodePickerDelegate::displayText(const QVariant& value, const QLocale&) const {
    const auto found = pickerValueOf(picker_, value);
    return found ? qText(picker_.rows[*rowOf(picker_, *found)].shown) : QString();
}

QWidget* CodePickerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const {
    return new CodePicker(picker_, parent);
}

void CodePickerDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The cast relies on createEditor making nothing but CodePicker.
    static_cast<CodePicker*>(editor)->setValue(index.data(Qt::EditRole));
}

void CodePickerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    // An emptied choice is written to the model as a null QVariant.
    model->setData(index, static_cast<CodePicker*>(editor)->value(), Qt::EditRole);
}

}  // namespace pelt::framework
