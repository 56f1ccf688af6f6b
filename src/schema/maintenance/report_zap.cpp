/*
 * Empties report tables, or strips them of rows with a foreign KPK, and words the result for the
 * user. Both operations first settle which boxes apply, which also proves that their tables exist,
 * and only then open a transaction, commit it after the last table and build the summary.
 */
#include "schema/maintenance/report_zap.h"

#include <vector>

#include "framework/report/kekv_digits.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/maintenance/maintenance_error.h"

namespace pelt::schema::maintenance {

namespace {

// The ticked boxes that pass `filter`, after checking that each of their tables exists.
template <typename Filter>
std::vector<const ZapBox*> chosenBoxes(const db::Container& report, const ZapTicks& ticked, Filter filter) {
    // The pointers lead into the constant kZapBoxes, so they stay valid for the whole run.
    std::vector<const ZapBox*> boxes;
    for (std::size_t i = 0; i < kZapBoxes.size(); ++i) {
        // The filter comes before the existence check, so a missing table that the operation would
        // skip raises no error.
        if (!ticked[i] || !filter(kZapBoxes[i])) continue;
        if (const std::string reason = zapBoxUnavailable(report, kZapBoxes[i]); !reason.empty())
            throw MaintenanceError(reason);
        boxes.push_back(&kZapBoxes[i]);
    }
    return boxes;
}

std::string summary(std::string_view heading, std::string_view linePrefix,
                    const std::vector<const ZapBox*>& boxes) {
    // No box is left either when nothing was ticked or when the clean-up was asked only for tables
    // that are not cleanable.
    if (boxes.empty()) return std::string(kZapReminder);
    std::string text(heading);
    for (const ZapBox* box : boxes)
        text += "\n" + std::string(linePrefix) + std::string(box->table) + "  (" +
                std::to_string(box->number) + ")";
    // The total counts tables, not rows.
    return text + "\n\n Всего отчищено: " + std::to_string(boxes.size());
}

bool foreignKpk(const db::Value& kpk, std::int64_t codeSet) {
    const std::int64_t code = kpk.decimal().rescaled(0).mantissa();
    // The code -1 is exempt and is never compared with the code set.
    return code != -1 && framework::report::GetLastPosis(code, 3) != codeSet;
}

}  // namespace

std::string zapBoxUnavailable(const db::Container& report, const ZapBox& box) {
    if (report.hasTable(box.table)) return {};
    return "Таблиця " + std::string(box.table) + " ще не створена в базі даних звітів";
}

std::string zapTables(db::Container& report, const ZapTicks& ticked) {
    const auto boxes = chosenBoxes(report, ticked, [](const ZapBox&) { return true; });
    db::Transaction transaction(report);
    for (const ZapBox* box : boxes) db::Table::stored(report, box->table).zap();
    transaction.commit();
    return summary("ZAP:", "ZAP IN ", boxes);
}

std::string cleanForeignKpk(db::Container& report, const ZapTicks& ticked, std::int64_t codeSet) {
    const auto boxes = chosenBoxes(report, ticked, [](const ZapBox& box) { return box.cleanable; });
    db::Transaction transaction(report);
    for (const ZapBox* box : boxes) {
        auto table = db::Table::stored(report, box->table);
        auto cursor = table.select();
        // Record numbers are gathered first and marked after the scan, so the cursor never walks
        // rows that are changing under it. Packing waits until the last mark, because the gathered
        // numbers must still point at the same rows.
        std::vector<std::int64_t> foreign;
        while (cursor.next())
            if (foreignKpk(cursor.record()["kpk"], codeSet)) foreign.push_back(cursor.record().recno());
        for (const std::int64_t recno : foreign) table.markDeleted(recno);
        table.pack();
    }
    transaction.commit();
    return summary("Очистка таблиц от записей с КПК несовпадающим с КВК:", "Очищена от лишних КПК ", boxes);
}

}  // namespace pelt::schema::maintenance
