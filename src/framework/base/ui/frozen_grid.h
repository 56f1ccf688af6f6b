#pragma once
// A grid whose first columns stay in view when it scrolls sideways, drawn by a second view over the
// same model and selection laid on its left edge; and the commit of an edit still open in it.
#include <QTableView>

namespace pelt::framework {

class FrozenGrid : public QTableView {
    Q_OBJECT

public:
    explicit FrozenGrid(QWidget* parent = nullptr);

    // `count` leading columns stay in view; call after setModel and whenever the columns change.
    void freezeColumns(int count);
    int frozenColumns() const { return frozen_; }
    // Stores an edit still open in the grid, as leaving its cell would, and closes its editor.
    void commitPending();

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    int frozenWidth() const;
    void placeOverlay();

    QTableView* overlay_;
    int frozen_ = 0;
};

}  // namespace pelt::framework
