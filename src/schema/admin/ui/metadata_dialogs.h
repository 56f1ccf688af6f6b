#pragma once
// The modal pickers of the expression window: a form (sys_sel_frm), a column (sys_sel_fld), the values
// of the form's properties (sys_sel_prop) and an order number (sys_get_ordnum). Each starts with the
// result -1, which Esc, "Отмена" and the close box keep.
#include <QDialog>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "schema/admin/report_metadata.h"

class QLineEdit;
class QTableWidget;

namespace pelt::schema::admin::ui {

// A read-only list of one column; "Выбрать" or Enter gives the current row's number.
class PickRowDialog : public QDialog {
    Q_OBJECT
public:
    PickRowDialog(const QString& title, const QString& column,
                  const std::vector<std::pair<std::int64_t, std::string>>& rows, QWidget* parent = nullptr);
    QTableWidget* list() const { return list_; }
    std::int64_t ret() const { return ret_; }
    void choose();

private:
    QTableWidget* list_;
    std::vector<std::int64_t> ids_;
    std::int64_t ret_ = -1;
};

// The property fields with a value box each; "Выбрать" or Enter keeps the typed values.
class PropertyValuesDialog : public QDialog {
    Q_OBJECT
public:
    PropertyValuesDialog(std::vector<PropertyValue>& values, QWidget* parent = nullptr);
    QTableWidget* list() const { return list_; }
    int ret() const { return ret_; }
    void choose();

private:
    std::vector<PropertyValue>& values_;
    QTableWidget* list_;
    int ret_ = -1;
};

class OrderDialog : public QDialog {
    Q_OBJECT
public:
    OrderDialog(std::int64_t ord, QWidget* parent = nullptr);
    QLineEdit* box() const { return box_; }
    std::int64_t ret() const { return ret_; }
    void confirm();

private:
    QLineEdit* box_;
    std::int64_t ret_ = -1;
};

// The dialogs opened modally; each gives its result.
std::int64_t sys_sel_frm(const ReportMetadata& meta, QWidget* parent);
std::int64_t sys_sel_fld(const ReportMetadata& meta, std::int64_t form, QWidget* parent);
int sys_sel_prop(std::vector<PropertyValue>& values, QWidget* parent);
std::int64_t sys_get_ordnum(std::int64_t ord, QWidget* parent);

}  // namespace pelt::schema::admin::ui
