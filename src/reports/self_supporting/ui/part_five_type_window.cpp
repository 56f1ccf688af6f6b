/*
 * Edits the list of types that the rows of the part five book refer to. One table feeds the grid,
 * and both adding a type and toggling a mark write to that table and then reload the model, so the
 * grid shows what is stored.
 */
#include "reports/self_supporting/ui/part_five_type_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/book_grid.h"
#include "reports/self_supporting/part_five_books.h"

namespace pelt::reports::self_supporting::ui {

PartFiveTypeWindow::PartFiveTypeWindow(std::shared_ptr<db::Container> reports, QWidget* parent)
    : vqform(parent), reports_(std::move(reports)), types_(db::Table::stored(*reports_, "g5_tp")) {
    setObjectName("g5_tp");
    setWindowTitle(QStringLiteral("Типы формы 5 финансы, 5 части"));
    // The fetch runs again at each model reload and includes deleted rows, so a type marked as
    // deleted stays in the grid.
    model_ = new framework::RowGridModel(
        types_,
        {{.field = "cname", .caption = QStringLiteral("Наименование"), .width = 300},
         {.field = "id", .caption = QStringLiteral("код"), .width = 70}},
        [this] { return types_.fetch({.withDeleted = true}); }, this);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    txtBalType_ = new QLineEdit(this);
    txtBalType_->setObjectName("txtBalType");
    txtId_ = new QLineEdit(this);
    txtId_->setObjectName("txtId");
    txtId_->setMaxLength(4);
    // Only digits, spaces and signs can be typed, four characters at most. A text such as "+-1"
    // still gets through, so the reading of the number is left to addPartFiveType.
    txtId_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 +-]*"), txtId_));
    boxes->addWidget(new QLabel(QStringLiteral("Наименование группы:"), this), 0, 0);
    boxes->addWidget(txtBalType_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Код"), this), 1, 0);
    boxes->addWidget(txtId_, 1, 1, Qt::AlignLeft);
    layout->addLayout(boxes);
    grid_ = framework::rowbook::bookGrid(
        this, layout, model_, [this] { addType(); }, [this] { toggleCurrentMark(); });
    model_->reload();
}

// When the type is refused, the grid is not reloaded and the focus goes to the code box with the
// typed text kept.
void PartFiveTypeWindow::addType() {
    if (!addPartFiveType(types_, txtId_->text().toStdString(), txtBalType_->text().toStdString())) {
        txtId_->setFocus();
        return;
    }
    model_->reload();
}

// The row is taken from the grid before the reload; the focus then returns to the grid, so that
// work can go on from the keyboard.
void PartFiveTypeWindow::toggleCurrentMark() {
    framework::rowbook::toggleBookMark(types_, framework::rowbook::currentOf(*grid_, *model_));
    model_->reload();
    grid_->setFocus();
}

}  // namespace pelt::reports::self_supporting::ui
