#pragma once
// The window "Марки продукції" of the production analysis by coal brand of one report date: the rows on
// six pages of column sets, ordered by their print position, with "ПЛАН" pulling by the stored rules.
#include <memory>

#include "framework/report/column_set_pages.h"
#include "reports/branch/ui/pages_window.h"

namespace pelt::reports::branch::ui {

// The pages' declaration; the caption of the stocks column d_f_ostt ends in the month after `date`.
framework::report::ColumnSetDecl brandPagesDecl(text::Date date);

class BrandWindow : public PagesWindow {
    Q_OBJECT

public:
    // Throws db::DbError when the branch database lacks a table.
    BrandWindow(std::shared_ptr<db::Container> branch, text::Date date, OrgList subordinates,
                shell::menu::ToolbarController* toolbars, QWidget* parent = nullptr);
};

}  // namespace pelt::reports::branch::ui
