#include "framework/base/ui/table_grid_model.h"

#include "framework/base/cell_text.h"
#include "framework/base/ui/qt_text.h"

namespace pelt::framework {

TableGridModel::TableGridModel(std::string alias, db::Table& table, std::vector<GridColumnDecl> columns,
                               QObject* parent)
    : QAbstractTableModel(parent), alias_(std::move(alias)), table_(&table), columns_(std::move(columns)) {
    for (const GridColumnDecl& column : columns_) table_->decl().field(column.field);
    reload();
}

void TableGridModel::reload() {
    beginResetModel();
    rows_ = table_->fetch();
    endResetModel();
}

std::optional<std::int64_t> TableGridModel::recnoAt(int row) const {
    if (row < 0 || row >= rowCount()) return std::nullopt;
    return rows_[static_cast<std::size_t>(row)].recno();
}

int TableGridModel::rowOf(std::int64_t recno) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].recno() == recno) return static_cast<int>(i);
    return -1;
}

int TableGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const std::string& field = columns_[static_cast<std::size_t>(index.column())].field;
    const db::Record& row = rows_[static_cast<std::size_t>(index.row())];
    return qText(cellText(table_->decl().field(field), row[field]));
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return columns_[static_cast<std::size_t>(section)].caption;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const std::string& field = columns_[static_cast<std::size_t>(index.column())].field;
    const auto parsed = parseCell(table_->decl().field(field), utf8(value.toString()));
    if (!parsed) return false;
    db::Record& row = rows_[static_cast<std::size_t>(index.row())];
    table_->update(row.recno(), {{field, *parsed}});
    if (auto stored = table_->get(row.recno())) row = std::move(*stored);
    emit dataChanged(index, index);
    return true;
}

}  // namespace pelt::framework
