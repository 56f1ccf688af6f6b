#pragma once
// The grid over the work cursor of an energy report: a value cell takes typing only where its row's
// book formula is blank, a typed value goes into the report row of the line's key, the pink columns
// are painted; the code column takes typing that is never stored.
#include <set>
#include <string>

#include "framework/base/ui/row_grid_model.h"
#include "reports/energy/energy_report.h"

namespace pelt::reports::energy::ui {

class EnergyGridModel : public framework::RowGridModel {
    Q_OBJECT

public:
    // `decl` (the cursor's, see workCursorDecl) must outlive the model.
    EnergyGridModel(const ReportTables& tables, const ReportId& id, const db::TableDecl& decl,
                    const std::vector<std::string>& headers, QObject* parent = nullptr);

    void setPink(std::set<std::string> fields) { pink_ = std::move(fields); }
    const std::set<std::string>& pink() const { return pink_; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::set<std::string> pink_;
};

}  // namespace pelt::reports::energy::ui
