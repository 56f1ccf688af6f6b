/*
 * Builds the two books of the coal brand analysis: a plain grid of brands, and a paged grid of
 * formulas. The first leaves its grid and buttons to BookWindowBase, while the second makes its
 * own buttons and shows its table through ColumnPages. Both pass the typed texts to a function
 * that returns either a record number or the box to correct. After an addition both reload first
 * and then make the new record current, since it can be found only among freshly loaded rows.
 */
#include "reports/branch/ui/brand_book_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/rowbook/row_book.h"
#include "reports/branch/brand_books.h"
#include "reports/branch/brand_map.h"

namespace pelt::reports::branch::ui {

using framework::GridColumnDecl;

namespace {

// Accepts from zero to four digits, so an empty box passes and has to be judged when the row is
// added. The parent owns the validator; callers pass the box itself.
QValidator* fourDigits(QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), parent);
}

// A string_view need not end in a zero byte, so the length is passed explicitly.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Derives the formula pages from brandPages(), the same list that the report window builds its
// pages from, so a column added there appears in both. Number and name are repeated at the head of
// each page.
std::vector<framework::rowbook::ColumnPageDecl> bookPages() {
    std::vector<framework::rowbook::ColumnPageDecl> pages;
    for (const auto& page : brandPages()) {
        framework::rowbook::ColumnPageDecl decl{
            .caption = qt(page.caption),
            .columns = {{.field = "nstr", .caption = "№ п/п", .width = 50},
                        {.field = "cname", .caption = QStringLiteral("Найменування"), .width = 220}}};
        // A formula is stored under the report column's field name with "f" in front: the formula
        // for d_f_ostt is in fd_f_ostt. The heading is the book's own, not the report's caption.
        for (const auto& column : page.columns)
            decl.columns.push_back(
                {.field = "f" + std::string(column.field), .caption = qt(column.bookHeader), .width = 110});
        pages.push_back(std::move(decl));
    }
    return pages;
}

}  // namespace

CoalBrandWindow::CoalBrandWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : BookWindowBase(std::move(branch), "vid_marka_spr", parent),
      number_(new QLineEdit(this)),
      code_(new QLineEdit(this)),
      name_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("vid_marka_spr"));
    setWindowTitle(QStringLiteral("Довідник марок вугілля"));
    number_->setValidator(fourDigits(number_));
    code_->setMaxLength(254);
    name_->setMaxLength(254);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Код"), this), 0, 0);
    boxes->addWidget(number_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Марка"), this), 1, 0);
    boxes->addWidget(code_, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Найменування"), this), 2, 0);
    boxes->addWidget(name_, 2, 1);
    layout->addLayout(boxes);
    // The callback asks coalBrandRows for the rows at each reload, so which records appear and in
    // what order is decided there.
    placeGrid(
        layout,
        {{.field = "nstr", .caption = QStringLiteral("№"), .width = 50},
         {.field = "kod", .caption = QStringLiteral("Код"), .width = 70},
         {.field = "cname", .caption = QStringLiteral("Найменування"), .width = 320}},
        [this] { return coalBrandRows(table_); }, "Додати", "");
    // The button is looked up by object name, which works only after placeGrid has run, as this
    // constructor creates no such button itself. If none is found, the icon is simply not set.
    if (auto* remove = findChild<QPushButton*>("delete"))
        remove->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
}

void CoalBrandWindow::addRow() {
    const auto added = addCoalBrand(table_, framework::utf8(number_->text()), framework::utf8(code_->text()),
                                    framework::utf8(name_->text()));
    // Without a record number nothing was added. The focus goes to the number if that is the box
    // named, otherwise to the code; the name is never chosen here.
    if (!added.recno) {
        (added.focus == BrandBox::Number ? number_ : code_)->setFocus();
        return;
    }
    model().reload();
    // Translates the record number into a grid row. This has to follow the reload, because before
    // it the model does not hold the new record.
    const int row = model().rowOf(*added.recno);
    grid().setCurrentIndex(model().index(row, 0));
    number_->setFocus();
}

// The window keeps its own share of the database pointer, and table_ is opened through the member
// because the parameter has already been moved from. branch_ is declared before table_, so it is
// initialised first; that order must stay.
BrandBookWindow::BrandBookWindow(std::shared_ptr<db::Container> branch, std::function<void()> legend,
                                 QWidget* parent)
    : vqform(parent),
      branch_(std::move(branch)),
      table_(db::Table::stored(*branch_, "marka_spr")),
      number_(new QLineEdit(this)),
      name_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("marka_spr"));
    setWindowTitle(QStringLiteral("Марка продукції"));
    number_->setValidator(fourDigits(number_));
    name_->setMaxLength(254);
    auto* add = new QPushButton(QStringLiteral("Додати"), this);
    add->setObjectName("add");
    auto* remove = new QPushButton(this);
    remove->setObjectName("delete");
    remove->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    legend_ = new QPushButton(QStringLiteral("Позначення для минулих років"), this);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(new QLabel(QStringLiteral("№ п/п"), this));
    boxes->addWidget(number_);
    boxes->addWidget(new QLabel(QStringLiteral("Найменування"), this));
    boxes->addWidget(name_, 1);
    boxes->addWidget(add);
    boxes->addStretch();
    boxes->addWidget(remove);
    layout->addLayout(boxes);
    // The pages read their rows through the callback and work on the window's own table_, so an
    // addition or a mark shows up after pages_->reload().
    pages_ = new framework::rowbook::ColumnPages(
        table_, bookPages(), [this] { return brandRows(table_); }, 2, this);
    layout->addWidget(pages_, 1);
    auto* bottom = new QHBoxLayout;
    auto* hints = new QVBoxLayout;
    hints->addWidget(new QLabel(QStringLiteral("Заповнення формул: формат формули:"), this));
    hints->addWidget(new QLabel(
        QStringLiteral(
            "(літера для колонки)НОМЕР СТРОКИ +(-, *, \\)..., наприклад a1*c10-iif(k2==0,0,d7/k2)"),
        this));
    bottom->addLayout(hints, 1);
    bottom->addWidget(legend_);
    layout->addLayout(bottom);
    connect(add, &QPushButton::clicked, this, &BrandBookWindow::addRow);
    connect(remove, &QPushButton::clicked, this, &BrandBookWindow::toggleCurrentMark);
    // The callback is moved into the connection, which keeps it as long as the button is
    // connected. An empty one is allowed and makes the button do nothing.
    connect(legend_, &QPushButton::clicked, this, [legend = std::move(legend)] {
        if (legend) legend();
    });
}

// Success and refusal both end at the focus line: it picks the name when the result says Name and
// the number otherwise. The reload comes before the selection so that the new record is there to
// be selected.
void BrandBookWindow::addRow() {
    const auto added = addBrandRow(table_, framework::utf8(number_->text()), framework::utf8(name_->text()));
    if (added.recno) {
        pages_->reload();
        pages_->setCurrentRecno(*added.recno);
    }
    (added.focus == BrandBox::Name ? name_ : number_)->setFocus();
}

// The current record is read before the reload. Clicking the button may have taken the focus, so
// it is given back to the grid of the visible page and the user can go on by keyboard.
void BrandBookWindow::toggleCurrentMark() {
    framework::rowbook::toggleBookMark(table_, pages_->currentRecno());
    pages_->reload();
    pages_->grid(pages_->currentIndex()).setFocus();
}

}  // namespace pelt::reports::branch::ui
