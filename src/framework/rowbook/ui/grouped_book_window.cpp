/*
 * Joins the entry boxes, the grid and the tables of a grouped book for one report type. The model
 * rereads the table through a query narrowed to that type, and both actions write to the table
 * first and reload the model afterwards. Group and type names are not stored in the book's rows
 * but looked up from their keys when a cell's text is asked for.
 */
#include "framework/rowbook/ui/grouped_book_window.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/book_grid.h"
#include "platform/text/trim.h"

namespace pelt::framework::rowbook {

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The value as an integer, so that keys and kinds compare as numbers whatever scale they are
// stored with.
std::int64_t whole(const db::Value& value) { return value.decimal().rescaled(0).mantissa(); }

// Group rows painted.
class GroupedRowsModel : public RowGridModel {
public:
    using RowGridModel::RowGridModel;
    // Answers only the background of group rows; other roles, and rows that are not groups, go to
    // the base model.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::BackgroundRole)
            if (const db::Record* row = rowAt(index.row()); row != nullptr && (*row)["is_group"].logical())
                return QColor(126, 190, 190);
        return RowGridModel::data(index, role);
    }
};

}  // namespace

// The tables are built from reports_ and decl_, which the class declares before them; members are
// initialised in declaration order, so that order has to stay. The moved-from parameters must not
// be read in the body, which uses the members instead.
GroupedBookWindow::GroupedBookWindow(std::shared_ptr<db::Container> reports, GroupedBookDecl decl,
                                     std::int64_t type, QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      decl_(std::move(decl)),
      type_(type),
      table_(*reports_, decl_.book),
      groups_(*reports_, decl_.groups) {
    // This table is optional: without it types_ stays empty and the report type column shows blank
    // text.
    if (reports_->hasTable("adi_tp")) types_.emplace(db::Table::stored(*reports_, "adi_tp"));
    setWindowTitle(qt(decl_.caption));
    // Gives the same "caption | name" form as the group list, so a row reads like the choice it
    // was added with. A key that finds no group gives an empty text.
    const auto groupText = [this](const db::Record& r) {
        for (const db::Record& g :
             groups_.fetch({.where = "pkey = :pkey", .params = {{"pkey", r["p_bal_type"]}}}))
            return decl_.groupCaption(static_cast<int>(whole(g["a_p"]))) + " | " +
                   std::string(text::trimBlanks(g["ctype"].text()));
        return std::string();
    };
    // Goes through the types until the number matches, and gives an empty text when none does.
    const auto typeText = [this](const db::Record& r) {
        if (!types_) return std::string();
        for (const db::Record& t : types_->fetch())
            if (whole(t["uid"]) == whole(r["p_adi_tp"])) return std::string(text::trimBlanks(t["cname"].text()));
        return std::string();
    };
    // Columns with an empty field name get their text from a function and are closed to editing,
    // as there is no single book field to write back to.
    std::vector<GridColumnDecl> columns = {
        {.field = {}, .caption = QStringLiteral("Тип"), .width = 200, .editable = false, .text = groupText},
        {.field = "nstr", .caption = QStringLiteral("Код рядка"), .width = 70},
        {.field = "cname", .caption = QStringLiteral("Наименование"), .width = 300},
        {.field = {},
         .caption = QStringLiteral("Группа"),
         .width = 60,
         .editable = false,
         .text = [](const db::Record& r) { return std::string(r["is_group"].logical() ? "Да" : "Нет"); }},
        {.field = {}, .caption = QStringLiteral("Тип"), .width = 160, .editable = false, .text = typeText}};
    if (decl_.boldColumn) columns.push_back({.field = "lbold", .caption = QStringLiteral("Жирным"), .width = 60});
    columns.push_back({.field = "formula", .caption = QStringLiteral("Формула"), .width = 240});
    model_ = new GroupedRowsModel(
        table_, std::move(columns),
        [this] {
            // Starts from the shared listing, so marked rows stay in view and can be restored;
            // only the type condition is added.
            db::Query query = bookListing();
            query.where = "p_adi_tp = :type";
            query.params = {{"type", type_}};
            return table_.fetch(query);
        },
        this);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    group_ = new QComboBox(this);
    // The key travels as the item's data, and addRow reads it back from there, so the shown text
    // can change freely.
    for (const auto& [shown, key] : groupChoices(groups_, decl_.groupCaption)) group_->addItem(qt(shown), qt(key));
    number_ = new QLineEdit(this);
    number_->setMaxLength(kNumberWidth);
    // Digits only, so although rowNumberOf understands signs, this box yields nothing below 0 and,
    // with three characters, nothing above 999.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), number_));
    name_ = new QLineEdit(this);
    isGroup_ = new QCheckBox(QStringLiteral("Группа:"), this);
    boxes->addWidget(new QLabel(QStringLiteral("Выберете тип:"), this), 0, 0);
    boxes->addWidget(group_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Номер строки:"), this), 1, 0);
    boxes->addWidget(number_, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Наименование группы:"), this), 2, 0);
    boxes->addWidget(name_, 2, 1);
    boxes->addWidget(isGroup_, 3, 1);
    layout->addLayout(boxes);
    // Called after the boxes are in the layout, which places the buttons and the grid beneath
    // them.
    grid_ = bookGrid(
        this, layout, model_, [this] { addRow(); }, [this] { toggleCurrentMark(); });
    model_->reload();
}

void GroupedBookWindow::addRow() {
    // A refused number leaves the boxes as typed and puts the cursor back in the number box; the
    // grid is not reread because nothing was stored.
    if (!addGroupedRow(table_, group_->currentData().toString().toStdString(), number_->text().toStdString(),
                       name_->text().toStdString(), isGroup_->isChecked(), type_)) {
        number_->setFocus();
        return;
    }
    model_->reload();
    group_->setFocus();
}

void GroupedBookWindow::toggleCurrentMark() {
    // The current row is resolved to its record number while the model still matches the grid;
    // with no current row the toggle does nothing.
    toggleBookMark(table_, currentOf(*grid_, *model_));
    model_->reload();
    grid_->setFocus();
}

}  // namespace pelt::framework::rowbook
