#include "framework/report/correct_parents.h"

#include "framework/report/cells.h"
#include "framework/report/kekv_digits.h"
#include "framework/report/row_lookup.h"
#include "platform/db/transaction.h"

namespace pelt::framework::report {

int do_correct_m(int digits, db::Table& table, std::int64_t aditp, const ReportCondition& condition) {
    if (table.decl().find("kekv") == nullptr) return 0;
    const bool hasDate = table.decl().find("datvz") != nullptr;
    int inserted = 0;
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(condition.toQuery(table.decl()))) {
        const std::int64_t code = wholeOf(row["kekv"]);
        // A code shorter than the levels (the total lines, Form 4-1's revenue lines) has no parents.
        if (GetPosCount(code) < digits) continue;
        const std::int64_t kpk = wholeOf(row["kpk"]);
        for (int i = 1; i < digits; ++i) {
            const std::int64_t head = GetLastPosis(code, i);
            if (head % 10 == 0) break;
            const std::int64_t parent = head * powerOf10(digits - i);
            if (IsKekvInVuz(parent, table, kpk)) continue;
            db::FieldValues values = {{"kpk", kpk}, {"kekv", parent}, {"p_adi_tp", aditp}};
            if (hasDate) values.emplace_back("datvz", row["datvz"]);
            table.insert(values);
            ++inserted;
        }
    }
    tx.commit();
    return inserted;
}

}  // namespace pelt::framework::report
