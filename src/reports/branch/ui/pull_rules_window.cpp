/*
 * Edits three linked lists, the rules, the forms and the columns of the current form, and composes
 * new rules in text boxes. Changes go through editor_, and the commands that add, replace or
 * delete then reread the lists concerned. Each grid row carries its record number in hidden item
 * data, which ties a cell or the current row back to its record. Choosing a form refills the
 * columns, and filling_ separates cells written by the program from cells typed by the user.
 */
#include "reports/branch/ui/pull_rules_window.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

#include "framework/base/ui/qt_text.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch::ui {

namespace {

QTableWidget* list(QWidget* parent, const QStringList& headers) {
    auto* grid = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->hide();
    // a double click copies a rule; typing or a click on the current cell edits it
    grid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// Rows of records: one column a field (its name kept in its cells), the record number kept in the first.
void fill(QTableWidget* grid, const std::vector<db::Record>& rows,
          std::initializer_list<const char*> fields) {
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        int c = 0;
        for (const char* field : fields) {
            auto* item = new QTableWidgetItem(
                QString::fromStdString(std::string(rows[static_cast<std::size_t>(r)][field].text())));
            // The field name travels with the cell, so cellEdited can store a change without
            // knowing the column order. It is set before the item joins the grid, when it does not
            // yet emit itemChanged.
            item->setData(Qt::UserRole + 2, QString::fromUtf8(field));
            grid->setItem(r, c++, item);
        }
        // The row's identity sits on its first cell: the record number under UserRole and pkey
        // under UserRole + 1. This must follow the inner loop, which creates that cell. recnoAt
        // and cellEdited read the number; only currentFormKey reads the key.
        grid->item(r, 0)->setData(Qt::UserRole,
                                  QVariant::fromValue<qlonglong>(rows[static_cast<std::size_t>(r)].recno()));
        grid->item(r, 0)->setData(
            Qt::UserRole + 1,
            QString::fromStdString(std::string(rows[static_cast<std::size_t>(r)]["pkey"].text())));
    }
}

// Text of the current row's cell, or an empty string when no row is current or the cell has no
// item.
QString text(const QTableWidget* grid, int column) {
    const int row = grid->currentRow();
    const QTableWidgetItem* item = row < 0 ? nullptr : grid->item(row, column);
    return item ? item->text() : QString();
}

const char* kTake = "Взять из записей с указателем справочника форм,справочника граф и поля № рядка";

}  // namespace

PullRulesWindow::PullRulesWindow(std::shared_ptr<db::Container> branch,
                                 std::function<void(const print::PrintJob&)> preview, QWidget* parent)
    : vqform(parent), branch_(std::move(branch)), editor_(*branch_), preview_(std::move(preview)) {
    setObjectName(QStringLiteral("check_for_otr"));
    setWindowTitle(QStringLiteral("Настройка рекомендаций"));
    const auto button = [this](const char* caption) {
        return new QPushButton(QString::fromUtf8(caption), this);
    };
    c_.rules = list(this, {QStringLiteral("Левая часть формулы"), QStringLiteral("Правая часть формулы"),
                           QStringLiteral("Увязка в текстовом формате")});
    c_.forms = list(this, {QStringLiteral("Название формы для программиста"),
                           QStringLiteral("Название формы для бухгалтера")});
    c_.columns = list(this, {QStringLiteral("Название графы для программиста"),
                             QStringLiteral("№ графы для для бухгалтера")});
    c_.left = new QPlainTextEdit(this);
    c_.right = new QPlainTextEdit(this);
    // The loop goes over the addresses of the members, since it sets the pointers themselves;
    // clearAll can loop over plain pointers because the boxes exist by then.
    for (QLineEdit** box : {&c_.text, &c_.row, &c_.formName, &c_.formDesc, &c_.colName, &c_.colDesc})
        *box = new QLineEdit(this);
    c_.takeLeft = button(kTake);
    c_.takeRight = button(kTake);
    c_.plus = button("+");
    c_.minus = button("-");
    c_.generate = button("Сгенерировать из формулы увязку в текстовом формате");
    c_.insert = button("Вставить увязку в базу");
    c_.replace = button("Заменить выбранную увязку в базе");
    c_.deleteRule = button("Удалить увязку");
    c_.addForm = button("Добавить форму");
    c_.deleteForm = button("Удалить форму");
    c_.addColumn = button("Добавить графу");
    c_.deleteColumn = button("Удалить графу");
    c_.clearAll = button("Очистить все поля в экране генерации");
    c_.print = new QPushButton(this);
    c_.print->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    c_.print->setToolTip(QStringLiteral("Друк"));
    c_.close = button("Вернуться в программу");

    auto* layout = new QGridLayout(this);
    const auto label = [this](const char* caption) { return new QLabel(QString::fromUtf8(caption), this); };
    layout->addWidget(label("Прсмотр и редактирование базы увязок"), 0, 0, 1, 4);
    layout->addWidget(c_.rules, 1, 0, 1, 4);
    layout->addWidget(c_.print, 2, 2);
    layout->addWidget(c_.deleteRule, 2, 3);
    layout->addWidget(label("Генерация новой увязки с использованием справочников"), 3, 0, 1, 4);
    layout->addWidget(label("Справочник форм"), 4, 0);
    layout->addWidget(label("Справочник граф"), 4, 2);
    layout->addWidget(c_.forms, 5, 0, 1, 2);
    layout->addWidget(c_.columns, 5, 2, 1, 2);
    layout->addWidget(c_.formName, 6, 0);
    layout->addWidget(c_.formDesc, 6, 1);
    layout->addWidget(c_.colName, 6, 2);
    layout->addWidget(c_.colDesc, 6, 3);
    layout->addWidget(c_.addForm, 7, 0);
    layout->addWidget(c_.deleteForm, 7, 1);
    layout->addWidget(c_.addColumn, 7, 2);
    layout->addWidget(c_.deleteColumn, 7, 3);
    layout->addWidget(label("№ рядка"), 8, 0);
    layout->addWidget(c_.row, 8, 1);
    layout->addWidget(label("Увязка в виде формулы"), 9, 0, 1, 4);
    layout->addWidget(label("Левая часть формулы"), 10, 0, 1, 2);
    layout->addWidget(label("Правая часть формулы"), 10, 2, 1, 2);
    layout->addWidget(c_.left, 11, 0, 1, 2);
    layout->addWidget(c_.right, 11, 2, 1, 2);
    layout->addWidget(c_.takeLeft, 12, 0, 1, 2);
    layout->addWidget(c_.takeRight, 12, 2);
    layout->addWidget(c_.plus, 13, 2);
    layout->addWidget(c_.minus, 13, 3);
    layout->addWidget(label("Увязка в текстовом формате"), 14, 0);
    layout->addWidget(c_.text, 14, 1, 1, 3);
    layout->addWidget(c_.generate, 15, 0, 1, 2);
    layout->addWidget(c_.insert, 15, 2);
    layout->addWidget(c_.replace, 15, 3);
    layout->addWidget(c_.clearAll, 16, 0, 1, 2);
    layout->addWidget(c_.close, 16, 3);

    // Connected before the first refresh, so making the first form current already brings up its
    // columns.
    connect(c_.forms, &QTableWidget::currentCellChanged, this, [this] { showColumns(); });
    connect(c_.rules, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { copyRule(row); });
    // The left side holds a single reference, so each click replaces it, whereas the right side is
    // built up click by click: a reference, a sign, the next reference.
    connect(c_.takeLeft, &QPushButton::clicked, this,
            [this] { c_.left->setPlainText(QString::fromStdString(reference())); });
    const auto appendRight = [this](const std::string& text) {
        c_.right->setPlainText(
            QString::fromStdString(appendToRight(framework::utf8(c_.right->toPlainText()), text)));
    };
    // The handlers hold copies of appendRight because the local lambda ends with the constructor
    // while the connections live on.
    connect(c_.takeRight, &QPushButton::clicked, this, [this, appendRight] { appendRight(reference()); });
    connect(c_.plus, &QPushButton::clicked, this, [appendRight] { appendRight("+"); });
    connect(c_.minus, &QPushButton::clicked, this, [appendRight] { appendRight("-"); });
    // Only the text box is filled here; the rule reaches the database through insert or replace.
    connect(c_.generate, &QPushButton::clicked, this, [this] {
        c_.text->setText(QString::fromStdString(editor_.describe(framework::utf8(c_.left->toPlainText()),
                                                                 framework::utf8(c_.right->toPlainText()))));
    });
    // The text box is stored as it stands and is not generated anew, so formulas changed after
    // generating need another click on generate to match it.
    connect(c_.insert, &QPushButton::clicked, this, [this] {
        editor_.insertRule(framework::utf8(c_.left->toPlainText()), framework::utf8(c_.right->toPlainText()),
                           framework::utf8(c_.text->text()));
        clearRuleBoxes();
    });
    // The target is the rule current in the list at the time of the click, not the one last copied
    // into the boxes. A double click on rule A followed by a single click on rule B makes this
    // replace B with the text taken from A.
    connect(c_.replace, &QPushButton::clicked, this, [this] {
        editor_.replaceRule(recnoAt(c_.rules), framework::utf8(c_.left->toPlainText()),
                            framework::utf8(c_.right->toPlainText()), framework::utf8(c_.text->text()));
        clearRuleBoxes();
    });
    connect(c_.deleteRule, &QPushButton::clicked, this, [this] {
        // Record number 0 means no current rule; it is tested first, so the question is not asked
        // when there is nothing to delete.
        if (recnoAt(c_.rules) == 0 || !shell::messages().ask("Удаление записи", "Удалить запись?")) return;
        editor_.deleteRule(recnoAt(c_.rules));
        refresh();
    });
    connect(c_.addForm, &QPushButton::clicked, this, [this] {
        editor_.addForm(framework::utf8(c_.formName->text()), framework::utf8(c_.formDesc->text()));
        refresh();
    });
    // Unlike a rule, a form is deleted without a question. The full refresh follows because
    // another form, or none, may now be current and the columns must match it.
    connect(c_.deleteForm, &QPushButton::clicked, this, [this] {
        if (recnoAt(c_.forms) == 0) return;
        editor_.deleteForm(recnoAt(c_.forms));
        refresh();
    });
    connect(c_.addColumn, &QPushButton::clicked, this, [this] {
        const auto key = currentFormKey();
        // The key is tested first, so it is dereferenced only when a form is current. A refusal by
        // addColumn leads to the same message as a missing form.
        if (!key || !editor_.addColumn(*key, framework::utf8(c_.colName->text()),
                                       framework::utf8(c_.colDesc->text()))) {
            shell::messages().show(shell::MessageIcon::Exclamation, "Внимание",
                                   "Добавьте сначала форму в первый справочник");
            return;
        }
        showColumns();
    });
    connect(c_.deleteColumn, &QPushButton::clicked, this, [this] {
        if (recnoAt(c_.columns) == 0) return;
        editor_.deleteColumn(recnoAt(c_.columns));
        showColumns();
    });
    // Clears the row, form and column boxes too, which clearRuleBoxes leaves alone; the lists and
    // the database are untouched.
    connect(c_.clearAll, &QPushButton::clicked, this, [this] {
        c_.left->clear();
        c_.right->clear();
        for (QLineEdit* box : {c_.text, c_.row, c_.formName, c_.formDesc, c_.colName, c_.colDesc})
            box->clear();
    });
    connect(c_.print, &QPushButton::clicked, this, [this] {
        // The preview callback is empty by default, and calling an empty std::function throws, so
        // without one the button does nothing.
        if (preview_) preview_(editor_.rulesJob());
    });
    // One slot serves the three grids and works out from the item which of them was edited.
    for (QTableWidget* grid : {c_.rules, c_.forms, c_.columns})
        connect(grid, &QTableWidget::itemChanged, this, &PullRulesWindow::cellEdited);
    connect(c_.close, &QPushButton::clicked, this, &QWidget::close);
    // Runs last because it needs the widgets and the connections above.
    refresh();
}

PullRulesWindow::~PullRulesWindow() = default;

// Rereads the rules and forms, then the columns. A form already current stays current by its row
// position, not by its record; the first is chosen only when none is. The closing showColumns is
// needed because setCurrentCell does not run when a current row exists, so no signal would refill
// the columns.
void PullRulesWindow::refresh() {
    filling_ = true;
    fill(c_.rules, editor_.rules(), {"expr1", "expr2", "desc"});
    fill(c_.forms, editor_.forms(), {"cname", "desc"});
    filling_ = false;
    if (c_.forms->rowCount() > 0 && c_.forms->currentRow() < 0) c_.forms->setCurrentCell(0, 0);
    showColumns();
}

void PullRulesWindow::cellEdited(QTableWidgetItem* item) {
    // setItem and setData emit itemChanged just as typing does; while the flag is set the change
    // comes from fill and is not stored.
    if (filling_) return;
    QTableWidget* grid = item->tableWidget();
    const RuleList list = grid == c_.rules   ? RuleList::Rules
                          : grid == c_.forms ? RuleList::Forms
                                             : RuleList::Columns;
    // The record number comes from the row's first cell and the field name from the changed cell.
    // Typing in the second cell of a form whose first cell holds record 12 thus edits the field
    // desc of record 12 in the Forms list.
    const auto recno = grid->item(item->row(), 0)->data(Qt::UserRole).toLongLong();
    editor_.edit(list, recno, framework::utf8(item->data(Qt::UserRole + 2).toString()),
                 framework::utf8(item->text()));
}

// No current form gives nullopt, which differs from a form whose key is an empty string.
std::optional<std::string> PullRulesWindow::currentFormKey() const {
    const int row = c_.forms->currentRow();
    if (row < 0) return std::nullopt;
    return framework::utf8(c_.forms->item(row, 0)->data(Qt::UserRole + 1).toString());
}

// Without a current form the list is emptied, so columns of an earlier form do not linger.
// Otherwise the first column is made current, which gives reference() a column to use straight
// away.
void PullRulesWindow::showColumns() {
    const auto key = currentFormKey();
    filling_ = true;
    fill(c_.columns, key ? editor_.columnsOf(*key) : std::vector<db::Record>{}, {"col", "desc"});
    filling_ = false;
    if (c_.columns->rowCount() > 0) c_.columns->setCurrentCell(0, 0);
}

// Combines the first cells of the current form and column with the row box. These cells hold cname
// and col, the names used in formulas, not the descriptions beside them. A list with no current
// row contributes an empty string.
std::string PullRulesWindow::reference() const {
    return ruleReference(framework::utf8(text(c_.forms, 0)), framework::utf8(text(c_.columns, 0)),
                         framework::utf8(c_.row->text()));
}

// Gives 0 when no row is current, which the delete handlers take to mean that there is nothing to
// do.
std::int64_t PullRulesWindow::recnoAt(const QTableWidget* grid) const {
    const int row = grid->currentRow();
    const QTableWidgetItem* item = row < 0 ? nullptr : grid->item(row, 0);
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

// Cells 0, 1 and 2 follow the field order expr1, expr2, desc that refresh passes to fill; a change
// of order there must be made here too.
void PullRulesWindow::copyRule(int row) {
    c_.left->setPlainText(c_.rules->item(row, 0)->text());
    c_.right->setPlainText(c_.rules->item(row, 1)->text());
    c_.text->setText(c_.rules->item(row, 2)->text());
}

// Shared ending of insert and replace: empties the three boxes of the finished rule and rereads
// the lists. The row number stays, so the next rule can be composed from it.
void PullRulesWindow::clearRuleBoxes() {
    c_.left->clear();
    c_.right->clear();
    c_.text->clear();
    refresh();
}

}  // namespace pelt::reports::branch::ui
