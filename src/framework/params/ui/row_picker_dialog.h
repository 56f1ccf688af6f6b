#pragma once
// The modal pickers of a row to insert: one or two drop-down lists, a confirming and a cancel button.
#include <QDialog>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/params/row_pickers.h"

class QComboBox;

namespace pelt::framework::params {

class RowPickerDialog : public QDialog {
    Q_OBJECT
public:
    explicit RowPickerDialog(PickerSession session, QWidget* parent = nullptr);

    // The keys handed back; the KPK also after Cancel.
    const PickerResult& result() const { return session_.result(); }

private:
    void confirmClicked();

    PickerSession session_;
    QComboBox* codes_ = nullptr;
};

// Opens picker `kind` modal over the current organisation's books and waits for it. `rowColumn` is the
// opening window's row-number column, `kpk` its current KPK.
PickerResult runRowPicker(PickerKind kind, std::string_view rowColumn, std::string kpk, QWidget* parent);

}  // namespace pelt::framework::params
