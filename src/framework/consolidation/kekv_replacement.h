#pragma once
// KEKV replacement: rows re-keyed by replacement pairs (kpk read as a number, in table order, a later pair
// moving a new code again), then the tens, hundreds and thousands re-totalled from the codes below, cross
// marks put back where the rebuilt cell is 0. Only amounts move; the rows and their codes stay.
#include <span>
#include <string>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"

namespace pelt::framework::consolidation {

struct ReplacementShape {
    // Rows with equal values here and an equal kekv are one row.
    std::vector<std::string> keyFields;
    std::vector<std::string> amountColumns;
    // Every thousand is cleared before the hundreds are added, so one with nothing below it ends at 0.
    bool clearThousands = false;
};

// The transferred rows' shape: key kpk, p_adi_tp, datvz, d_m, m_k, oderg (and okpo in the head
// organisation's combined rows); amounts are the numeric fields of width 16 or more.
ReplacementShape transferShape(const db::TableDecl& decl, bool withOkpo);

void replaceKekv(std::vector<db::Record>& rows, const db::Table& zamKekv, const ReplacementShape& shape);

// is_zam_kekr_sv: one subordinate's rows for the summary prints by subordinate (key kpk, datvz,
// p_adi_tp; thousands cleared first).
void is_zam_kekr_sv(std::vector<db::Record>& rows, const db::Table& zamKekv,
                    std::span<const std::string> amountColumns);

}  // namespace pelt::framework::consolidation
