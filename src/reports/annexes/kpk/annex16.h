#pragma once
// Annex 16 (form d_30y_n): payables by KEKV code for one programme, rolled up the code hierarchy and
// closed by "Разом: "; -1 is an amount. The subordinates' rows merge by code, unmatched codes appended.
#include <cstdint>

#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes::kpk {

// The total row's number: it sorts after every KPK × 1000 + code.
inline constexpr std::int64_t kAnnex16TotalNumber = 999'999'999'999'999'999;

// Captioned "Додаток 29" for the period kind 3 (the annual menu's), else "Додаток 16".
framework::annex::AnnexDeclaration annex16(std::int64_t mk = 1);
// The totals, the merge by code, "КПК+" and the blank row of an empty report on opening.
framework::annex::AnnexHooks annex16Hooks();

// The totals of the report (`id` gives its KPK and type) in one transaction: the total row rebuilt
// from the code hierarchy's thousands and the first row without a code; for type 3 the rows rebuilt as
// the per-code sums of types 1 and 2. Rebuilt rows take the report's consolidated mark.
void totalAnnex16(db::Table& table, const framework::report::ReportCondition& report,
                  const framework::report::ReportIdentity& id);

}  // namespace pelt::reports::annexes::kpk
