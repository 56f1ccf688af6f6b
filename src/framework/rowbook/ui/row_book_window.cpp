/*
 * Runs the window of a plain row book: number and name boxes above, the grid with a mark button
 * beside it below. Both actions take the same path, changing the table through the shared book
 * functions and then calling showRow, which rereads the rows and finds the affected record again
 * by its number. Cell edits go through the model, which works on the same table.
 */
#include "framework/rowbook/ui/row_book_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/styled_controls.h"

namespace pelt::framework::rowbook {

namespace {

// The number and name columns are fixed; the formula columns depend on the headings the book
// gives.
std::vector<GridColumnDecl> bookColumns(const RowBookDecl& book) {
    std::vector<GridColumnDecl> columns = {{"nstr", QStringLiteral("Код рядка"), 70},
                                           {"cname", QStringLiteral("Наименование"), 300}};
    // The first pair is spelled out because it fixes the element type of the list; the second, in
    // bare braces, relies on it.
    for (const auto& [field, heading] :
         {std::pair{"formula", book.formulaHeading}, {"formula2", book.formula2Heading}})
        if (!heading.empty()) columns.push_back({field, qText(heading), 160});
    return columns;
}

QLabel* label(const QString& text, QWidget* parent) {
    auto* made = new vqlabel(parent);
    made->setText(text);
    return made;
}

}  // namespace

// The model is built on table_ and its row source reads table_ at each reload, so table_ must be
// initialised before model_ and outlive it.
RowBookWindow::RowBookWindow(std::shared_ptr<db::Container> reports, const db::TableDecl& decl,
                             const RowBookDecl& book, QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      table_(*reports_, decl),
      model_(table_, bookColumns(book), [this] { return bookRows(table_); }) {
    buildControls(book);
    // Comes after buildControls, so the grid is already attached when the rows arrive.
    model_.reload();
}

void RowBookWindow::buildControls(const RowBookDecl& book) {
    setWindowTitle(qText(book.caption));
    auto* layout = new QVBoxLayout(this);

    auto* boxes = new QGridLayout;
    number_ = new vqtextbox(this);
    number_->setObjectName("number");
    number_->setMaxLength(kNumberWidth);
    // Limits the characters but not their order: "-12" gives -12, while "1-2" is accepted and read
    // as 1, since reading stops at the first character after the digits.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 +-]*"), number_));
    // Room for four zeros plus 16 pixels, one digit more than the box accepts.
    number_->setFixedWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    name_ = new vqtextbox(this);
    name_->setObjectName("name");
    auto* add = new vqcommandbutton(QStringLiteral("Добавить"), this);
    add->setObjectName("add");
    add->setAction([this] { addRow(); });
    boxes->addWidget(label(QStringLiteral("Номер строки:"), this), 0, 0);
    boxes->addWidget(number_, 0, 1, Qt::AlignLeft);
    boxes->addWidget(label(QStringLiteral("Наименование группы:"), this), 1, 0);
    boxes->addWidget(name_, 1, 1);
    boxes->addWidget(add, 1, 2);
    boxes->setColumnStretch(1, 1);
    layout->addLayout(boxes);
    layout->addWidget(label(qText(book.hint), this));

    auto* listing = new QHBoxLayout;
    grid_ = new vqgrid(this);
    grid_->setObjectName("grid");
    // The view does not take ownership of the model, which is a member of this window.
    grid_->setModel(&model_);
    for (int column = 0; column < model_.columnCount(); ++column)
        grid_->setColumnWidth(column, model_.column(column).width);
    auto* remove = new QToolButton(this);
    remove->setObjectName("delete");
    remove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    remove->setToolTip(QStringLiteral("Удалить"));
    connect(remove, &QToolButton::clicked, this, [this] { toggleCurrentMark(); });
    listing->addWidget(grid_, 1);
    listing->addWidget(remove, 0, Qt::AlignTop);
    layout->addLayout(listing, 1);

    resize(760, 420);
    setDesignedSize({760, 420});
}

std::optional<std::int64_t> RowBookWindow::currentRecno() const {
    const QModelIndex current = grid_->currentIndex();
    // With no current cell the index is invalid, and the callers get nullopt in place of a record
    // number.
    return current.isValid() ? model_.recnoAt(current.row()) : std::nullopt;
}

void RowBookWindow::showRow(std::optional<std::int64_t> recno) {
    // Reread first: the listing is ordered by number, so a new row may land in the middle and
    // shift those after it.
    model_.reload();
    // No record, or one that is not listed, gives -1 and the grid's current cell is not set here.
    const int row = recno ? model_.rowOf(*recno) : -1;
    // The column is kept; where there is none, -1 becomes 0.
    if (row >= 0) grid_->setCurrentIndex(model_.index(row, std::max(grid_->currentIndex().column(), 0)));
}

void RowBookWindow::addRow() {
    const auto added = addBookRow(table_, utf8(number_->text()), utf8(name_->text()));
    if (added) showRow(added);
    // Reached after a refusal as well as after an addition, so the next number can be typed at
    // once.
    number_->setFocus();
}

void RowBookWindow::toggleCurrentMark() {
    // Kept from before the change so that showRow can return to the same row; marked rows stay
    // listed, so it is still found after being marked.
    const auto current = currentRecno();
    toggleBookMark(table_, current);
    showRow(current);
    grid_->setFocus();
}

}  // namespace pelt::framework::rowbook
