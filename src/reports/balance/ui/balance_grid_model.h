#pragma once
// The balance grid: kind caption, group, name and number of each row's book row, then beg and endr,
// written through as they are typed; group rows and liability rows painted, beg locked on group rows.
#include "framework/base/ui/row_grid_model.h"
#include "reports/balance/balance_form.h"

namespace pelt::reports::balance::ui {

class BalanceGridModel : public framework::RowGridModel {
    Q_OBJECT

public:
    explicit BalanceGridModel(BalanceForm& form, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    BalanceForm& form_;
};

}  // namespace pelt::reports::balance::ui
