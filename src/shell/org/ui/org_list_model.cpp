/*
 * Adapts an OrgList to Qt's model interface. Both ways of changing the rows go through a model
 * reset, after which a view has no current row, so the caller has to show the list's selection
 * again.
 */
#include "shell/org/ui/org_list_model.h"

namespace pelt::shell {

void OrgListModel::setList(OrgList list) {
    beginResetModel();
    list_ = std::move(list);
    endResetModel();
}

void OrgListModel::replaceRows(std::vector<OrgListRow> rows) {
    beginResetModel();
    list_.replaceRows(std::move(rows));
    endResetModel();
}

int OrgListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.rows().size());
}

QVariant OrgListModel::data(const QModelIndex& index, int role) const {
    const auto& rows = list_.rows();
    // An index beyond the present rows gives an empty QVariant instead of a read outside the
    // vector.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows.size()) return {};
    const auto& row = rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(row.display());
        case Qt::UserRole:
            return QString::fromStdString(row.key);
        default:
            return {};
    }
}

}  // namespace pelt::shell
