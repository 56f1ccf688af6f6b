#pragma once
// import_old_koshto: the current organisation's estimate written into ex_koshto.dbf of a folder, or the
// rows of such a file appended to it.
#include <memory>

#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"

class QLineEdit;
class QPushButton;

namespace pelt::schema::maintenance::ui {

class ImportOldKoshtoWindow : public framework::vqform {
    Q_OBJECT
public:
    explicit ImportOldKoshtoWindow(std::unique_ptr<db::Container> report, QWidget* parent = nullptr);

    QLineEdit* exportBox() const { return exportBox_; }
    QLineEdit* importBox() const { return importBox_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* importButton() const { return import_; }

private:
    template <typename Transfer>
    void transfer(QLineEdit* box, Transfer work);

    std::unique_ptr<db::Container> report_;
    QLineEdit* exportBox_;
    QLineEdit* importBox_;
    QPushButton* export_;
    QPushButton* import_;
};

// The window over the current organisation's estimate; null (after telling why) when it cannot open.
framework::vqform* openImportOldKoshto(QWidget* parent = nullptr);

}  // namespace pelt::schema::maintenance::ui
