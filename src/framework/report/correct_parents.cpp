/*
 * Completes the code hierarchy of a report: it cuts each row's code to its leading digits, pads
 * them with zeros and inserts the codes that are absent. The table is queried again before each
 * insert, so a parent added for one row is found when a later row needs it, provided the new row
 * meets the condition too.
 */
#include "framework/report/correct_parents.h"

#include "framework/report/cells.h"
#include "framework/report/kekv_digits.h"
#include "platform/db/transaction.h"

namespace pelt::framework::report {
namespace {

constexpr const char* kKeyFields[] = {"datvz", "d_m", "m_k", "oderg", "tp"};

bool holds(const db::Table& table, const ReportCondition& condition, std::int64_t kpk, std::int64_t code) {
    ReportCondition c = condition;
    c.add("kpk", kpk).add("kekv", code);
    return table.count(c.toQuery(table.decl())) > 0;
}

}  // namespace

int do_correct_m(int digits, db::Table& table, std::int64_t aditp, const ReportCondition& condition,
                 const ParentRowNumber& rowNumber) {
    if (table.decl().find("kekv") == nullptr) return 0;
    const bool numbered = rowNumber && table.decl().find("nstr") != nullptr;
    int inserted = 0;
    db::Transaction tx(table.container());
    // The rows are fetched before the loop starts, so inserted parents are not visited themselves.
    for (const db::Record& row : table.fetch(condition.toQuery(table.decl()))) {
        const std::int64_t code = wholeOf(row["kekv"]);
        // A code shorter than the levels (the total lines, Form 4-1's revenue lines) has no parents.
        if (GetPosCount(code) < digits) continue;
        const std::int64_t kpk = wholeOf(row["kpk"]);
        for (int i = 1; i < digits; ++i) {
            const std::int64_t head = GetLastPosis(code, i);
            // From here on the heads only repeat a code already handled: for 2200, i = 2 gives
            // 2200 itself, and i = 3 gives 220, which would lead to 2200 again.
            if (head % 10 == 0) break;
            const std::int64_t parent = head * powerOf10(digits - i);
            if (holds(table, condition, kpk, parent)) continue;
            db::FieldValues values = {{"kpk", kpk}, {"kekv", parent}, {"p_adi_tp", aditp}};
            for (const char* field : kKeyFields)
                if (table.decl().find(field) != nullptr) values.emplace_back(field, row[field]);
            if (numbered) values.emplace_back("nstr", rowNumber(parent));
            table.insert(values);
            ++inserted;
        }
    }
    tx.commit();
    return inserted;
}

}  // namespace pelt::framework::report
