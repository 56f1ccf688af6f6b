#pragma once
// The window "Марки продукції" of the production-plan report of one date: its 58 cells on two pages of
// column sets, the first ending with the check columns, the second the commodity products by where they
// go; the volume of other consumers (bs) stands before its ash (bt). No pull rules: "Проставить на
// начало" stays disabled.
#include <memory>

#include "framework/report/column_set_pages.h"
#include "reports/branch/ui/pages_window.h"

namespace pelt::reports::branch::ui {

framework::report::ColumnSetDecl planPagesDecl();

class PlanWindow : public PagesWindow {
    Q_OBJECT

public:
    // Throws db::DbError when the branch database lacks a table.
    PlanWindow(std::shared_ptr<db::Container> branch, text::Date date, OrgList subordinates,
               shell::menu::ToolbarController* toolbars, QWidget* parent = nullptr);

    // "Звіт" and "СводСтр" with what the prints need from outside.
    void setPrints(LetterMapPrintHooks hooks);
};

}  // namespace pelt::reports::branch::ui
