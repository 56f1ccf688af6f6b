/*
 * Adds rows to the zatr_plan table from four boxes and shows them in a grid edited in place. The
 * base class holds the table and the grid model; this class supplies the boxes, the column layout
 * and the fetch callback. A new row goes to the table first and appears in the grid only after the
 * model reloads.
 */
#include "reports/branch/ui/planned_cost_book_window.h"

#include <QFormLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/book_grid.h"
#include "platform/text/trim.h"

namespace pelt::reports::branch::ui {

namespace rowbook = framework::rowbook;

PlannedCostBookWindow::PlannedCostBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : BookWindowBase(std::move(branch), "zatr_plan", parent),
      code_(new QLineEdit(this)),
      number_(new QLineEdit(this)),
      name_(new QLineEdit(this)),
      unit_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("zatr_plan_spr"));
    setWindowTitle(QStringLiteral("Довідник - Розрахунок планової повної собівартості вугільної продукції"));
    code_->setMaxLength(rowbook::kNumberWidth);
    // Blanks and signs are allowed besides digits, so text such as "+-" can be typed; the pattern
    // limits characters, not their order.
    code_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 +-]*"), code_));
    number_->setMaxLength(5);
    name_->setMaxLength(254);
    unit_->setMaxLength(10);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Код рядка:"), code_);
    boxes->addRow(QStringLiteral("№ з/п:"), number_);
    boxes->addRow(QStringLiteral("Назва показника"), name_);
    boxes->addRow(QStringLiteral("Одиниця виміру"), unit_);
    layout->addLayout(boxes);
    // The row code is the one column not editable here, so it is given only when a row is added.
    // The letters a, b and c closing the last three captions are those used in formulas: a1 means
    // the total column of row 1. The callback fetches marked rows as well and passes them through
    // shownRows before display.
    placeGrid(layout,
              {{.field = "nstr", .caption = QStringLiteral("Код рядка"), .width = 60, .editable = false},
               {.field = "num", .caption = QStringLiteral("№ з\\п"), .width = 50},
               {.field = "cname", .caption = QStringLiteral("Назва показника"), .width = 300},
               {.field = "edizm", .caption = QStringLiteral("Одиниця виміру"), .width = 70},
               {.field = "f1", .caption = QStringLiteral("Всього\n―――\na"), .width = 160},
               {.field = "f2",
                .caption = QStringLiteral("у тому числі\nВиробнича собівартість\n―――\nb"),
                .width = 160},
               {.field = "f3",
                .caption = QStringLiteral("у тому числі\nАдмініс- тративні витрати\n―――\nc"),
                .width = 160}},
              [this] { return shownRows(table_.fetch({.withDeleted = true})); });
    layout->addWidget(new QLabel(QStringLiteral("Заповнення формул: формат формули:"), this));
    // In the sample, iif gives 0 when k2 is zero and divides only otherwise, which shows how a
    // formula avoids a zero divisor.
    layout->addWidget(new QLabel(
        QStringLiteral(
            "(літера для колонки)НОМЕР СТРОКИ +(-, *, \\)..., наприклад a1*c10-iif(k2==0,0,d7/k2)"),
        this));
    // Taken after the grid and both hints are in the layout, so the minimum size counts them all.
    setMinimumSize(sizeHint());
}

// The code and name are passed as typed, while the number and unit are trimmed of blanks here. The
// bold field has no box or column in this window, so a new row gets an explicit false. The grid
// reloads only if a row was added, but the focus returns to the code box either way.
void PlannedCostBookWindow::addRow() {
    const auto added =
        rowbook::addBookRow(table_, framework::utf8(code_->text()), framework::utf8(name_->text()),
                            {{"num", std::string(text::trimBlanks(framework::utf8(number_->text())))},
                             {"edizm", std::string(text::trimBlanks(framework::utf8(unit_->text())))},
                             {"bold", false}});
    if (added) model().reload();
    code_->setFocus();
}

}  // namespace pelt::reports::branch::ui
