/*
 * Shows the energy book in an editable window: rows are added from three boxes, marked deleted or
 * restored, and viewed with either of two formula sets. The table book_ is the one source of data;
 * the grid model fetches from it, so the actions here change the table first and then reload the
 * model. Choosing a formula set swaps the model's columns and leaves the stored rows alone.
 */
#include "reports/energy/ui/energy_book_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>

#include "framework/base/ui/qt_text.h"
#include "reports/energy/energy_book.h"

namespace pelt::reports::energy::ui {

EnergyBookWindow::EnergyBookWindow(std::shared_ptr<db::Container> reports, int year, QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      book_(db::Table::stored(*reports_, "energo_spr")),
      year_(year) {
    setWindowTitle("Довідник даних за спожиті енергоносії та житлово-комунальні послуги");
    setObjectName("energo_spr");
    auto* layout = new QGridLayout(this);
    // The validator limits typing to whole numbers from 0 to 9999 and belongs to its box, so Qt
    // deletes the two together.
    const auto box = [this](int length, bool digits) {
        auto* b = new QLineEdit(this);
        b->setMaxLength(length);
        if (digits) b->setValidator(new QIntValidator(0, 9999, b));
        return b;
    };
    number_ = box(4, true);
    name_ = box(254, false);
    code_ = box(4, true);
    layout->addWidget(new QLabel("№ п/п", this), 0, 0);
    layout->addWidget(number_, 1, 0);
    layout->addWidget(new QLabel("Найменування", this), 0, 1);
    layout->addWidget(name_, 1, 1);
    layout->addWidget(new QLabel("Код", this), 0, 2);
    layout->addWidget(code_, 1, 2);
    auto* add = new QPushButton("Додати", this);
    layout->addWidget(add, 1, 3);
    auto* mark = new QPushButton("✖", this);
    mark->setToolTip("Видалити");
    layout->addWidget(mark, 1, 4);
    auto* fresh = new QRadioButton("Нові формули з жовтня 2010 року", this);
    auto* old = new QRadioButton("Старі формули ", this);
    // Checked before the signal is connected, so showSet does not run while the model and grid are
    // still missing; the explicit call at the end fills the grid for the first time.
    fresh->setChecked(true);
    auto* sets = new QHBoxLayout;
    sets->addWidget(fresh);
    sets->addWidget(old);
    layout->addLayout(sets, 2, 0, 1, 5);
    layout->addWidget(new QLabel("Заповнення формул: формат формули:", this), 3, 0, 1, 5);
    layout->addWidget(
        new QLabel(
            "(літера для колонки)НОМЕР СТРОКИ +(-, *, \\)..., наприклад a1 + b2 - c3 * iif(d1==0,0,k7/d1)",
            this),
        4, 0, 1, 5);
    // Rows marked deleted are fetched too, otherwise a marked row would vanish from the grid and
    // could not be restored. The column list stays empty until showSet supplies it.
    model_ = new framework::RowGridModel(
        book_, {}, [this] { return book_.fetch({.withDeleted = true}); }, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->horizontalHeader()->setMinimumHeight(141);
    layout->addWidget(grid_, 5, 0, 1, 5);
    layout->setRowStretch(5, 1);
    connect(add, &QPushButton::clicked, this, &EnergyBookWindow::addRow);
    connect(mark, &QPushButton::clicked, this, &EnergyBookWindow::toggleMark);
    // The two buttons share a parent and so exclude each other; this one signal reports a switch
    // in both directions.
    connect(fresh, &QRadioButton::toggled, this,
            [this](bool on) { showSet(on ? FormulaSet::New : FormulaSet::Old); });
    showSet(FormulaSet::New);
    resize(900, 560);
}

// The first three columns stay in both sets. Widths are applied last, since they are taken from
// the columns the model has just been given.
void EnergyBookWindow::showSet(FormulaSet set) {
    std::vector<framework::GridColumnDecl> columns = {{.field = "nstr", .caption = "№", .width = 50},
                                                      {.field = "kod", .caption = "Код", .width = 50},
                                                      {.field = "cname", .caption = "Назва", .width = 240}};
    for (const BookColumn& c : bookColumns(set))
        columns.push_back(
            {.field = c.field, .caption = framework::qText(bookHeader(c, year_)), .width = 120});
    model_->setColumns(std::move(columns));
    model_->reload();
    framework::applyColumnWidths(*grid_, *model_);
}

void EnergyBookWindow::addRow() {
    const auto added = addEnergyBookRow(book_, framework::utf8(number_->text()),
                                        framework::utf8(name_->text()), framework::utf8(code_->text()));
    // When no row was added, the cursor goes to the number box if that is blank, otherwise to the
    // name box.
    if (!added) {
        (number_->text().trimmed().isEmpty() ? number_ : name_)->setFocus();
        return;
    }
    model_->reload();
    // The position is looked up after the reload, because the new row is not in the model before
    // it.
    const int row = model_->rowOf(*added);
    if (row >= 0) grid_->setCurrentIndex(model_->index(row, 0));
    number_->setFocus();
}

void EnergyBookWindow::toggleMark() {
    // Without a current cell the row is -1, and then nothing but the focus changes.
    const auto recno = model_->recnoAt(grid_->currentIndex().row());
    if (recno) {
        // The mark is read from the table rather than the grid, so the toggle follows the stored
        // state.
        const auto row = book_.get(*recno);
        if (row && row->deleted())
            book_.recall(*recno);
        else
            book_.markDeleted(*recno);
        // Taken before the reload so that the same cell can be made current again, and a second
        // click undoes the first.
        const QModelIndex at = grid_->currentIndex();
        model_->reload();
        grid_->setCurrentIndex(at);
    }
    grid_->setFocus();
}

}  // namespace pelt::reports::energy::ui
