/*
 * Edits the marka_plan table through a paged grid, with two boxes above it for adding a row. The
 * constructor gives the pages a fetch callback, and both commands write to the table first and
 * then reload the pages, so that the grid shows what is stored.
 */
#include "reports/branch/ui/plan_row_book_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/rowbook/row_book.h"
#include "reports/branch/plan_row_book.h"

namespace pelt::reports::branch::ui {

namespace rowbook = framework::rowbook;

namespace {

// Cuts the flat kPlanBookColumns array into pages: one starts at index 0 and another at
// kPlanBookFirstPage. The title index is the number of pages made so far, so the first page takes
// title 0 and the second title 1. Starting a page at index 0 also ensures that pages.back() exists
// before a column is added.
std::vector<rowbook::BookPage> planPages() {
    std::vector<rowbook::BookPage> pages;
    for (std::size_t i = 0; i < kPlanBookColumns.size(); ++i) {
        if (i == 0 || i == kPlanBookFirstPage)
            pages.push_back({QString::fromUtf8(kPlanBookPages[pages.size()]), {}});
        const auto& column = kPlanBookColumns[i];
        pages.back().columns.push_back({.field = std::string(column.field),
                                        .caption = QString::fromStdString(planBookHeader(column)),
                                        .width = 120});
    }
    return pages;
}

}  // namespace

PlanRowBookWindow::PlanRowBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : vqform(parent),
      branch_(std::move(branch)),
      table_(db::Table::stored(*branch_, "marka_plan")),
      number_(new QLineEdit(this)),
      name_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("marka_plan_spr"));
    setWindowTitle(QStringLiteral("Планові показники з виробництва"));
    number_->setMaxLength(4);
    // The pattern also accepts an empty box, so a missing number is left for addPlanRow to report.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), number_));
    name_->setMaxLength(254);
    cmdAdd = new QPushButton(QStringLiteral("Додати"), this);
    cmdDel = new QPushButton(this);
    cmdDel->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    pages_ = new rowbook::BookPages(
        table_,
        {{.field = "nstr", .caption = QStringLiteral("№ п/п"), .width = 50},
         {.field = "cname", .caption = QStringLiteral("Найменування"), .width = 250}},
        planPages(), [this] { return table_.fetch({.withDeleted = true}); }, this);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("№ п/п"), number_);
    boxes->addRow(QStringLiteral("Найменування"), name_);
    top->addLayout(boxes, 1);
    top->addWidget(cmdAdd);
    top->addWidget(cmdDel);
    layout->addLayout(top);
    layout->addWidget(pages_, 1);
    layout->addWidget(new QLabel(QString::fromUtf8(kPlanFormulaHint), this));
    connect(cmdAdd, &QPushButton::clicked, this, &PlanRowBookWindow::addRow);
    connect(cmdDel, &QPushButton::clicked, this, &PlanRowBookWindow::toggleCurrentMark);
}

void PlanRowBookWindow::addRow() {
    // addPlanRow gives either a record number or the box that is missing. After a success the
    // focus returns to the number for the next row; otherwise it goes to the number or the name,
    // whichever is named. The boxes keep their text in both cases.
    const auto added = addPlanRow(table_, framework::utf8(number_->text()), framework::utf8(name_->text()));
    if (added.recno) pages_->reload();
    (added.recno || added.focus == MissingBox::Number ? number_ : name_)->setFocus();
}

void PlanRowBookWindow::toggleCurrentMark() {
    // The mark is switched on the current row before the reload, which then shows its new state;
    // afterwards the first page is brought forward and takes the focus.
    rowbook::toggleBookMark(table_, pages_->current());
    pages_->reload();
    pages_->setCurrentIndex(0);
    pages_->grid(0).setFocus();
}

}  // namespace pelt::reports::branch::ui
