#pragma once
// A table view whose first columns stay in view when it scrolls sideways: a second view over the same
// model, selection and delegates lies over them and scrolls up and down with it. A cell of those columns
// is edited in the lying-over view; the other cells never hide under it. Without frozen columns it is a
// plain table view.
#include <QPointer>
#include <QTableView>

namespace pelt::framework {

class FrozenTableView : public QTableView {
    Q_OBJECT
public:
    explicit FrozenTableView(QWidget* parent = nullptr);
    // The frozen view goes first, and with it the connections that would call back into this view while
    // its headers are taken down.
    ~FrozenTableView() override;

    // Freezes the first `count` columns, with the model, the delegates and the edit triggers set now;
    // 0 frees them.
    void setFrozenColumns(int count);
    int frozenColumns() const { return count_; }
    // The view over the frozen columns; null while none are frozen.
    QTableView* frozenView() const { return frozen_; }
    // True while an editor is open on the cell, in either view.
    bool isEditing(const QModelIndex& index) const;
    // Stores an edit still open in either view, as leaving its cell would, and closes its editor.
    void commitPending();

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    using QTableView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    // The frozen view shows the frozen columns only, as wide as the view's.
    void followColumns();
    int frozenWidth() const;

    int count_ = 0;
    QPointer<FrozenTableView> frozen_;
};

}  // namespace pelt::framework
