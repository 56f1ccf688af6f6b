#pragma once
// The editor of a row book whose rows belong to numbered sections: code, name and section boxes with
// "Добавить", the grid of every row in stored order (marked ones shown, with their mark) and the mark
// toggle.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"

namespace pelt::framework::rowbook {

struct SectionBookDecl {
    std::string table;
    std::string caption;
    std::vector<GridColumnDecl> columns;                // the mark column is added after them
    std::vector<std::pair<std::string, int>> sections;  // the name shown and the number
    // Appends the row from the boxes (section 0: none chosen); gives the new row or the refusal.
    std::function<std::variant<std::int64_t, std::string>(db::Table& book, std::string_view code, int section,
                                                          std::string_view name)>
        add;
    bool modal = false;
};

class SectionBookWindow : public vqform {
    Q_OBJECT
public:
    // db::DbError when the report database lacks the book.
    SectionBookWindow(std::shared_ptr<db::Container> reports, SectionBookDecl decl,
                      QWidget* parent = nullptr);

    void addRow();
    void toggleCurrentMark();

    vqtextbox* txtCode = nullptr;
    vqtextbox* txtName = nullptr;
    vqcombobox* cmbSection = nullptr;
    vqgrid* grid = nullptr;
    RowGridModel& model() { return model_; }

private:
    std::shared_ptr<db::Container> reports_;
    SectionBookDecl decl_;
    db::Table book_;
    RowGridModel model_;
};

}  // namespace pelt::framework::rowbook
