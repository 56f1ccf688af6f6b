#pragma once
// A grid model over the rows a reference-book window shows (marked rows too, when it shows them, in
// grey and struck through); edits of editable columns are written into the table at once.
#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace pelt::schema::books::ui {

struct BookColumn {
    std::string field;  // the field shown and edited; empty for a computed column
    QString caption;
    // The shown text, in place of the field's own (computed or derived columns).
    std::function<std::string(const db::Record&)> text = {};
    bool editable = true;
};

class BookGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using RowSource = std::function<std::vector<db::Record>()>;

    BookGridModel(db::Table& table, std::vector<BookColumn> columns, RowSource rows,
                  QObject* parent = nullptr);

    void setColumns(std::vector<BookColumn> columns);
    // Whether a column is editable now (the row book locks the columns of other reports under a filter).
    void setEditableTest(std::function<bool(const BookColumn&)> test) { editableNow_ = std::move(test); }
    void reload();
    const db::Record* rowAt(int row) const;
    int rowOf(std::int64_t recno) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    bool editable(const BookColumn& column) const;

    db::Table* table_;
    std::vector<BookColumn> columns_;
    RowSource source_;
    std::function<bool(const BookColumn&)> editableNow_;
    std::vector<db::Record> rows_;
};

}  // namespace pelt::schema::books::ui
