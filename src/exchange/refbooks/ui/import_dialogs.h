#pragma once
// The reference-book imports' windows: the import mode ("import_data"), the estimate's report type and
// fund ("eq_adi_tp_and_vqfond"), and the three menu operations run on them.
#include <optional>
#include <vector>

#include "exchange/refbooks/reference_imports.h"

class QWidget;

namespace pelt::exchange::refbooks::ui {

// The mode chosen, opening on `preset`; nullopt when cancelled.
std::optional<ImportMode> import_data(QWidget* parent, ImportMode preset);
// The report type (one of `types`) and the fund digit; nullopt when cancelled. OK without a type chosen
// says "Вы ввели не все данные!" and keeps the window open.
std::optional<EstimateTarget> eq_adi_tp_and_vqfond(QWidget* parent, const std::vector<ReportType>& types);

// do_import_kpk, do_import_zachto, do_import_koshto over the current organisation.
void runImportOf(ReferenceBook book, QWidget* parent);

}  // namespace pelt::exchange::refbooks::ui
