/*
 * Edits the group book bal_type: a grid over the table, with a kind list and a name box for new
 * groups. The grid's add and mark actions lead to addGroup and toggleCurrentMark, which change the
 * table through shared helpers and then reload the model. The container is shared, so the database
 * stays open as long as the window needs it.
 */
#include "reports/balance/ui/book_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/report/cells.h"
#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/book_grid.h"
#include "reports/balance/balance_book_edit.h"
#include "reports/balance/balance_books.h"
#include "schema/report_schema.h"

namespace pelt::reports::balance::ui {

namespace {

// The result of find is dereferenced unchecked, so the name must be one the report schema
// declares.
const db::TableDecl& declOf(std::string_view name) { return *schema::reportSchema().find(name); }

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int kindOf(const db::Record& group) { return static_cast<int>(framework::report::wholeOf(group["a_p"])); }

}  // namespace

// reports_ is declared before table_ and so is initialised first; table_ is built from the member
// because the parameter has been moved from.
GroupBookWindow::GroupBookWindow(std::shared_ptr<db::Container> reports, QWidget* parent)
    : vqform(parent), reports_(std::move(reports)), table_(*reports_, declOf("bal_type")) {
    setWindowTitle(qt(kBooksCaption));
    model_ = new framework::RowGridModel(
        table_,
        {{.field = {},
          .caption = QStringLiteral("Тип"),
          .width = 160,
          .editable = false,
          .text = [](const db::Record& r) { return kindCaption(kindOf(r)); }},
         {.field = "ctype", .caption = QStringLiteral("Наименование"), .width = 320}},
        [this] { return table_.fetch({.where = {}, .params = {}, .order = "a_p", .withDeleted = true}); },
        this);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    kind_ = new QComboBox(this);
    // Each item carries its kind number as data, and addGroup reads that, so the captions can
    // change without affecting what is stored.
    for (int k = 0; k <= 4; ++k) kind_->addItem(qt(kindCaption(k)), k);
    name_ = new QLineEdit(this);
    boxes->addWidget(new QLabel(QStringLiteral("Актив или пассив:"), this), 0, 0);
    boxes->addWidget(kind_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Наименование группы:"), this), 1, 0);
    boxes->addWidget(name_, 1, 1);
    layout->addLayout(boxes);
    grid_ = framework::rowbook::bookGrid(
        this, layout, model_, [this] { addGroup(); }, [this] { toggleCurrentMark(); });
    // The first read comes after the grid is built over the model.
    model_->reload();
}

void GroupBookWindow::addGroup() {
    // Qualified, because the method of the same name would otherwise hide the function that writes
    // the row. When it refuses, the boxes keep their contents and the cursor goes to the name.
    if (!balance::addGroup(table_, kind_->currentData().toInt(), name_->text().toStdString())) {
        name_->setFocus();
        return;
    }
    model_->reload();
    kind_->setFocus();
}

void GroupBookWindow::toggleCurrentMark() {
    framework::rowbook::toggleBookMark(table_, framework::rowbook::currentOf(*grid_, *model_));
    // Marked rows are fetched as well, so the row stays in the grid after the reload and can be
    // unmarked again.
    model_->reload();
    grid_->setFocus();
}

}  // namespace pelt::reports::balance::ui
