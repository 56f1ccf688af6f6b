/*
 * Builds the form for one book table and turns the typed boxes into a new row of it. The
 * constructor hands the base class the table name, the grid columns, a fetch of the listing and
 * the two button captions. addRow() passes the boxes to the rowbook helper and reloads the grid's
 * model when a row was added.
 */
#include "reports/branch/ui/labour_book_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/rowbook/row_book.h"
#include "platform/text/trim.h"

namespace pelt::reports::branch::ui {

namespace rowbook = framework::rowbook;

LabourBookWindow::LabourBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : BookWindowBase(std::move(branch), "work_spr", parent),
      number_(new QLineEdit(this)),
      name_(new QLineEdit(this)),
      unit_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("work_spr"));
    setWindowTitle(QStringLiteral("Довідник - показники звіту з праці"));
    number_->setMaxLength(4);
    // Lets through digits, blanks and signs, so "12", "-1" or an empty box pass here; whether the
    // code is accepted is left to addBookRow().
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 +-]*"), number_));
    name_->setMaxLength(254);
    unit_->setMaxLength(10);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Код рядка"), this), 0, 0);
    boxes->addWidget(number_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Найменування показника"), this), 1, 0);
    boxes->addWidget(name_, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Одиниця виміру"), this), 2, 0);
    boxes->addWidget(unit_, 2, 1);
    layout->addLayout(boxes);
    // The row code is shown but not edited in place, so it is given when the row is added.
    placeGrid(
        layout,
        {{.field = "nstr", .caption = QStringLiteral("Код рядка"), .width = 70, .editable = false},
         {.field = "cname", .caption = QStringLiteral("Найменування показника"), .width = 380},
         {.field = "edizm", .caption = QStringLiteral("Од. виміру"), .width = 80},
         {.field = "num", .caption = QStringLiteral("№"), .width = 50}},
        [this] { return table_.fetch(rowbook::bookListing()); }, "Додати", "Видалити");
}

void LabourBookWindow::addRow() {
    const auto added =
        rowbook::addBookRow(table_, framework::utf8(number_->text()), framework::utf8(name_->text()),
                            {{"edizm", std::string(text::trimBlanks(framework::utf8(unit_->text())))}});
    // On refusal the typed texts stay in the boxes and the cursor returns to the row code, without
    // a reload.
    if (!added) {
        number_->setFocus();
        return;
    }
    model().reload();
    name_->setFocus();
}

}  // namespace pelt::reports::branch::ui
