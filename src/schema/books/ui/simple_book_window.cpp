/*
 * Builds a whole reference-book window from one declaration: entry boxes, buttons, grid, and
 * search where it is asked for. An add sends the box texts to the declaration's own test, which
 * inserts the row or refuses; the window then reloads the grid or shows the refusal. After each
 * change to the set of rows the model is reloaded first and the current row is found again by
 * record number.
 */
#include "schema/books/ui/simple_book_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/base/search_text.h"
#include "framework/base/ui/code_picker.h"
#include "framework/base/ui/qt_text.h"
#include "schema/books/book_rows.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_switches.h"

namespace pelt::schema::books::ui {

using framework::qText;
using shell::menu::ToolbarButton;

SimpleBookWindow::SimpleBookWindow(const SimpleBookDecl& decl, OpenedBooks books, QWidget* parent)
    : vqform(parent), decl_(decl), books_(std::move(books)) {
    setObjectName(decl.objectName);
    setWindowTitle(decl.caption);
    if (!decl.maximizable) setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    auto* entry = new QGridLayout;
    for (std::size_t i = 0; i < decl.boxes.size(); ++i) {
        const EntryBoxDecl& box = decl.boxes[i];
        auto* edit = new QLineEdit(this);
        if (!box.mask.isEmpty()) edit->setInputMask(box.mask);
        // A length of 0 sets no limit here. A masked box takes its length from the mask, so
        // ######## stops at eight characters.
        if (box.maxLength > 0) edit->setMaxLength(box.maxLength);
        entry->addWidget(new QLabel(box.label, this), static_cast<int>(i), 0);
        entry->addWidget(edit, static_cast<int>(i), 1);
        // Kept in declaration order, since the add test picks its texts by position.
        boxes_.push_back(edit);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    add_ = new QPushButton(QStringLiteral("Добавить"), this);
    buttons->addWidget(add_);
    if (decl.deleteButton) {
        delete_ = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), {}, this);
        delete_->setToolTip(QStringLiteral("Позначити або зняти позначку вилучення"));
        buttons->addWidget(delete_);
    }
    layout->addLayout(entry);
    layout->addLayout(buttons);

    db::Table& book = table();
    const bool marked = decl.showMarked;
    // The table belongs to books_, so the reference outlives this call, and the flag is captured
    // by value. The model runs this fetch at once, while it is being built.
    model_ = new BookGridModel(
        book, decl.columns, [&book, marked] { return book.fetch({.withDeleted = marked}); }, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The view does not take ownership of a column delegate, so the grid is made its parent to
    // have it deleted in time.
    if (decl.picker != nullptr)
        grid_->setItemDelegateForColumn(decl.pickerColumn,
                                        new framework::CodePickerDelegate(decl.picker(), grid_));
    layout->addWidget(grid_, 1);
    if (!decl.legend.isEmpty()) layout->addWidget(new QLabel(decl.legend, this));

    if (decl.searchable) {
        // Search uses the same rule for marked rows as the grid, so it does not stop on a marked
        // record the grid leaves out.
        setSearchArea({.table = &book,
                       .searchExpr = framework::gen_search_str(book.decl()),
                       .filterExpr = {},
                       .rows = {.withDeleted = marked}});
    }
    connect(add_, &QPushButton::clicked, this, &SimpleBookWindow::addRow);
    // A book declared without the delete button has nothing to connect.
    if (delete_) connect(delete_, &QPushButton::clicked, this, &SimpleBookWindow::toggleMark);
    grid_->setFocus();
}

const db::Record* SimpleBookWindow::currentRow() const { return model_->rowAt(grid_->currentIndex().row()); }

void SimpleBookWindow::showRow(std::optional<std::int64_t> recno) {
    // No record number, or one that is not in the grid, leaves the current row as it is.
    const int row = recno ? model_->rowOf(*recno) : -1;
    // After a reload the current column is -1, which the maximum turns into column 0; without a
    // reload, as after a search, the user's column is kept.
    if (row >= 0) grid_->setCurrentIndex(model_->index(row, std::max(0, grid_->currentIndex().column())));
}

void SimpleBookWindow::addRow() {
    std::vector<std::string> texts;
    for (const QLineEdit* edit : boxes_) texts.push_back(framework::utf8(edit->text()));
    const AddResult refused = decl_.add(table(), texts, this);
    if (refused) {
        // A refusal without text, such as a cancelled key dialog, changes nothing, not even the
        // focus.
        if (refused->text.empty()) return;
        shell::messages().show(shell::MessageIcon::Information, refused->title, refused->text);
        box(refused->focus == EntryBox::Code ? decl_.codeBox : decl_.nameBox)->setFocus();
        return;
    }
    model_->reload();
    // The new row is taken to be the last one of the fresh fetch, so the reload must come first.
    // The box texts stay as typed.
    showRow(model_->rowCount() > 0 ? std::optional(model_->rowAt(model_->rowCount() - 1)->recno())
                                   : std::nullopt);
    box(decl_.codeBox)->setFocus();
}

void SimpleBookWindow::toggleMark() {
    const db::Record* row = currentRow();
    if (row != nullptr) {
        // Copied out because the reload replaces the records that row points into.
        const std::int64_t recno = row->recno();
        toggleDeletionMark(table(), recno);
        model_->reload();
        // Where marked rows are hidden, a row just marked is no longer in the grid and no row
        // becomes current.
        showRow(recno);
    }
    grid_->setFocus();
}

void SimpleBookWindow::showFoundRow(const framework::SearchStop& stop) { showRow(stop.recno); }

void SimpleBookWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    // A book without search leaves the toolbar alone. This and disable_tbr must name the same
    // buttons, or one would stay switched on after the window lets go of the toolbar.
    if (!decl_.searchable) return;
    switches.setEnabled(ToolbarButton::cmdSearch, true);
    switches.setEnabled(ToolbarButton::cmdFindBeg, true);
}

void SimpleBookWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) {
    if (!decl_.searchable) return;
    switches.setEnabled(ToolbarButton::cmdSearch, false);
    switches.setEnabled(ToolbarButton::cmdFindBeg, false);
}

}  // namespace pelt::schema::books::ui
