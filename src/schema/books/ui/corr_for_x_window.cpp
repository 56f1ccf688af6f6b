/*
 * Runs a two-page editor in which editor_ holds the add or change in progress and the widgets only
 * show and collect it. The list page starts an add or a change, fill copies the resulting draft
 * into the boxes, and apply or cancel ends it and returns to the list. Each return to the list
 * reloads the grid, so it shows the editor's current rows.
 */
#include "schema/books/ui/corr_for_x_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "schema/system_tables.h"
#include "shell/core/messages.h"

namespace pelt::schema::books::ui {

using framework::qText;
using framework::utf8;

namespace {

QPushButton* button(const QString& caption, QWidget* parent, QBoxLayout& row) {
    auto* b = new QPushButton(caption, parent);
    row.addWidget(b);
    return b;
}

}  // namespace

// The editor is built from tables inside books_, so books_ has to be declared, and thus
// initialised, before editor_. Position 0 must be corr_for_x and position 1 vuz_info, as
// openCorrForX requests them.
CorrForXWindow::CorrForXWindow(OpenedBooks books, QWidget* parent)
    : vqform(parent), books_(std::move(books)), editor_(books_[0], books_[1]) {
    setObjectName(QStringLiteral("corr_for_x"));
    setWindowTitle(QStringLiteral("Интервалы проставления крестиков в отчетах"));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    layout->addWidget(pages_);

    auto* list = new QWidget(pages_);
    auto* listLayout = new QVBoxLayout(list);
    // The report and the period are computed from stored values and have no field name, so the
    // model refuses to edit them; the column name is locked by its flag. These are changed on the
    // record page instead.
    const std::vector<BookColumn> columns = {
        {.field = "",
         .caption = QStringLiteral("Отчет"),
         .text = [this](const db::Record& row) { return editor_.reportTitle(row["p_vuz_info"]); }},
        {.field = "c_col_n", .caption = QStringLiteral("Поле"), .editable = false},
        {"n_str_beg", QStringLiteral("Начало")},
        {"n_str_end", QStringLiteral("Конец")},
        {.field = "", .caption = QStringLiteral("Период"), .text = [](const db::Record& row) {
             return std::string(periodText(row["period"].integer()));
         }}};
    // The model calls the row source at once, which works because editor_ is already built. Edits
    // made in the grid go straight to books_[0] and do not pass through the editor's apply.
    model_ = new BookGridModel(
        books_[0], columns, [this] { return editor_.rows(); }, this);
    grid_ = new QTableView(list);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->horizontalHeader()->setStretchLastSection(true);
    listLayout->addWidget(grid_, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addStretch();
    QPushButton* add = button(QStringLiteral("Добавить новую"), list, *listButtons);
    QPushButton* edit = button(QStringLiteral("Редактировать"), list, *listButtons);
    QPushButton* remove = button(QStringLiteral("Удалить"), list, *listButtons);
    listLayout->addLayout(listButtons);
    pages_->addTab(list, QStringLiteral("Список"));

    auto* record = new QWidget(pages_);
    auto* form = new QFormLayout(record);
    report_ = new QComboBox(record);
    // The key travels as item data: fill finds the report by it and apply reads it back, so
    // captions may repeat without harm.
    for (const ReportChoice& choice : editor_.reports())
        report_->addItem(qText(choice.caption), qText(choice.key));
    field_ = new QLineEdit(record);
    field_->setMaxLength(50);
    first_ = new QLineEdit(record);
    last_ = new QLineEdit(record);
    // The mask admits digits only, four at most, so a bound typed here lies between 0 and 9999 and
    // has no sign.
    for (QLineEdit* box : {first_, last_}) box->setInputMask(QStringLiteral("9999"));
    period_ = new QComboBox(record);
    // Items are added in the order of kPeriodChoices because a draft's period is a position in
    // that list, not the stored period value.
    for (const PeriodChoice& choice : kPeriodChoices) period_->addItem(qText(choice.caption), choice.period);
    // Starts with nothing chosen, which apply passes on as no period.
    period_->setCurrentIndex(-1);
    caption_ = new QLabel(record);
    form->addRow(caption_);
    form->addRow(QStringLiteral("Отчет"), report_);
    form->addRow(QStringLiteral("Поле"), field_);
    form->addRow(QStringLiteral("Начало"), first_);
    form->addRow(QStringLiteral("Конец"), last_);
    form->addRow(QStringLiteral("Период"), period_);
    auto* recordButtons = new QHBoxLayout;
    recordButtons->addStretch();
    QPushButton* applyButton = button(QStringLiteral("Применить"), record, *recordButtons);
    QPushButton* cancel = button(QStringLiteral("Отмена"), record, *recordButtons);
    form->addRow(recordButtons);
    pages_->addTab(record, QStringLiteral("Запись"));

    connect(add, &QPushButton::clicked, this, [this] { showRecord(true); });
    connect(edit, &QPushButton::clicked, this, [this] { showRecord(false); });
    connect(grid_, &QTableView::doubleClicked, this, [this] { showRecord(false); });
    connect(remove, &QPushButton::clicked, this, &CorrForXWindow::removeCurrent);
    connect(applyButton, &QPushButton::clicked, this, &CorrForXWindow::apply);
    connect(cancel, &QPushButton::clicked, this, [this] {
        editor_.cancel();
        showList();
    });
    // Comes last because it uses the model, the grid and the pages made above.
    showList();
}

void CorrForXWindow::showList() {
    model_->reload();
    // The reload has cleared the current cell, so the first line is chosen anew on each return to
    // the list. An empty list keeps no current line, and changing or removing then finds no row.
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 0));
    pages_->setCurrentIndex(0);
    grid_->setFocus();
}

void CorrForXWindow::fill(const IntervalDraft& draft) {
    // findData gives -1 for a key that is not among the items, which leaves the box with no report
    // chosen.
    report_->setCurrentIndex(report_->findData(qText(draft.report)));
    field_->setText(qText(draft.column));
    first_->setText(qText(draft.first));
    last_->setText(qText(draft.last));
    // A draft without a period leaves the box showing what it showed before.
    if (draft.period) period_->setCurrentIndex(static_cast<int>(*draft.period));
    // The caption comes from the editor's state, so startAdding or startChanging must have run
    // before fill.
    caption_->setText(qText(editor_.caption()));
    pages_->setCurrentIndex(1);
}

void CorrForXWindow::showRecord(bool adding) {
    if (adding) {
        fill(editor_.startAdding());
        return;
    }
    const db::Record* row = model_->rowAt(grid_->currentIndex().row());
    if (row == nullptr) return;
    // If the editor gives no draft for this record, the window simply stays on the list.
    if (const auto draft = editor_.startChanging(row->recno())) fill(*draft);
}

void CorrForXWindow::apply() {
    const int period = period_->currentIndex();
    // With no report chosen currentData is empty and the draft carries an empty key. A period
    // index of -1 has to become nullopt, since cast to size_t it would be a huge position.
    const IntervalDraft draft{utf8(report_->currentData().toString()), utf8(field_->text()),
                              utf8(first_->text()), utf8(last_->text()),
                              period < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(period))};
    // A refusal leaves the record page open with the boxes untouched, so the user can correct them
    // and apply again.
    if (const auto refused = editor_.apply(draft)) {
        shell::messages().show(shell::MessageIcon::Information, "Запис", *refused);
        return;
    }
    showList();
}

void CorrForXWindow::removeCurrent() {
    const db::Record* row = model_->rowAt(grid_->currentIndex().row());
    // The question is asked only when there is a current row. The row pointer is used before
    // showList, whose reload invalidates it; the list is reloaded even when the answer is no.
    if (row != nullptr && shell::messages().ask(kDeleteTitle, kDeleteQuestion)) editor_.remove(row->recno());
    showList();
}

framework::vqform* openCorrForX(QWidget* parent) {
    // The order matters: the window takes its tables by position from this list.
    auto books = openBooks(BookDatabase::System, {{"corr_for_x", corr_for_x}, {"vuz_info", vuz_info}});
    if (!books) return nullptr;
    return new CorrForXWindow(std::move(*books), parent);
}

}  // namespace pelt::schema::books::ui
