/*
 * Adds the subordinates' amounts to a report's rows, or takes them back, pairing rows by number.
 * All subordinates are read before the transaction opens. From then on each change goes both to
 * the table and to `own`, the copy in memory, so a later source row builds on the earlier ones. At
 * the end is_sum is flipped, and the rows before and after are handed to BroughtIn.
 */
#include "framework/annex/row_number_merge.h"

#include <algorithm>

#include "framework/annex/annex_filter.h"
#include "framework/annex/cross_rule.h"
#include "framework/annex/subordinate_rows.h"
#include "framework/consolidation/brought_in.h"
#include "framework/consolidation/field_widths.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::framework::annex {
namespace {

using framework::report::amountOf;
using framework::report::wholeOf;

constexpr framework::annex::CrossRule kRule{.crosses = true};

// An amount of 250 stays 250 for op 0 and becomes -250 for any other op.
db::Decimal signedAmount(const db::Value& source, int op) {
    const db::Decimal amount = kRule.counted(source);
    return op == 0 ? amount : -amount;
}

}  // namespace

bool mergeByRowNumber(const framework::consolidation::OrgTree& tree, db::Table& table,
                      const framework::report::ReportCondition& report,
                      const std::vector<std::string>& amounts, int op, bool appendMissing) {
    const std::vector<framework::annex::SubordinateRows> subordinates =
        framework::annex::readSubordinates(tree, table.decl(), report);
    if (subordinates.empty()) return false;
    db::Transaction tx(table.container());
    std::vector<db::Record> own = table.fetch(report.toQuery(table.decl()));
    // Copied before the first change, so it holds the old amounts and lacks the rows appended
    // later.
    const std::vector<db::Record> before = own;
    const framework::consolidation::FieldWidths widths(table);
    for (const framework::annex::SubordinateRows& subordinate : subordinates)
        for (const db::Record& source : subordinate.rows) {
            const auto match = std::ranges::find_if(
                own, [&](const db::Record& row) { return wholeOf(row["nstr"]) == wholeOf(source["nstr"]); });
            if (match != own.end()) {
                db::FieldValues changed;
                for (const std::string& f : amounts) {
                    // A crossed own amount is passed over; when all of them are crossed, `changed`
                    // stays empty and the row is not written.
                    if (kRule.crossed((*match)[f])) continue;
                    (*match)[f] = amountOf((*match)[f]) + signedAmount(source[f], op);
                    // The sum is kept in `own` as well: an own 100 meeting 10 and then 5 from two
                    // subordinates becomes 110, then 115.
                    changed.emplace_back(f, (*match)[f]);
                }
                // The merged row is tested against the field widths before it is written.
                widths.require(*match, subordinate.org, wholeOf(source["nstr"]));
                if (!changed.empty()) table.update(match->recno(), changed);
                continue;
            }
            if (!appendMissing) continue;
            db::FieldValues values = framework::annex::reportValues(report);
            for (const char* f : {"nstr", "kpk", "kekv", "cname"}) values.emplace_back(f, source[f]);
            values.emplace_back("is_sum", false);
            for (const std::string& f : amounts) values.emplace_back(f, signedAmount(source[f], op));
            // Read back from the table because the record number and the stored fields are needed
            // below; the width test therefore follows the insertion here, still before the commit.
            own.push_back(*table.get(table.insert(values)));
            widths.require(own.back(), subordinate.org, wholeOf(source["nstr"]));
        }
    // Fetched again so that appended rows are flipped too: inserted with false, they end as true.
    for (const db::Record& row : table.fetch(report.toQuery(table.decl())))
        table.update(row.recno(), {{"is_sum", !row["is_sum"].logical()}});
    std::vector<std::int64_t> recnos;
    std::vector<bool> summed;
    for (const db::Record& row : own) {
        recnos.push_back(row.recno());
        // `own` still holds the flags from before the flip, so the negation gives what the table
        // now has.
        summed.push_back(!row["is_sum"].logical());
    }
    framework::consolidation::BroughtIn(table).merged(before, own, recnos, summed);
    tx.commit();
    return true;
}

}  // namespace pelt::framework::annex
