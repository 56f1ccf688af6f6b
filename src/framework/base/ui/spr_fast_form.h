#pragma once
// The quick reference-book window: a read-only grid with close, add and delete buttons under its
// right edge; it keeps itself at least 347 by 259 pixels. Add and delete act on the selected table.
#include <QTableView>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "platform/db/table.h"

class QPushButton;

namespace pelt::framework {

// Read-only, without a deletion-mark column.
class vorlengrid : public QTableView {
    Q_OBJECT
public:
    explicit vorlengrid(QWidget* parent = nullptr);
};

class sprfastform : public QWidget {
    Q_OBJECT
public:
    explicit sprfastform(QWidget* parent = nullptr);

    vorlengrid* grdSpr() const { return grid_; }
    QWidget* conButton() const { return buttons_; }

    // The table Add and Del act on, its shown rows and the current row; null for none (they do nothing).
    void selectTable(db::Table* table, db::Query shown = {});
    void setCurrentRecno(std::optional<std::int64_t> recno) { current_ = recno; }
    std::optional<std::int64_t> currentRecno() const { return current_; }
    // Closes the window (cmdExit, Esc), with its frame in the main window's area.
    void release();

signals:
    // The table changed; the grid's model reloads and shows `current` as the current row.
    void rowsChanged(std::optional<std::int64_t> current);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void add();
    void remove();

    vorlengrid* grid_;
    QWidget* buttons_;
    db::Table* table_ = nullptr;
    db::Query shown_;
    std::optional<std::int64_t> current_;
};

}  // namespace pelt::framework
