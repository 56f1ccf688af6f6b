#include "reports/balance/ui/book_windows.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/report/cells.h"
#include "framework/rowbook/row_book.h"
#include "platform/text/trim.h"
#include "reports/balance/balance_book_edit.h"
#include "reports/balance/balance_books.h"
#include "schema/report_schema.h"

namespace pelt::reports::balance::ui {

namespace {

const db::TableDecl& declOf(std::string_view name) { return *schema::reportSchema().find(name); }

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int kindOf(const db::Record& group) { return static_cast<int>(framework::report::wholeOf(group["a_p"])); }

// The grid of a book with the buttons "Добавить" and "Удалить" under the entry boxes.
QTableView* bookGrid(QWidget* owner, QVBoxLayout* layout, framework::RowGridModel* model,
                     const std::function<void()>& add, const std::function<void()>& toggle) {
    auto* buttons = new QHBoxLayout;
    auto* addButton = new QPushButton(QStringLiteral("Добавить"), owner);
    auto* deleteButton = new QPushButton(QStringLiteral("Удалить"), owner);
    deleteButton->setToolTip(QStringLiteral("Удалить"));
    QObject::connect(addButton, &QPushButton::clicked, owner, add);
    QObject::connect(deleteButton, &QPushButton::clicked, owner, toggle);
    buttons->addWidget(addButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* grid = new QTableView(owner);
    grid->setModel(model);
    for (int c = 0; c < model->columnCount(); ++c) grid->setColumnWidth(c, model->column(c).width);
    layout->addWidget(grid, 1);
    return grid;
}

std::optional<std::int64_t> currentOf(const QTableView& grid, const framework::RowGridModel& model) {
    return model.recnoAt(grid.currentIndex().row());
}

}  // namespace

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
    for (int k = 0; k <= 4; ++k) kind_->addItem(qt(kindCaption(k)), k);
    name_ = new QLineEdit(this);
    boxes->addWidget(new QLabel(QStringLiteral("Актив или пассив:"), this), 0, 0);
    boxes->addWidget(kind_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Наименование группы:"), this), 1, 0);
    boxes->addWidget(name_, 1, 1);
    layout->addLayout(boxes);
    grid_ = bookGrid(
        this, layout, model_, [this] { addGroup(); }, [this] { toggleCurrentMark(); });
    model_->reload();
}

void GroupBookWindow::addGroup() {
    if (!balance::addGroup(table_, kind_->currentData().toInt(), name_->text().toStdString())) {
        name_->setFocus();
        return;
    }
    model_->reload();
    kind_->setFocus();
}

void GroupBookWindow::toggleCurrentMark() {
    framework::rowbook::toggleBookMark(table_, currentOf(*grid_, *model_));
    model_->reload();
    grid_->setFocus();
}

BalanceBookWindow::BalanceBookWindow(std::shared_ptr<db::Container> reports, std::int64_t kind,
                                     QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      kind_(kind),
      table_(*reports_, declOf("bal_spr")),
      groups_(*reports_, declOf("bal_type")) {
    if (reports_->hasTable("adi_tp")) types_.emplace(db::Table::stored(*reports_, "adi_tp"));
    setWindowTitle(qt(kBooksCaption));
    const auto groupText = [this](const db::Record& r) {
        for (const db::Record& g :
             groups_.fetch({.where = "pkey = :pkey", .params = {{"pkey", r["p_bal_type"]}}}))
            return kindCaption(kindOf(g)) + " | " + std::string(text::trimBlanks(g["ctype"].text()));
        return std::string();
    };
    const auto typeText = [this](const db::Record& r) {
        if (!types_) return std::string();
        for (const db::Record& t : types_->fetch())
            if (framework::report::wholeOf(t["uid"]) == framework::report::wholeOf(r["p_adi_tp"]))
                return std::string(text::trimBlanks(t["cname"].text()));
        return std::string();
    };
    model_ = new framework::RowGridModel(
        table_,
        {{.field = {}, .caption = QStringLiteral("Тип"), .width = 200, .editable = false, .text = groupText},
         {.field = "nstr", .caption = QStringLiteral("Код рядка"), .width = 70},
         {.field = "cname", .caption = QStringLiteral("Наименование"), .width = 300},
         {.field = {},
          .caption = QStringLiteral("Группа"),
          .width = 60,
          .editable = false,
          .text = [](const db::Record& r) { return std::string(r["is_group"].logical() ? "Да" : "Нет"); }},
         {.field = {}, .caption = QStringLiteral("Тип"), .width = 160, .editable = false, .text = typeText},
         {.field = "lbold", .caption = QStringLiteral("Жирным"), .width = 60},
         {.field = "formula", .caption = QStringLiteral("Формула"), .width = 240}},
        [this] {
            db::Query query = framework::rowbook::bookListing();
            query.where = "p_adi_tp = :kind";
            query.params = {{"kind", kind_}};
            return table_.fetch(query);
        },
        this);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    group_ = new QComboBox(this);
    for (const auto& [shown, key] : groupChoices(groups_)) group_->addItem(qt(shown), qt(key));
    number_ = new QLineEdit(this);
    number_->setMaxLength(framework::rowbook::kNumberWidth);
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
    grid_ = bookGrid(
        this, layout, model_, [this] { addRow(); }, [this] { toggleCurrentMark(); });
    model_->reload();
}

void BalanceBookWindow::addRow() {
    if (!addBalanceRow(table_, group_->currentData().toString().toStdString(), number_->text().toStdString(),
                       name_->text().toStdString(), isGroup_->isChecked(), kind_)) {
        number_->setFocus();
        return;
    }
    model_->reload();
    group_->setFocus();
}

void BalanceBookWindow::toggleCurrentMark() {
    framework::rowbook::toggleBookMark(table_, currentOf(*grid_, *model_));
    model_->reload();
    grid_->setFocus();
}

}  // namespace pelt::reports::balance::ui
