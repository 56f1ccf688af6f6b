#include "shell/org/ui/settings_copy_model.h"

namespace pelt::shell {
namespace {

constexpr int kDescColumn = 0;
constexpr int kValueColumn = 1;

}  // namespace

SettingsCopyModel::SettingsCopyModel(std::vector<SettingCopy>& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {}

int SettingsCopyModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SettingsCopyModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant SettingsCopyModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    return QString::fromStdString(index.column() == kDescColumn ? row.c_desc : row.c_val);
}

QVariant SettingsCopyModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == kDescColumn ? QStringLiteral("Параметр") : QStringLiteral("Значение");
}

Qt::ItemFlags SettingsCopyModel::flags(const QModelIndex& index) const {
    auto flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == kValueColumn) flags |= Qt::ItemIsEditable;
    return flags;
}

bool SettingsCopyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != kValueColumn ||
        role != Qt::EditRole)
        return false;
    rows_[static_cast<std::size_t>(index.row())].c_val = value.toString().toStdString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

}  // namespace pelt::shell
