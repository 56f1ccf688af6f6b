#include "framework/base/ui/frozen_table_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

namespace pelt::framework {
namespace {

// A delegate of the view lent to the frozen view: the editors are the view's delegate's, but the signals
// of the frozen view's editors come from this one, so each view hears of its own editors only.
class LentDelegate : public QStyledItemDelegate {
public:
    LentDelegate(QAbstractItemDelegate& to, QObject* parent) : QStyledItemDelegate(parent), to_(&to) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        return to_ ? to_->createEditor(parent, option, index) : nullptr;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (to_) to_->destroyEditor(editor, index);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (to_) to_->setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (to_) to_->setModelData(editor, model, index);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        if (to_) to_->updateEditorGeometry(editor, option, index);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (to_) to_->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return to_ ? to_->sizeHint(option, index) : QSize();
    }

private:
    QPointer<QAbstractItemDelegate> to_;
};

// The editor open in `view` on its current cell stored and closed.
void commitOpen(QTableView& view) {
    const QModelIndex current = view.currentIndex();
    QWidget* editor = current.isValid() ? view.indexWidget(current) : nullptr;
    if (editor == nullptr) return;
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(current);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace

FrozenTableView::FrozenTableView(QWidget* parent) : QTableView(parent) {}

FrozenTableView::~FrozenTableView() { delete frozen_; }

void FrozenTableView::setFrozenColumns(int count) {
    delete frozen_;
    count_ = count;
    if (count <= 0 || model() == nullptr) return;
    frozen_ = new FrozenTableView(this);
    FrozenTableView& f = *frozen_;
    f.setObjectName(objectName() + QStringLiteral("Frozen"));
    f.setModel(model());
    f.setSelectionModel(selectionModel());
    const auto lend = [this, &f](QAbstractItemDelegate* delegate) {
        auto* lent = new LentDelegate(*delegate, &f);
        // Typing goes on in the view once an editor of the frozen columns closes, unless the user went
        // on to another control.
        connect(lent, &QAbstractItemDelegate::closeEditor, this, [this] {
            QTimer::singleShot(0, this, [this] {
                const QWidget* now = QApplication::focusWidget();
                if (now == nullptr || (frozen_ && (now == frozen_ || frozen_->isAncestorOf(now)))) setFocus();
            });
        });
        return lent;
    };
    f.setItemDelegate(lend(itemDelegate()));
    f.setEditTriggers(editTriggers());
    f.setSelectionBehavior(selectionBehavior());
    f.setSelectionMode(selectionMode());
    f.setWordWrap(wordWrap());
    f.setFocusPolicy(Qt::NoFocus);
    f.verticalHeader()->hide();
    f.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    f.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.setVerticalScrollMode(verticalScrollMode());
    f.setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    for (int c = 0; c < count; ++c)
        if (QAbstractItemDelegate* d = itemDelegateForColumn(c)) f.setItemDelegateForColumn(c, lend(d));
    setHorizontalScrollMode(ScrollPerPixel);
    followColumns();
    connect(model(), &QAbstractItemModel::modelReset, &f, [this] { followColumns(); });
    connect(model(), &QAbstractItemModel::columnsInserted, &f, [this] { followColumns(); });
    // Widths and heights follow the view; the two scroll up and down together.
    connect(horizontalHeader(), &QHeaderView::sectionResized, &f, [this](int column, int, int width) {
        if (column < count_) {
            frozen_->setColumnWidth(column, width);
            place();
        }
    });
    connect(horizontalHeader(), &QHeaderView::geometriesChanged, &f, [this] { place(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, &f,
            [this](int row, int, int height) { frozen_->setRowHeight(row, height); });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, f.verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(f.verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    // What a click in the frozen columns does is what it does in the view.
    connect(&f, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
    connect(&f, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
    connect(&f, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    viewport()->stackUnder(&f);
    f.show();
    place();
}

void FrozenTableView::followColumns() {
    if (!frozen_) return;
    for (int c = 0; c < model()->columnCount(); ++c) {
        frozen_->setColumnHidden(c, c >= count_);
        if (c < count_) frozen_->setColumnWidth(c, columnWidth(c));
    }
    place();
}

int FrozenTableView::frozenWidth() const {
    int width = 0;
    for (int c = 0; c < count_; ++c) width += columnWidth(c);
    return width;
}

void FrozenTableView::place() {
    if (!frozen_) return;
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                         viewport()->height() + horizontalHeader()->height());
}

bool FrozenTableView::isEditing(const QModelIndex& index) const {
    return indexWidget(index) != nullptr || (frozen_ && frozen_->indexWidget(index) != nullptr);
}

void FrozenTableView::commitPending() {
    commitOpen(*this);
    if (frozen_) commitOpen(*frozen_);
}

void FrozenTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!frozen_ || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A frozen cell is always in view sideways; another one must not lie under the frozen columns.
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (index.column() < count_) {
        horizontalScrollBar()->setValue(sideways);
        return;
    }
    const int hidden = frozenWidth() - visualRect(index).left();
    if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

bool FrozenTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (frozen_ && index.isValid() && index.column() < count_) {
        // NoEditTriggers asks whether an editor is open there already, and gives it the focus.
        if (trigger != NoEditTriggers) frozen_->setFocus();
        return frozen_->edit(index, trigger, event);
    }
    return QTableView::edit(index, trigger, event);
}

void FrozenTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    place();
}

}  // namespace pelt::framework
