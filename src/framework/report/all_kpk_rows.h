#pragma once
// The temporary all-programme rows (kpk -1) of the treasury report tables, built before the
// consistency rules run for all programmes and removed afterwards.
#include "platform/db/container.h"

namespace pelt::framework::report {

// Builds the all-programme rows of every treasury table the report database holds, for budget kind
// gOrMBud + 1, in one transaction.
void do_kpk_1(db::Container& reportDb, int gOrMBud);
// Marks the all-programme rows deleted: every kpk -1 row, and in form_dod232y every type-3 row.
void del_kpk_1(db::Container& reportDb);

}  // namespace pelt::framework::report
