/*
 * Hands the open annex's table, condition and identity to the shared all-types sum, with adi_tp
 * taken from the container that holds the annex table.
 */
#include "reports/balance/report_types_sum.h"

#include "framework/report/all_types_sum.h"

namespace pelt::reports::balance {

void sumOtherReportTypes(framework::annex::AnnexForm& form, const std::vector<std::string>& fields) {
    if (form.identity().naditp != 3) return;
    const db::Table adiTp = db::Table::stored(form.table().container(), "adi_tp");
    framework::report::sumAllTypes(form.table(), form.condition(), adiTp, form.identity(), fields);
}

}  // namespace pelt::reports::balance
