#pragma once
// The links window sys_svaz: links with their numbers and texts, the values of the common properties,
// and the expression windows of the current link.
#include "framework/base/ui/vq_form.h"
#include "schema/admin/ui/metadata_host.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace pelt::schema::admin::ui {

class SysSvazWindow : public framework::vqform {
    Q_OBJECT
public:
    SysSvazWindow(MetadataSession session, ShowWindow show = {}, QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }
    books::ui::BookGridModel* model() const { return model_; }
    QTableView* propertyGrid() const { return propGrid_; }
    books::ui::BookGridModel* propertyModel() const { return propModel_; }
    QLineEdit* numberEntry() const { return number_; }
    QLineEdit* textEntry() const { return text_; }
    QLabel* numberLabel() const { return shownNumber_; }
    QLabel* textLabel() const { return shownText_; }

    void add();
    void removeCurrent();
    void refresh_info();
    std::int64_t currentLink() const;
    void openExpression1(std::int64_t link);
    void openExpression2(std::int64_t link);

private:
    MetadataSession session_;
    ShowWindow show_;
    books::ui::BookGridModel* model_;
    QTableView* grid_;
    books::ui::BookGridModel* propModel_;
    QTableView* propGrid_;
    QLineEdit* number_;
    QLineEdit* text_;
    QLabel* shownNumber_;
    QLabel* shownText_;
};

// sys_svaz over the installation's system database; null when it cannot be opened.
framework::vqform* openSysSvaz(const ShowWindow& show = {}, QWidget* parent = nullptr);

}  // namespace pelt::schema::admin::ui
