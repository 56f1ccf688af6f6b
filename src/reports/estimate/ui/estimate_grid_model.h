#pragma once
// The estimate editor's grid over koshto: the 50 columns, edits written at once, the change and
// material-assets flags as check boxes.
#include "framework/base/ui/row_grid_model.h"

namespace pelt::reports::estimate::ui {

class EstimateGridModel : public framework::RowGridModel {
    Q_OBJECT
public:
    EstimateGridModel(db::Table& koshto, RowSource rows, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    bool isCheckBox(const QModelIndex& index) const;
};

}  // namespace pelt::reports::estimate::ui
