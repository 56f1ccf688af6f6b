/*
 * Shared steps for windows whose rows are ordered by row code. The helpers that run a caller's
 * step store the open edit first, so the step works on what the user typed, and read the rows
 * again afterwards.
 */
#include "reports/self_supporting/ui/row_code_frame.h"

#include "framework/base/search_text.h"

namespace pelt::reports::self_supporting::ui {

void frameByRowCode(framework::report::ui::ReportFormWindow& window,
                    const framework::report::ReportForm& form, const std::string& formName,
                    const std::string& caption) {
    window.setObjectName(QString::fromStdString(formName));
    window.setWindowTitle(QString::fromStdString(caption));
    // The search starts from the form's own condition, so it stays within the rows of the open
    // report.
    db::Query searched = form.condition().toQuery(form.table().decl());
    searched.order = "nstr";
    window.setSearchArea({.table = &form.table(),
                          .searchExpr = framework::gen_search_str(form.table().decl()),
                          .filterExpr = {},
                          .rows = std::move(searched)});
}

void printFromGrid(framework::report::ui::ReportFormWindow& window, const std::function<void()>& print) {
    // Without a callback even the open edit is left alone.
    if (!print) return;
    window.commitEdit();
    print();
    window.refresh();
    window.grid().setFocus();
}

void showFirstAfter(framework::report::ui::ReportFormWindow& window, const std::function<void()>& step) {
    window.commitEdit();
    step();
    window.refresh();
    if (window.model().rowCount() > 0) window.grid().setCurrentIndex(window.model().index(0, 0));
    window.grid().setFocus();
}

void connectList(framework::report::ui::ReportFormWindow& window, std::function<void()> add) {
    window.cmdAddList->disconnect(&window);
    // The window is also the context object, so the connection ends with it and the captured
    // reference is not used later.
    QObject::connect(window.cmdAddList, &QPushButton::clicked, &window,
                     [&window, add = std::move(add)] { showFirstAfter(window, add); });
}

}  // namespace pelt::reports::self_supporting::ui
