#include "framework/base/ui/frozen_grid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace pelt::framework {

FrozenGrid::FrozenGrid(QWidget* parent) : QTableView(parent), overlay_(new QTableView(this)) {
    overlay_->verticalHeader()->hide();
    overlay_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    overlay_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->hide();
    connect(overlay_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, overlay_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < frozen_) {
            overlay_->setColumnWidth(section, size);
            placeOverlay();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { overlay_->setRowHeight(section, size); });
}

void FrozenGrid::freezeColumns(int count) {
    frozen_ = count;
    if (count <= 0 || model() == nullptr) {
        overlay_->hide();
        return;
    }
    overlay_->setModel(model());
    overlay_->setSelectionModel(selectionModel());
    overlay_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    overlay_->setWordWrap(wordWrap());
    overlay_->setEditTriggers(editTriggers());
    for (int c = 0; c < model()->columnCount(); ++c) {
        overlay_->setColumnHidden(c, c >= count);
        if (c < count) overlay_->setColumnWidth(c, columnWidth(c));
    }
    overlay_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    viewport()->stackUnder(overlay_);
    overlay_->show();
    placeOverlay();
}

namespace {

// The editor open in `view` (no grid of ours sets index widgets of its own) stored and closed.
void commitOpen(QTableView& view) {
    const QModelIndex current = view.currentIndex();
    QWidget* editor = current.isValid() ? view.indexWidget(current) : nullptr;
    if (editor == nullptr) return;
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(current);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace

void FrozenGrid::commitPending() {
    commitOpen(*this);
    commitOpen(*overlay_);
}

int FrozenGrid::frozenWidth() const {
    int width = 0;
    for (int c = 0; c < frozen_; ++c) width += columnWidth(c);
    return width;
}

void FrozenGrid::placeOverlay() {
    if (frozen_ <= 0) return;
    overlay_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    overlay_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                          viewport()->height() + horizontalHeader()->height());
}

void FrozenGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeOverlay();
}

QModelIndex FrozenGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    if (frozen_ <= 0 || action != MoveLeft || current.column() < frozen_) return current;
    // A cell moved to under the frozen columns is scrolled out from under them.
    const int left = visualRect(current).topLeft().x();
    if (left < frozenWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozenWidth());
    return current;
}

void FrozenGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.column() >= frozen_) return QTableView::scrollTo(index, hint);
    // A frozen cell is always in view sideways: only its row is scrolled to.
    const int shown = columnAt(frozenWidth() + 1);
    QTableView::scrollTo(shown < 0 ? index : index.sibling(index.row(), shown), hint);
}

}  // namespace pelt::framework
