/*
 * Shows the two pension books, the types and the report rows, as windows with entry boxes above an
 * editable grid. Each window opens its tables from the shared report container and gives its grid
 * model a function that fetches the rows afresh. Adding a row or switching a deletion mark changes
 * the table first and then reloads the model, so the grid shows what is stored. The row window
 * also reads the type book, for its chooser and its type column.
 */
#include "reports/payroll/pension/ui/pen_book_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/book_grid.h"
#include "reports/payroll/pension/pen_books.h"
#include "schema/report_schema.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::pension::ui {
namespace {

using framework::GridColumnDecl;

// Runs in the windows' initialiser lists, so a table missing from the schema throws before any
// part of the window is built.
db::Table bookTable(db::Container& reports, const char* name) {
    const db::TableDecl* decl = schema::reportSchema().find(name);
    if (decl == nullptr) throw db::DbError(std::string("Таблицю ") + name + " не оголошено");
    return db::Table(reports, *decl);
}

}  // namespace

// The table is opened through `reports_`, since the parameter has been moved from by then;
// `reports_` therefore has to be declared ahead of `table_`.
PenTypeWindow::PenTypeWindow(std::shared_ptr<db::Container> reports, QWidget* parent)
    : vqform(parent), reports_(std::move(reports)), table_(bookTable(*reports_, "pen_tp")) {
    setObjectName(QStringLiteral("pen_type"));
    setWindowTitle(QStringLiteral("Справочник - Типы формы"));
    // Marked records are fetched too: they must remain visible for the same button to clear their
    // mark again.
    model_ = new framework::RowGridModel(
        table_,
        {{.field = "cname", .caption = QStringLiteral("Наименование"), .width = 240},
         {.field = "id", .caption = QStringLiteral("№"), .width = 40},
         {.field = "ccomment", .caption = QStringLiteral("Комментарий"), .width = 240}},
        [this] { return table_.fetch({.withDeleted = true}); }, this);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    txtName = new QLineEdit(this);
    txtNumber = new QLineEdit(this);
    // One character at most, in line with addType, which accepts a single digit.
    txtNumber->setMaxLength(1);
    txtComment = new QLineEdit(this);
    txtComment->setMaxLength(254);
    boxes->addWidget(new QLabel(QStringLiteral("Наименование группы:"), this), 0, 0);
    boxes->addWidget(txtName, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("№"), this), 1, 0);
    boxes->addWidget(txtNumber, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Комментарий"), this), 2, 0);
    boxes->addWidget(txtComment, 2, 1);
    layout->addLayout(boxes);
    grid_ = framework::rowbook::bookGrid(
        this, layout, model_, [this] { addRow(); }, [this] { toggleCurrentMark(); });
    model_->reload();
}

void PenTypeWindow::addRow() {
    const auto refused = addType(table_, txtName->text().toStdString(), txtNumber->text().toStdString(),
                                 txtComment->text().toStdString());
    // One message per refusal, name before number. When both are missing, the focus ends in the
    // number box, as the last one set. The typed texts stay in the boxes, and the grid is reloaded
    // only if a type was added.
    for (TypeRefusal r : refused) {
        const bool name = r == TypeRefusal::NoName;
        shell::messages().show(shell::MessageIcon::Information, "Ввод данных",
                               name ? kNoTypeName : kNoTypeNumber);
        (name ? txtName : txtNumber)->setFocus();
    }
    if (refused.empty()) model_->reload();
}

// The current row is taken from the grid before the reload, which replaces the rows the model
// holds. The focus then goes back from the button to the grid.
void PenTypeWindow::toggleCurrentMark() {
    framework::rowbook::toggleBookMark(table_, framework::rowbook::currentOf(*grid_, *model_));
    model_->reload();
    grid_->setFocus();
}

PenSprWindow::PenSprWindow(std::shared_ptr<db::Container> reports, QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      table_(bookTable(*reports_, "pen_spr")),
      types_(bookTable(*reports_, "pen_tp")) {
    setObjectName(QStringLiteral("pen_spr"));
    setWindowTitle(QStringLiteral("Справочник"));
    // Looks the type up in the book at each call, so a renamed type shows its new name when the
    // cell is next asked for. With two types of the same id the first one listed is shown, and a
    // row whose type is not in the book gets an empty text.
    const auto typeName = [this](const db::Record& r) {
        for (const TypeChoice& t : typeChoices(types_))
            if (t.id == r["pen_tp"].decimal().rounded(0).mantissa()) return t.name;
        return std::string();
    };
    // The type column has no field of its own: its text comes from typeName, and it is not
    // editable because there is nothing to store an edit in.
    model_ = new framework::RowGridModel(
        table_,
        {{.field = {}, .caption = QStringLiteral("Тип"), .width = 160, .editable = false, .text = typeName},
         {.field = "cnum", .caption = QStringLiteral("Код рядка"), .width = 70},
         {.field = "cname", .caption = QStringLiteral("Наименование"), .width = 300, .editable = false},
         {.field = "formula", .caption = QStringLiteral("Формула"), .width = 160},
         {.field = "formula1", .caption = QStringLiteral("Перечесление"), .width = 160},
         {.field = "nstr", .caption = QStringLiteral("Сортировка"), .width = 70},
         {.field = "lerr", .caption = QStringLiteral("Зміст помилки"), .width = 70}},
        [this] { return table_.fetch(framework::rowbook::bookListing()); }, this);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    cmbType = new QComboBox(this);
    // Each item carries the type's id as its data, which addRow stores in the row; the name is for
    // display. The list is read once, when the window is built.
    for (const TypeChoice& t : typeChoices(types_))
        cmbType->addItem(QString::fromStdString(t.name), QVariant::fromValue<qlonglong>(t.id));
    txtNumber = new QLineEdit(this);
    chkError = new QCheckBox(QStringLiteral("Зміст помилки"), this);
    txtName = new QPlainTextEdit(this);
    boxes->addWidget(new QLabel(QStringLiteral("Выберете тип:"), this), 0, 0);
    boxes->addWidget(cmbType, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Номер строки:"), this), 1, 0);
    boxes->addWidget(txtNumber, 1, 1);
    boxes->addWidget(chkError, 2, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Наименование группы:"), this), 3, 0);
    boxes->addWidget(txtName, 3, 1);
    auto* help = new QPushButton(QStringLiteral("?"), this);
    // `this` as the context ends the connection together with the window.
    connect(help, &QPushButton::clicked, this, [] {
        shell::messages().show(shell::MessageIcon::Information, "Помощь по заполненияю справочника",
                               "Описания заполнения справочника");
    });
    boxes->addWidget(help, 0, 2);
    layout->addLayout(boxes);
    grid_ = framework::rowbook::bookGrid(
        this, layout, model_, [this] { addRow(); }, [this] { toggleCurrentMark(); });
    model_->reload();
}

// Nothing is refused here, so the reload is unconditional. The name is cut to its first 600
// characters before storing, counted in QString units and not in UTF-8 bytes. With no type
// selected currentData() is empty and the row gets type 0.
void PenSprWindow::addRow() {
    addBookRow(table_, txtNumber->text().toStdString(), chkError->isChecked(),
               txtName->toPlainText().left(600).toStdString(), cmbType->currentData().toLongLong());
    model_->reload();
    // The focus returns to the type chooser, the first box, ready for the next row.
    cmbType->setFocus();
}

// Works as in the type window: mark the current row or clear its mark, reload, and give the focus
// back to the grid.
void PenSprWindow::toggleCurrentMark() {
    framework::rowbook::toggleBookMark(table_, framework::rowbook::currentOf(*grid_, *model_));
    model_->reload();
    grid_->setFocus();
}

}  // namespace pelt::reports::payroll::pension::ui
