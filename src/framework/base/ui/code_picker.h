#pragma once
// A fixed drop-down picker (report-type class, tax-invoice marks, code lists): only its rows can be
// chosen; its value is the chosen row's value; Delete empties the choice where the list allows it.
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QVariant>

#include "framework/base/code_pickers.h"

namespace pelt::framework {

// A picker value as a cell holds it: a number or a text; an empty choice is a null QVariant.
QVariant pickerCell(const PickerValue& value);
std::optional<PickerValue> pickerValueOf(const PickerDecl& picker, const QVariant& cell);

class CodePicker : public QComboBox {
    Q_OBJECT
public:
    explicit CodePicker(const PickerDecl& picker, QWidget* parent = nullptr);
    const PickerDecl& picker() const { return picker_; }

    // Null when nothing is chosen.
    QVariant value() const;
    // A value that no row carries shows no row.
    void setValue(const QVariant& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const PickerDecl& picker_;
};

// The picker as the editor of a grid column: the cell shows the chosen row's text and stores its value.
class CodePickerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CodePickerDelegate(const PickerDecl& picker, QObject* parent = nullptr);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const PickerDecl& picker_;
};

}  // namespace pelt::framework
