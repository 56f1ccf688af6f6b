#include "reports/estimate/ui/estimate_grid_model.h"

#include "framework/base/ui/qt_text.h"
#include "reports/estimate/estimate_columns.h"

namespace pelt::reports::estimate::ui {

namespace {

std::vector<framework::GridColumnDecl> gridColumns() {
    std::vector<framework::GridColumnDecl> out;
    for (const EstimateColumn& column : estimateColumns())
        out.push_back({.field = column.field,
                       .caption = framework::qText(column.caption),
                       .width = column.checkBox ? 60 : 100});
    return out;
}

}  // namespace

EstimateGridModel::EstimateGridModel(db::Table& koshto, RowSource rows, QObject* parent)
    : RowGridModel(koshto, gridColumns(), std::move(rows), parent) {
    setOptions({.cells = framework::kReportCells});
}

bool EstimateGridModel::isCheckBox(const QModelIndex& index) const {
    return index.isValid() && estimateColumns().at(static_cast<std::size_t>(index.column())).checkBox;
}

QVariant EstimateGridModel::data(const QModelIndex& index, int role) const {
    if (!isCheckBox(index)) return RowGridModel::data(index, role);
    if (role == Qt::CheckStateRole) {
        const db::Record* row = rowAt(index.row());
        const bool on = row != nullptr && (*row)[column(index.column()).field].decimal() != db::Decimal(0);
        return on ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) return {};
    return RowGridModel::data(index, role);
}

Qt::ItemFlags EstimateGridModel::flags(const QModelIndex& index) const {
    if (!isCheckBox(index)) return RowGridModel::flags(index);
    return (RowGridModel::flags(index) & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable;
}

bool EstimateGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!isCheckBox(index)) return RowGridModel::setData(index, value, role);
    if (role != Qt::CheckStateRole) return false;
    const bool on = value.toInt() == Qt::Checked;
    return RowGridModel::setData(index, on ? QStringLiteral("1") : QStringLiteral("0"), Qt::EditRole);
}

}  // namespace pelt::reports::estimate::ui
