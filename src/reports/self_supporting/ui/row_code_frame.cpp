#include "reports/self_supporting/ui/row_code_frame.h"

#include "framework/base/search_text.h"

namespace pelt::reports::self_supporting::ui {

void frameByRowCode(framework::report::ui::ReportFormWindow& window,
                    const framework::report::ReportForm& form, const std::string& formName,
                    const std::string& caption) {
    window.setObjectName(QString::fromStdString(formName));
    window.setWindowTitle(QString::fromStdString(caption));
    db::Query searched = form.condition().toQuery(form.table().decl());
    searched.order = "nstr";
    window.setSearchArea({.table = &form.table(),
                          .searchExpr = framework::gen_search_str(form.table().decl()),
                          .filterExpr = {},
                          .rows = std::move(searched)});
}

void printFromGrid(framework::report::ui::ReportFormWindow& window, const std::function<void()>& print) {
    if (!print) return;
    window.commitEdit();
    print();
    window.refresh();
    window.grid().setFocus();
}

}  // namespace pelt::reports::self_supporting::ui
