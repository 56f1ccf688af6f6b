/*
 * Lets the user edit check rules in a grid and compose new ones with the help of two books, the
 * forms and their columns. Construction opens the book tables, builds the controls, then fills the
 * grids; after a button changes a table, a refresh reads it again. Moving to another form refills
 * the column grid, and choosing a period swaps the rule table. The composer's fields travel as one
 * RuleFields value to the functions that add or replace a rule. The refreshes work through the
 * grid pointers, so the controls must exist before any of them runs.
 */
#include "framework/rules/ui/rule_editor_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/print/check_prints.h"
#include "framework/rules/check_lists.h"
#include "framework/rules/rule_tables.h"
#include "framework/rules/rule_text.h"
#include "framework/rules/ui/record_grid.h"
#include "framework/rules/ui/rules_print.h"
#include "platform/db/container.h"
#include "platform/text/trim.h"
#include "schema/reference_books.h"
#include "shell/core/messages.h"

namespace pelt::framework::rules {

namespace {

// Returns its argument so that the call fits into the constructor's initializer list: the tables
// are ensured while reports_ is bound, before forms_ and columns_ are opened from it. This relies
// on reports_ being declared ahead of both.
db::Container& withRuleTables(db::Container& reports) {
    ensureRuleTables(reports);
    return reports;
}

// The object name lets the field be found with QObject::findChild.
QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPlainTextEdit* formulaEdit(QWidget* parent, const char* name) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumHeight(60);
    return edit;
}

vqcommandbutton* button(QWidget* parent, const QString& caption, std::function<void()> action,
                        const char* name = nullptr) {
    auto* b = new vqcommandbutton(caption, parent);
    b->setAction(std::move(action));
    if (name) b->setObjectName(name);
    return b;
}

// A labelled field with its clear button.
void addField(QGridLayout& grid, int row, const QString& label, QWidget* field, std::function<void()> clear) {
    // Label and button take the field's parent, so the three share one owner. They fill grid
    // columns 0 to 2, which leaves column 3 of the same row to the composer's extra buttons.
    grid.addWidget(new QLabel(label, field->parentWidget()), row, 0);
    grid.addWidget(field, row, 1);
    grid.addWidget(button(field->parentWidget(), QStringLiteral("×"), std::move(clear)), row, 2);
}

}  // namespace

RuleEditorWindow::RuleEditorWindow(db::Container& reports, text::Date curDate, QWidget* parent)
    : vqform(parent),
      reports_(withRuleTables(reports)),
      forms_(reports_, formBook()),
      columns_(reports_, columnBook()) {
    // The grids are created here; refreshForms() and showPeriod() below use them at once.
    buildControls();
    refreshForms();
    // Value 2 is the year and 1 the quarter, in the order the buttons are added.
    period_->setValue(yearPreselected(curDate) ? 2 : 1);
    // Called directly as well, because a year button that was already off sends no toggled signal,
    // and for the quarter rules_ would then stay empty.
    showPeriod(yearPreselected(curDate));
}

void RuleEditorWindow::buildControls() {
    setWindowTitle(QStringLiteral("Настройка рекомендаций"));
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* body = new QWidget(scroll);
    scroll->setWidget(body);
    auto* layout = new QVBoxLayout(body);

    auto* rulesBox = new QGroupBox(QStringLiteral("Прсмотр и редактирование базы увязок"), body);
    auto* rulesLayout = new QVBoxLayout(rulesBox);
    period_ = new vqoptiongroup(rulesBox);
    auto* periodRow = new QHBoxLayout(period_);
    auto* quarter = period_->addButton(QStringLiteral("Квартал"));
    auto* year = period_->addButton(QStringLiteral("Год"));
    periodRow->addWidget(quarter);
    periodRow->addWidget(year);
    // One connection serves both periods: the year button going on shows the year's rules, going
    // off the quarter's.
    connect(year, &QRadioButton::toggled, this, [this](bool on) { showPeriod(on); });
    rulesLayout->addWidget(period_);
    // The order of the columns matters to the double-click handler below, which tells them apart
    // by index.
    ruleGrid_ = new RecordGrid({{"expr1", QStringLiteral("Левая часть формулы")},
                                {"expr2", QStringLiteral("Правая часть формулы")},
                                {"desc", QStringLiteral("Увязка в текстовом формате")},
                                {"p_adi_tp", QStringLiteral("Тип")}},
                               rulesBox);
    ruleGrid_->setObjectName("rules");
    connect(ruleGrid_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        // Columns 2 and 3, the text and the type, load the rule into the composer; a double click
        // on the formulas in columns 0 and 1 does not.
        if (column >= 2) loadRule();
    });
    // Keeps currentRule_ on the record under the cursor, which is the one replaceCurrentRule()
    // writes to.
    connect(ruleGrid_, &QTableWidget::currentCellChanged, this,
            [this] { currentRule_ = ruleGrid_->currentRecno(); });
    rulesLayout->addWidget(ruleGrid_);
    layout->addWidget(rulesBox);

    auto* composer =
        new QGroupBox(QStringLiteral("Генерация новой увязки с использованием справочников"), body);
    auto* grid = new QGridLayout(composer);
    rowNumber_ = lineEdit(composer, "rowNumber");
    left_ = formulaEdit(composer, "left");
    right_ = formulaEdit(composer, "right");
    desc_ = lineEdit(composer, "desc");
    grid->addWidget(new QLabel(QStringLiteral("Увязка в виде формулы"), composer), 0, 0, 1, 3);
    addField(*grid, 1, QStringLiteral("№ рядка"), rowNumber_, [this] { rowNumber_->clear(); });
    addField(*grid, 2, QStringLiteral("Левая часть формулы"), left_, [this] { left_->clear(); });
    addField(*grid, 3, QStringLiteral("Правая часть формулы"), right_, [this] { right_->clear(); });
    const QString take =
        QStringLiteral("Взять из записей с указателем справочника форм,справочника граф и поля № рядка");
    // The number is the grid row of the formula's field, so its buttons land beside it in column
    // 3. Each lambda holds its own copy of the pointer, since the loop variable is gone by the
    // time a button is pressed.
    for (auto [row, formula] : {std::pair{2, left_}, {3, right_}}) {
        auto* signs = new QHBoxLayout;
        signs->addWidget(button(composer, take, [this, f = formula] { addReference(*f); }));
        signs->addWidget(button(composer, QStringLiteral("+"), [f = formula] {
            f->setPlainText(qText(withSign(utf8(f->toPlainText()), '+')));
        }));
        signs->addWidget(button(composer, QStringLiteral("-"), [f = formula] {
            f->setPlainText(qText(withSign(utf8(f->toPlainText()), '-')));
        }));
        grid->addLayout(signs, row, 3);
    }
    addField(*grid, 4, QStringLiteral("Увязка в текстовом формате"), desc_, [this] { desc_->clear(); });
    grid->addWidget(button(composer, QStringLiteral("Сгенерировать из формулы увязку в текстовом формате"),
                           [this] { generateDescription(); }),
                    4, 3);
    type_ = new vqcombobox(composer);
    // A database without this table leaves the list empty; composed() then gives a rule without a
    // type.
    if (reports_.hasTable("adi_tp")) {
        for (const auto& entry : checkTypeList(db::Table(reports_, schema::adi_tp())))
            type_->addItem(qText(entry.text), qText(entry.value));
    }
    // A combo box selects its first entry when it is filled, so the choice is taken back to make
    // "no type" the starting state.
    type_->setCurrentIndex(-1);
    grid->addWidget(new QLabel(QStringLiteral("Тип"), composer), 5, 0);
    grid->addWidget(type_, 5, 1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(button(composer, QStringLiteral("Вставить увязку в базу"), [this] { insertRule(); }));
    actions->addWidget(button(composer, QStringLiteral("Заменить выбранную увязку в базе"),
                              [this] { replaceCurrentRule(); }));
    actions->addWidget(button(composer, QStringLiteral("Удалить"), [this] { deleteCurrentRule(); }));
    actions->addWidget(button(composer, QStringLiteral("Печать"), [this] { printRules(); }));
    actions->addWidget(button(composer, QStringLiteral("Очистить все поля в экране генерации"),
                              [this] { clearComposer(); }));
    actions->addWidget(button(composer, QStringLiteral("Вернуться в программу"), [this] { release(); }));
    grid->addLayout(actions, 6, 0, 1, 4);
    layout->addWidget(composer);

    auto* books = new QHBoxLayout;
    auto* formsBox = new QGroupBox(QStringLiteral("Справочник форм"), body);
    auto* formsLayout = new QGridLayout(formsBox);
    formGrid_ = new RecordGrid({{"cname", QStringLiteral("Название формы для программиста")},
                                {"desc", QStringLiteral("Название формы для бухгалтера")}},
                               formsBox);
    // The handler needs columnGrid_, which is created further down. That holds because the form
    // grid has no rows until refreshForms(), which the constructor calls after the controls are
    // built.
    connect(formGrid_, &QTableWidget::currentCellChanged, this, [this] { refreshColumns(); });
    formName_ = lineEdit(formsBox, "formName");
    formDesc_ = lineEdit(formsBox, "formDesc");
    formsLayout->addWidget(formGrid_, 0, 0, 1, 5);
    formsLayout->addWidget(formName_, 1, 0);
    formsLayout->addWidget(formDesc_, 1, 1);
    formsLayout->addWidget(button(formsBox, QStringLiteral("Добавить"), [this] { addFormFromFields(); }), 1,
                           2);
    formsLayout->addWidget(button(formsBox, QStringLiteral("Очистить"),
                                  [this] {
                                      formName_->clear();
                                      formDesc_->clear();
                                  }),
                           1, 3);
    formsLayout->addWidget(button(formsBox, QStringLiteral("Удалить"), [this] { deleteCurrentForm(); }), 1,
                           4);
    auto* columnsBox = new QGroupBox(QStringLiteral("Справочник граф"), body);
    auto* columnsLayout = new QGridLayout(columnsBox);
    columnGrid_ = new RecordGrid({{"col", QStringLiteral("Название графы для программиста")},
                                  {"desc", QStringLiteral("№ графы для для бухгалтера")}},
                                 columnsBox);
    columnName_ = lineEdit(columnsBox, "columnName");
    columnDesc_ = lineEdit(columnsBox, "columnDesc");
    columnsLayout->addWidget(columnGrid_, 0, 0, 1, 5);
    columnsLayout->addWidget(columnName_, 1, 0);
    columnsLayout->addWidget(columnDesc_, 1, 1);
    columnsLayout->addWidget(
        button(columnsBox, QStringLiteral("Добавить"), [this] { addColumnFromFields(); }), 1, 2);
    columnsLayout->addWidget(button(columnsBox, QStringLiteral("Очистить"),
                                    [this] {
                                        columnName_->clear();
                                        columnDesc_->clear();
                                    }),
                             1, 3);
    columnsLayout->addWidget(button(columnsBox, QStringLiteral("Удалить"), [this] { deleteCurrentColumn(); }),
                             1, 4);
    books->addWidget(formsBox);
    books->addWidget(columnsBox);
    layout->addLayout(books);
}

void RuleEditorWindow::showPeriod(bool year) {
    // The earlier table object is destroyed before the next one is constructed in its place. The
    // grid has to be given the new table straight after, as it writes edits into the table it was
    // last shown.
    rules_.reset();
    rules_.emplace(reports_, ruleTable(editorRuleTable(year)));
    refreshRules();
}

void RuleEditorWindow::refreshRules() {
    ruleGrid_->show(*rules_, rules_->fetch());
    // After the refill the cursor's row may stand for another record, so the number is taken
    // afresh rather than left to the cell-change signal.
    currentRule_ = ruleGrid_->currentRecno();
}

void RuleEditorWindow::refreshForms() {
    formGrid_->show(forms_, forms_.fetch());
    // The columns depend on the current form, which may have changed although the cursor did not
    // move, for example when a form was deleted and the next one took its row.
    refreshColumns();
}

void RuleEditorWindow::refreshColumns() {
    // Without a current form the key is empty, and the column list is asked for with that empty
    // key.
    columnGrid_->show(columns_, formColumns(columns_, currentFormKey()));
}

std::string RuleEditorWindow::currentFormKey() const {
    const auto form = formGrid_->currentRecord();
    // The blanks around the stored key are cut off. The result is a string of its own because the
    // record it is read from ends with this function.
    return form ? std::string(text::trimBlanks((*form)["pkey"].text())) : std::string();
}

void RuleEditorWindow::loadRule() {
    const auto rule = ruleGrid_->currentRecord();
    // Without a current row the composer keeps what was typed.
    if (!rule) return;
    currentRule_ = rule->recno();
    const RuleFields fields = ruleFields(*rule);
    left_->setPlainText(qText(fields.expr1));
    right_->setPlainText(qText(fields.expr2));
    desc_->setText(qText(fields.desc));
    // The list is searched by the number's text, so type 2 is looked up as "2"; a rule without a
    // type is looked up as "0".
    type_->setValue(QString::number(fields.type.value_or(0)));
}

RuleFields RuleEditorWindow::composed() const {
    bool ok = false;
    const auto type = type_->value().toLongLong(&ok);
    // A type counts when an entry is selected and its value parses as a number: a selected "2"
    // gives 2, while no selection or a value that is not a number gives nullopt.
    return {.expr1 = utf8(left_->toPlainText()),
            .expr2 = utf8(right_->toPlainText()),
            .desc = utf8(desc_->text()),
            .type = ok && type_->currentIndex() >= 0 ? std::optional<std::int64_t>(type) : std::nullopt};
}

void RuleEditorWindow::addReference(QPlainTextEdit& formula) {
    const auto form = formGrid_->currentRecord();
    const auto column = columnGrid_->currentRecord();
    // A missing form or column goes in as an empty text, and the row number as typed. The whole
    // formula is replaced by the result, so withCellReference() decides where the reference goes.
    formula.setPlainText(qText(
        withCellReference(utf8(formula.toPlainText()), form ? (*form)["cname"].text() : std::string_view(),
                          column ? (*column)["col"].text() : std::string_view(), utf8(rowNumber_->text()))));
}

void RuleEditorWindow::generateDescription() {
    // Replaces whatever stood in the description. Both books are passed along with the two
    // formulas, and the result stays editable until the rule is stored.
    desc_->setText(
        qText(describeRule(forms_, columns_, utf8(left_->toPlainText()), utf8(right_->toPlainText()))));
}

void RuleEditorWindow::insertRule() {
    // The rule is written before the fields are cleared, so an exception on the way leaves the
    // typed text in place.
    addRule(*rules_, composed());
    left_->clear();
    right_->clear();
    desc_->clear();
    type_->setCurrentIndex(-1);
    refreshRules();
}

void RuleEditorWindow::replaceCurrentRule() {
    // currentRule_ is passed on as it is, including nullopt when the grid has no current row. It
    // is the cursor's record, which need not be the rule last loaded into the composer.
    replaceRule(*rules_, currentRule_, composed());
    left_->clear();
    right_->clear();
    desc_->clear();
    // Unlike after an insertion, the type is set to a fixed value instead of being left
    // unselected.
    type_->setValue(QString::number(kTypeAfterReplace));
    refreshRules();
}

void RuleEditorWindow::deleteCurrentRule() {
    const auto recno = ruleGrid_->currentRecno();
    // The row is tested first, so no question appears when there is nothing to delete.
    if (!recno || !shell::messages().ask("Удаление записи", "Удалить запись?")) return;
    rules_->markDeleted(*recno);
    refreshRules();
}

void RuleEditorWindow::clearComposer() {
    // Reaches beyond the composer: the entry fields under both books are emptied too.
    for (auto* edit : {rowNumber_, desc_, formName_, formDesc_, columnName_, columnDesc_}) edit->clear();
    left_->clear();
    right_->clear();
}

void RuleEditorWindow::addFormFromFields() {
    addForm(forms_, utf8(formName_->text()), utf8(formDesc_->text()));
    // Reads the forms again and, through them, the columns of the form that is now current.
    refreshForms();
}

void RuleEditorWindow::addColumnFromFields() {
    // A returned text means the column was refused. It is shown, and the early return leaves the
    // typed fields and the grid untouched so the entry can be corrected.
    if (const auto refused = addColumn(forms_, columns_, currentFormKey(), utf8(columnName_->text()),
                                       utf8(columnDesc_->text()))) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Внимание", *refused);
        return;
    }
    refreshColumns();
}

void RuleEditorWindow::deleteCurrentForm() {
    // The columns are handed over along with the forms, so one call has both tables at hand.
    // Without a current row the method comes down to a refresh.
    if (const auto recno = formGrid_->currentRecno()) deleteForm(forms_, columns_, *recno);
    refreshForms();
}

void RuleEditorWindow::deleteCurrentColumn() {
    // Goes by record number, not by grid row: the grid shows a selection of the table, so the two
    // differ.
    if (const auto recno = columnGrid_->currentRecno()) columns_.markDeleted(*recno);
    refreshColumns();
}

void RuleEditorWindow::printRules() {
    std::vector<print::CheckRule> rows;
    // Read from the table of the period shown, not from the grid's cells.
    for (const auto& rule : rules_->fetch()) {
        const RuleFields fields = ruleFields(rule);
        // A rule without a type is printed with type 0.
        rows.push_back(
            {fields.expr1, fields.expr2, fields.desc, static_cast<std::int32_t>(fields.type.value_or(0))});
    }
    const auto requisites = currentRequisites("");
    previewRulesPrint(print::rsPrintJob(rows, requisites), this);
}

}  // namespace pelt::framework::rules
