#pragma once
// The forms window sys_frm and the fields window sys_fld of the report metadata editor.
#include "framework/base/ui/vq_form.h"
#include "schema/admin/ui/metadata_host.h"

class QCheckBox;
class QLineEdit;
class QTableView;

namespace pelt::schema::admin::ui {

class SysFrmWindow : public framework::vqform {
    Q_OBJECT
public:
    SysFrmWindow(MetadataSession session, ShowWindow show = {}, QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }
    books::ui::BookGridModel* model() const { return model_; }
    QLineEdit* numberEntry() const { return number_; }
    QLineEdit* nameEntry() const { return name_; }
    QLineEdit* tableEntry() const { return table_; }

    void add();
    void removeCurrent();
    // sys_fld of the current form, or of the common properties for 0.
    void openFields(std::int64_t form);
    std::int64_t currentForm() const;

private:
    MetadataSession session_;
    ShowWindow show_;
    books::ui::BookGridModel* model_;
    QTableView* grid_;
    QLineEdit* number_;
    QLineEdit* name_;
    QLineEdit* table_;
};

class SysFldWindow : public framework::vqform {
    Q_OBJECT
public:
    SysFldWindow(MetadataSession session, std::int64_t frm_id, QWidget* parent = nullptr);

    std::int64_t frm_id() const { return frm_id_; }
    QTableView* grid() const { return grid_; }
    books::ui::BookGridModel* model() const { return model_; }
    QLineEdit* numberEntry() const { return number_; }
    QLineEdit* nameEntry() const { return name_; }
    QLineEdit* fieldEntry() const { return field_; }
    QCheckBox* propertyBox() const { return property_; }

    void add();
    void removeCurrent();

private:
    MetadataSession session_;
    std::int64_t frm_id_;
    books::ui::BookGridModel* model_;
    QTableView* grid_;
    QLineEdit* number_;
    QLineEdit* name_;
    QLineEdit* field_;
    QCheckBox* property_;
};

// sys_frm over the installation's system database; null when it cannot be opened.
framework::vqform* openSysFrm(const ShowWindow& show = {}, QWidget* parent = nullptr);

}  // namespace pelt::schema::admin::ui
