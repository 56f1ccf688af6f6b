#pragma once
// The older annual annexes: deposit operations on the zachto lines of rad_dod28y (form d_28y, its
// last row the total), and the allocations transferred to programme executors (form d_29y, one row per
// executor and programme, no total).
#include <cstdint>

#include "framework/annex/annex_form.h"
#include "reports/annual/annual_prints.h"

namespace pelt::reports::annual {

framework::annex::AnnexDeclaration annex28y();
// The total into the row of the largest number, the all-types sums for type 3, the subordinates merged by
// row number and totalled again.
framework::annex::AnnexHooks annex28yHooks();
// The report's rows with every amount and document, the hidden ones included.
AnnexPrintDecl annex28yPrint();

framework::annex::AnnexDeclaration annex29y();
// The subordinates merged by row number, their executors' names joined.
framework::annex::AnnexHooks annex29yHooks();
AnnexPrintDecl annex29yPrint();

// A d_29y row of the programme `kpk` and the spending unit `kvk`, numbered 10 above the report's largest
// row (10 for the first), with an empty name.
void insertProgrammeRow(framework::annex::AnnexForm& form, std::int64_t kpk, std::int64_t kvk);

}  // namespace pelt::reports::annual
