/*
 * Serves a grid from a snapshot of records that the row source supplies. Reads come from the
 * snapshot, while an edit goes to the table first and then refreshes the one row it touched. Rows
 * added, marked or removed elsewhere appear only after reload, which the window must call itself.
 */
#include "schema/books/ui/book_grid_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "framework/base/cell_text.h"
#include "framework/base/ui/qt_text.h"

namespace pelt::schema::books::ui {

using framework::qText;

BookGridModel::BookGridModel(db::Table& table, std::vector<BookColumn> columns, RowSource rows,
                             QObject* parent)
    : QAbstractTableModel(parent), table_(&table), columns_(std::move(columns)), source_(std::move(rows)) {
    // The source runs during construction, so whatever it captures must already be usable when the
    // model is created.
    reload();
}

void BookGridModel::setColumns(std::vector<BookColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

// Replaces the whole snapshot, so pointers given out by rowAt are dead afterwards; copy the record
// number before calling this. The reset also makes attached views lose their current cell.
void BookGridModel::reload() {
    beginResetModel();
    rows_ = source_();
    endResetModel();
}

const db::Record* BookGridModel::rowAt(int row) const {
    // An invalid index has row -1, so callers may pass currentIndex().row() unchecked and test for
    // null.
    if (row < 0 || row >= rowCount()) return nullptr;
    return &rows_[static_cast<std::size_t>(row)];
}

int BookGridModel::rowOf(std::int64_t recno) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].recno() == recno) return static_cast<int>(i);
    // Reached when the record is not in the snapshot, for example a marked one in a window that
    // leaves marked rows out.
    return -1;
}

int BookGridModel::rowCount(const QModelIndex& parent) const {
    // The grid is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BookGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant BookGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const BookColumn& column = columns_[static_cast<std::size_t>(index.column())];
    const db::Record& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Computed text wins over the stored field. A column with an empty field name needs
            // it, as the lookup below would have no field to find.
            if (column.text) return qText(column.text(row));
            return qText(framework::cellText(table_->decl().field(column.field), row[column.field]));
        case Qt::ForegroundRole:
            return row.deleted() ? QVariant(QBrush(Qt::gray)) : QVariant();
        case Qt::FontRole: {
            if (!row.deleted()) return {};
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        // Columns that are read-only by declaration keep the normal background, and without an
        // editableNow_ test nothing is greyed.
        case Qt::BackgroundRole:
            // A column locked by the window's state is greyed.
            if (column.editable && editableNow_ && !editableNow_(column))
                return QBrush(QColor(212, 208, 200));
            return {};
        default:
            return {};
    }
}

QVariant BookGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return columns_[static_cast<std::size_t>(section)].caption;
}

bool BookGridModel::editable(const BookColumn& column) const {
    // A computed column has no field to write to, so it stays locked whatever its editable flag
    // says.
    return column.editable && !column.field.empty() && (!editableNow_ || editableNow_(column));
}

Qt::ItemFlags BookGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && editable(columns_[static_cast<std::size_t>(index.column())]))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool BookGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const BookColumn& column = columns_[static_cast<std::size_t>(index.column())];
    if (!editable(column)) return false;
    const auto parsed =
        framework::parseCell(table_->decl().field(column.field), framework::utf8(value.toString()));
    // Text that does not parse for the field's type leaves both table and snapshot as they were.
    if (!parsed) return false;
    db::Record& row = rows_[static_cast<std::size_t>(index.row())];
    table_->update(row.recno(), {{column.field, *parsed}});
    // The record is read back so the cell shows what the table actually holds. The row keeps its
    // place even if the new value would sort elsewhere; reload puts it in order.
    if (auto stored = table_->get(row.recno())) row = std::move(*stored);
    emit dataChanged(index, index);
    return true;
}

}  // namespace pelt::schema::books::ui
