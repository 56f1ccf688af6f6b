/*
 * Shows the book of rows for part five next to the list of types a new row can be given. Two
 * tables of one container feed the window: the types fill the combo box and the name cache, and
 * the book's rows fill the grid, whose first column is looked up in that cache. Adding a row or
 * toggling a mark changes the table first and then goes through reload(), which brings cache,
 * combo box and grid up to date together.
 */
#include "reports/self_supporting/ui/part_five_book_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/report/cells.h"
#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/book_grid.h"

namespace pelt::reports::self_supporting::ui {

PartFiveBookWindow::PartFiveBookWindow(std::shared_ptr<db::Container> reports, QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      book_(db::Table::stored(*reports_, "g5_spr")),
      types_(db::Table::stored(*reports_, "g5_tp")) {
    setObjectName("g5_spr");
    setWindowTitle(QStringLiteral("Справочник пятой части отчета 5"));
    // The type column has no field of its own: the row's tp is read as a whole number and turned
    // into a name through typeNames_. The cache is reached through `this`, so the names of the
    // latest reload() are used.
    const auto typeText = [this](const db::Record& row) {
        return partFiveTypeName(typeNames_, framework::report::wholeOf(row["tp"]));
    };
    model_ = new framework::RowGridModel(
        book_,
        {{.field = {}, .caption = QStringLiteral("Тип"), .width = 200, .editable = false, .text = typeText},
         {.field = "nstr", .caption = QStringLiteral("Код рядка"), .width = 70},
         {.field = "cname", .caption = QStringLiteral("Наименование"), .width = 300}},
        [this] { return book_.fetch({.withDeleted = true}); }, this);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    cboType_ = new QComboBox(this);
    cboType_->setObjectName("cboType");
    txtName_ = new QLineEdit(this);
    txtName_->setObjectName("txtName");
    txtNstr_ = new QLineEdit(this);
    txtNstr_->setObjectName("txtNstr");
    txtNstr_->setMaxLength(framework::rowbook::kNumberWidth);
    // The validator limits the characters, not their order: "12" passes, and so does "1-2".
    // Whether the text makes a usable row code is left to addPartFiveBookRow.
    txtNstr_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 +-]*"), txtNstr_));
    boxes->addWidget(new QLabel(QStringLiteral("Выберете тип:"), this), 0, 0);
    boxes->addWidget(cboType_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Наименование группы:"), this), 1, 0);
    boxes->addWidget(txtName_, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Номер строки:"), this), 2, 0);
    boxes->addWidget(txtNstr_, 2, 1, Qt::AlignLeft);
    layout->addLayout(boxes);
    grid_ = framework::rowbook::bookGrid(
        this, layout, model_, [this] { addRow(); }, [this] { toggleCurrentMark(); });
    // Needs the combo box and the model, so it runs after both are made.
    reload();
    if (cboType_->count() > 0) cboType_->setCurrentIndex(0);
}

// The names are read before the grid is reloaded, because its type column depends on them.
// Clearing the combo box loses the choice, so its position is put back if the list is still long
// enough: position 2 returns with three types or more. The position is kept, not the type code.
void PartFiveBookWindow::reload() {
    typeNames_ = partFiveTypes(types_);
    const int chosen = cboType_->currentIndex();
    cboType_->clear();
    for (const PartFiveType& type : typeNames_)
        cboType_->addItem(QString::fromStdString(type.name), QVariant::fromValue<qlonglong>(type.code));
    if (chosen >= 0 && chosen < cboType_->count()) cboType_->setCurrentIndex(chosen);
    model_->reload();
}

// Without a chosen type an empty optional is passed on, not a code of 0. A refused row leaves the
// typed text and the grid as they are and moves the focus to the row code; after a stored one the
// text also stays, ready for the next row.
void PartFiveBookWindow::addRow() {
    const QVariant chosen = cboType_->currentData();
    const auto type = chosen.isValid() ? std::optional<std::int64_t>(chosen.toLongLong()) : std::nullopt;
    if (!addPartFiveBookRow(book_, type, txtNstr_->text().toStdString(), txtName_->text().toStdString())) {
        txtNstr_->setFocus();
        return;
    }
    reload();
    cboType_->setFocus();
}

void PartFiveBookWindow::toggleCurrentMark() {
    framework::rowbook::toggleBookMark(book_, framework::rowbook::currentOf(*grid_, *model_));
    reload();
    grid_->setFocus();
}

}  // namespace pelt::reports::self_supporting::ui
