#pragma once
// The row-number columns of the row book that annex 6 (rad_d1s) and Form 4-n (rad_d4n) read.
#include "schema/report_schema.h"

namespace pelt::reports::self_supporting {

inline constexpr const char* kAnnexSixBookColumn = "rad_d1s";
inline constexpr const char* kResearchBookColumn = "rad_d4n";

void addSelfSupportingTables(schema::ReportSchema& schema);

}  // namespace pelt::reports::self_supporting
