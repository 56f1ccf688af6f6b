/*
 * Completes spr_koef and spr_pred by inserting rows only where they are absent. Both group
 * functions select by the same ngrp query, and the numbering one hands an empty group to the
 * creating one, which already writes the month numbers.
 */
#include "reports/payroll/labour/labour_books.h"

#include <set>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace pelt::reports::payroll::labour {
namespace {

db::Query ofGroup(int group) { return {.where = "ngrp = :ngrp", .params = {{"ngrp", group}}}; }

}  // namespace

void ensureKoefGroup(db::Table& sprKoef, int group) {
    if (sprKoef.count(ofGroup(group)) > 0) return;
    db::Transaction tx(sprKoef.container());
    for (int m = 1; m <= 12; ++m)
        sprKoef.insert(
            {{"ngrp", group}, {"cname", kKoefMonths[static_cast<std::size_t>(m - 1)]}, {"nmonth", m}});
    tx.commit();
}

void ensureKoefGroupNumbered(db::Table& sprKoef, int group) {
    if (sprKoef.count(ofGroup(group)) == 0) return ensureKoefGroup(sprKoef, group);
    const std::vector<db::Record> rows = sprKoef.fetch(ofGroup(group));
    std::size_t first = 0;
    while (first < rows.size() && rows[first]["cname"].text() != kKoefMonths[0]) ++first;
    db::Transaction tx(sprKoef.container());
    // Without a January row, first equals rows.size() and nothing is updated. With January at
    // index 2, the rows at 2 to 13 get 1 to 12; a shorter group stops at its last row.
    for (std::size_t i = first; i < rows.size() && i < first + 12; ++i)
        sprKoef.update(rows[i].recno(), {{"nmonth", static_cast<int>(i - first + 1)}});
    tx.commit();
}

db::Decimal defaultPredAmount(int num) {
    static constexpr int kBounds[] = {150, 237, 200, 250, 275, 300, 325, 387, 400, 500, 600, 750, 1000, 2000};
    // 21 reads index 0 (150) and 34 reads index 13 (2000); the range test keeps the index inside
    // the array, and 1 to 20 get 0.
    return num >= 21 && num <= 34 ? db::Decimal(kBounds[num - 21]) : db::Decimal(0);
}

void ensurePredRows(db::Table& sprPred) {
    std::set<std::int64_t> present;
    for (const db::Record& r : sprPred.fetch({.fields = {"num"}}))
        present.insert(r["num"].decimal().rescaled(0).mantissa());
    db::Transaction tx(sprPred.container());
    for (int num = 1; num <= 34; ++num)
        if (!present.contains(num)) sprPred.insert({{"num", num}, {"summe", defaultPredAmount(num)}});
    tx.commit();
}

}  // namespace pelt::reports::payroll::labour
