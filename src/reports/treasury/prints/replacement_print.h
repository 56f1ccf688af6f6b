#pragma once
// The replacement print: a copy of the report whose amounts of some KEKV codes are moved to other
// codes by the organisation's pairs for the report's KPK, with the code roll-up rebuilt on the copy.
#include <cstdint>
#include <vector>

#include "platform/db/table.h"
#include "reports/treasury/prints/form_print_rows.h"

namespace pelt::reports::treasury::prints {

struct KekvPair {
    std::int64_t chto_kekv = 0;
    std::int64_t nachto_kekv = 0;
};

// The pairs of zam_kekv whose kpk text reads as `nkpk`, in stored order; marked rows do not count.
std::vector<KekvPair> kekvPairs(const db::Table& zamKekv, std::int64_t nkpk);

// The replacement print's copy of `stored` (every row of the report, ordered by row number): codes
// moved along the pairs in stored order, amounts regrouped on the stored codes, the tens, hundreds and
// thousands rolled up, the limit rule of Forms 2 and 4-3 applied and the stored cross marks restored
// where the copy holds 0. Form 2 in currency moves only its hryvnia columns.
std::vector<FormPrintRow> replacementCopy(const TreasuryLayout& form, const std::vector<FormPrintRow>& stored,
                                          const std::vector<KekvPair>& pairs);

// The replacement print's rows: the copy of the window's report by the pairs of its KPK, as the print
// keeps them (rows of tens with a known KPK).
std::vector<FormPrintRow> replacementPrintRows(const TreasuryLayout& form, const db::Table& report,
                                               const db::Table& kpkBook, const db::Table& zamKekv,
                                               const framework::report::ReportIdentity& id);

}  // namespace pelt::reports::treasury::prints
