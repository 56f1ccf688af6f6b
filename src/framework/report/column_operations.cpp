/*
 * Rewrites amounts across report columns, either in the table or in one record in memory.
 * Rounding, division and zeroing each hand changeCells a function for the new amount; it fetches
 * the shown rows and updates them by record number, within a transaction its caller opens and
 * commits. mergeRows changes only the record it is given and writes nothing to a table.
 */
#include "framework/report/column_operations.h"

#include <functional>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::framework::report {
namespace {

void changeCells(db::Table& table, const ReportCondition& shown, std::span<const std::string> columns,
                 bool crossedToo, const std::function<db::Decimal(const db::Decimal&)>& change) {
    for (const db::Record& row : table.fetch(shown.toQuery(table.decl()))) {
        db::FieldValues values;
        for (const std::string& c : columns)
            if (crossedToo || !isCrossCell(row[c])) values.emplace_back(c, change(amountOf(row[c])));
        // A row whose listed cells were all passed over as crossed gets no update.
        if (!values.empty()) table.update(row.recno(), values);
    }
}

}  // namespace

bool mergeRows(db::Record& target, const db::Record& source, std::span<const std::string> columns, int op) {
    if (wholeOf(target["nstr"]) != wholeOf(source["nstr"])) return false;
    for (const std::string& c : columns) {
        if (!target.layout().find(c) || !source.layout().find(c)) continue;
        // An empty result from mergedCell leaves the target's cell as it was.
        if (const auto merged = mergedCell(target[c], source[c], op)) target[c] = *merged;
    }
    return true;
}

void roundColumns(db::Table& table, const ReportCondition& shown, std::span<const std::string> columns,
                  int decimals, bool keepCrossed) {
    db::Transaction tx(table.container());
    // Rounding to fewer places still stores two decimals: with `decimals` 0, 1234.56 becomes
    // 1235.00.
    changeCells(table, shown, columns, !keepCrossed,
                [decimals](const db::Decimal& v) { return v.rounded(decimals).rescaled(2); });
    tx.commit();
}

void divideColumnsBy1000(db::Table& table, const ReportCondition& shown, std::span<const std::string> columns,
                         bool keepCrossed) {
    db::Transaction tx(table.container());
    changeCells(table, shown, columns, !keepCrossed,
                [](const db::Decimal& v) { return db::Decimal::divide(v, db::Decimal(1000), 2); });
    tx.commit();
}

void zeroColumns(ReportForm& form, std::span<const std::string> columns) {
    db::Table& table = form.table();
    db::Transaction tx(table.container());
    // Passing true overwrites the cross marks with 0 too, so do_corr_for_x has to follow before
    // the commit.
    changeCells(table, form.condition(), columns, true, [](const db::Decimal&) { return db::Decimal(0); });
    form.do_corr_for_x();
    tx.commit();
}

}  // namespace pelt::framework::report
