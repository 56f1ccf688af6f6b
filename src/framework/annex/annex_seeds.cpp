/*
 * Inserts the seed rows a report lacks, judged by the key values read once before the first
 * insert.
 */
#include "framework/annex/annex_seeds.h"

#include <set>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::framework::annex {
namespace {

// A seed row without the key field counts as key 0.
std::int64_t keyOf(const db::FieldValues& row, const std::string& key) {
    for (const auto& [field, value] : row)
        if (field == key) return report::wholeOf(value);
    return 0;
}

}  // namespace

int addSeedRows(db::Table& table, const report::ReportCondition& report,
                const std::vector<db::FieldValues>& rows, const db::FieldValues& extra,
                const std::string& key) {
    std::set<std::int64_t> present;
    for (const db::Record& row : table.fetch(report.toQuery(table.decl())))
        present.insert(report::wholeOf(row[key]));
    db::Transaction tx(table.container());
    int added = 0;
    for (const db::FieldValues& seed : rows) {
        // The insert both tests and records the key: with 1 and 2 present, seeds 2, 3, 3 add a
        // single row 3, the repeat being skipped as well.
        if (!present.insert(keyOf(seed, key)).second) continue;
        db::FieldValues values = report.equalValues();
        values.insert(values.end(), extra.begin(), extra.end());
        values.insert(values.end(), seed.begin(), seed.end());
        table.insert(values);
        ++added;
    }
    tx.commit();
    return added;
}

}  // namespace pelt::framework::annex
