/*
 * Turns the shared brand page list into the column set declaration of the report window, and
 * starts that window with a BrandReport for the same date. The remaining behaviour comes from
 * PagesWindow.
 */
#include "reports/branch/ui/brand_window.h"

#include <fmt/format.h>

#include "reports/branch/brand_map.h"
#include "reports/branch/brand_report.h"

namespace pelt::reports::branch::ui {

namespace {

namespace report = framework::report;

constexpr PagesWindowDecl kBrandWindow{
    .name = "marka_zvit", .table = "marka_vuz", .book = "marka_spr", .noPullCaption = "ПЛАН"};

// A date before the last day of its month gives that same month; only the last day moves on. So 15
// March gives 3, 31 March gives 4 and 31 December wraps to 1.
int monthAfter(text::Date date) {
    if (date.day < text::lastDayOfMonth(date).day) return date.month;
    return date.month == 12 ? 1 : date.month + 1;
}

}  // namespace

report::ColumnSetDecl brandPagesDecl(text::Date date) {
    report::ColumnSetDecl decl{.book = "marka_spr",
                               .link = "marka_spr",
                               .leading = {{"nstr_plan", "№ п/п", 50}, {"cname", "Найменування", 200}},
                               .reportTail = {"is_sum", "pkey"},
                               .bookTail = {"nstr"},
                               .order = "nstr_plan"};
    for (const auto& page : brandPages()) {
        report::ColumnSetPage columns{.caption = std::string(page.caption)};
        for (const auto& column : page.columns) {
            std::string caption(column.caption);
            // The month is added in two digits, so a report for 31 March ends this caption in 04.
            // The field name stays the same for all dates.
            if (column.field == "d_f_ostt") caption += fmt::format("{:02}", monthAfter(date));
            columns.fields.push_back({std::string(column.field), caption, 100});
        }
        decl.pages.push_back(std::move(columns));
    }
    return decl;
}

// The pointer is copied, not moved, because the same argument list also dereferences it and the
// order of evaluation is not fixed.
BrandWindow::BrandWindow(std::shared_ptr<db::Container> branch, text::Date date, OrgList subordinates,
                         shell::menu::ToolbarController* toolbars, QWidget* parent)
    : PagesWindow(branch, std::make_unique<BrandReport>(*branch, date), kBrandWindow, brandPagesDecl(date),
                  std::move(subordinates), toolbars, parent) {}

}  // namespace pelt::reports::branch::ui
