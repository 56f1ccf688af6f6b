/*
 * Brings the stored order numbers back in line with the row book. The book is read once, then each
 * balance row is looked up by its p_bal_spr and written only when its number differs.
 */
#include "reports/balance/sort_balance.h"

#include "framework/report/cells.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/balance/balance_books.h"
#include "schema/report_schema.h"

namespace pelt::reports::balance {

std::int64_t sort_balance(db::Container& reports) {
    if (!reports.hasTable("balance") || !reports.hasTable("bal_spr")) return 0;
    db::Table rows(reports, *schema::reportSchema().find("balance"));
    const db::Table book(reports, *schema::reportSchema().find("bal_spr"));
    const BalanceBooks books = BalanceBooks::read(book, nullptr);
    std::int64_t changed = 0;
    db::Transaction tx(reports);
    for (const db::Record& r : rows.fetch({.where = {}, .params = {}, .order = {}, .withDeleted = true})) {
        const BookRow* found = books.row(r["p_bal_spr"].text());
        // Equal numbers are skipped, so a second run straight after the first writes nothing and
        // returns 0.
        if (found == nullptr || framework::report::wholeOf(r["nord"]) == found->nstr) continue;
        rows.update(r.recno(), {{"nord", found->nstr}});
        ++changed;
    }
    tx.commit();
    return changed;
}

}  // namespace pelt::reports::balance
