/*
 * Shows a vector of database records as an editable Qt table and writes accepted edits straight
 * back into that vector. A column index picks the field name, the table declaration describes that
 * field, and one cell rule governs both formatting in data() and parsing in setData(). Nothing
 * here touches the database: the owner of the rows stores them, and calls reload() after changing
 * them outside the model.
 */
#include "reports/estimate/ui/request_grid_model.h"

#include "framework/base/cell_text.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/refusal.h"

namespace pelt::reports::estimate::ui {

namespace {

// Shared by data() and setData(), so text shown in a cell is read back under the rule that
// produced it.
constexpr framework::CellRule kRequestCells{.fieldDecimals = true, .trimText = true};

}  // namespace

RequestGridModel::RequestGridModel(const db::TableDecl& decl, std::vector<db::Record>& rows,
                                   std::vector<RequestColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), decl_(&decl), rows_(&rows), columns_(std::move(columns)) {}

int RequestGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_->size());
}

int RequestGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RequestGridModel::data(const QModelIndex& index, int role) const {
    // Both roles give the same text, so an editor opens with exactly what the cell displayed.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const std::string& field = column(index.column()).field;
    const db::Record& row = rows_->at(static_cast<std::size_t>(index.row()));
    return framework::qText(framework::cellText(decl_->field(field), row[field], kRequestCells));
}

QVariant RequestGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return column(section).caption;
}

Qt::ItemFlags RequestGridModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool RequestGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const std::string& field = column(index.column()).field;
    // The text is parsed before the row is touched, so a refused value leaves the old one in place
    // and no dataChanged goes out.
    const auto parsed =
        framework::parseCell(decl_->field(field), framework::utf8(value.toString()), kRequestCells);
    if (!parsed) {
        framework::refuseLater(*this, QStringLiteral("Невірне значення «%1»").arg(value.toString()));
        return false;
    }
    (*rows_)[static_cast<std::size_t>(index.row())][field] = *parsed;
    emit dataChanged(index, index);
    return true;
}

void RequestGridModel::reload() {
    // Nothing stands between the two calls because the rows have already changed; the reset makes
    // views ask for counts and cells again.
    beginResetModel();
    endResetModel();
}

}  // namespace pelt::reports::estimate::ui
