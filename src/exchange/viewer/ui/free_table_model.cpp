/*
 * Presents a FreeTableFile to Qt views without keeping any cells of its own. Reads go straight to
 * the file object, and an edit goes through its setCell, which writes to disk before the view is
 * told of the change.
 */
#include "exchange/viewer/ui/free_table_model.h"

#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/refusal.h"

namespace pelt::exchange::viewer::ui {

// Keeps a reference only, so the file object must outlive the model.
FreeTableModel::FreeTableModel(FreeTableFile& file, QObject* parent)
    : QAbstractTableModel(parent), file_(file) {}

int FreeTableModel::rowCount(const QModelIndex& parent) const {
    // Qt asks for the children of a cell through a valid parent; a flat table has none.
    return parent.isValid() ? 0 : static_cast<int>(file_.table().rows.size());
}

int FreeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(file_.table().fields.size());
}

QVariant FreeTableModel::data(const QModelIndex& index, int role) const {
    // Both roles give the same text, so an editor opens with what the cell shows.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return framework::qText(
        file_.cellText(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column())));
}

QVariant FreeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return framework::qText(file_.table().fields.at(static_cast<std::size_t>(section)).name);
    const auto& row = file_.table().rows.at(static_cast<std::size_t>(section));
    // The header uses the number stored in the row, not its position in the grid; a deleted row 7
    // reads "7 *".
    return QString::number(row.number) + (row.deleted ? QStringLiteral(" *") : QString());
}

Qt::ItemFlags FreeTableModel::flags(const QModelIndex& index) const {
    // Every cell is offered for editing, even in a field type that parseValue does not accept;
    // such an edit is refused when it is committed.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool FreeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole) return false;
    try {
        file_.setCell(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()),
                      framework::utf8(value.toString()));
    } catch (const ViewerError& error) {
        framework::refuseLater(*this, QString::fromUtf8(error.what()));
        // No dataChanged is sent, and setCell has kept the old table, so the cell goes back to its
        // former text.
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

}  // namespace pelt::exchange::viewer::ui
