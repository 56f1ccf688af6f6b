/*
 * Prepares three ways of taking subordinates' rows into an open report and hands each to
 * do_sum_uorg, which does the reading and writing. They differ in the key that pairs the rows: the
 * account number, no pairing at all (rows are copied), or the row number. What is special to an
 * annex is passed in as callbacks: a row for a missing account, the merging of two rows, the
 * joining of names. op is 0 for adding; other values take away.
 */
#include "reports/annual/account_merge.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/report/cell_merge.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::reports::annual {
namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

constexpr std::int64_t kTotalRow = 9999;

std::int64_t nstrOf(const db::Record& row) { return report::wholeOf(row["nstr"]); }

std::string trimmedText(const db::Value& cell) { return std::string(text::trimBlanks(cell.text())); }

// The account a row of annex 22 stands for: the total row apart from every account.
std::string accountOf(const db::Record& row) {
    // The prefix keeps the two kinds of key apart whatever num holds: account 12 gives "num 12",
    // the total row "total" even if its num is filled.
    return nstrOf(row) == kTotalRow ? std::string("total") : "num " + std::string(row["num"].text());
}

// Leaves the total row out, or new rows would be numbered from 10000. Rows 1, 2, 7 and 9999 give
// 7, so the next is 8; an empty report gives 0.
std::int64_t lastRowNumber(const std::vector<db::Record>& own) {
    std::int64_t last = 0;
    for (const db::Record& row : own)
        if (nstrOf(row) != kTotalRow) last = std::max(last, nstrOf(row));
    return last;
}

// The subordinates' names that merged into each row, in the order they merged; a blank one is no name.
std::map<std::size_t, std::string> joinedNames(std::span<const consolidation::PlacedRow> placed) {
    // Keyed by the position of the receiving row in the report's rows, which joinNames uses as its
    // index.
    std::map<std::size_t, std::string> joined;
    for (const consolidation::PlacedRow& from : placed) {
        const std::string theirs = trimmedText(from.row["cname"]);
        if (theirs.empty()) continue;
        std::string& names = joined[from.into];
        names += (names.empty() ? "" : ", ") + theirs;
    }
    return joined;
}

// Adding puts the subordinates' names after the own one; taking away leaves what was there before them.
// A name changed since the adding is kept as it stands.
void joinNames(std::vector<db::Record>& rows, std::span<const consolidation::PlacedRow> placed, int op) {
    // Own "A" with "B" and "C" merged becomes "A, B, C"; taking away cuts the tail ", B, C" and
    // leaves "A". The tail has to match to the letter, so a subordinate renamed in between, or
    // merged in another order, leaves the cell untouched.
    for (const auto& [into, theirs] : joinedNames(placed)) {
        db::Value& cell = rows[into]["cname"];
        const std::string mine = trimmedText(cell);
        if (op == 0) {
            cell = mine.empty() ? theirs : mine + ", " + theirs;
        } else if (mine == theirs) {
            // With no own name the adding stored theirs without a leading comma, so the tail test
            // would miss it.
            cell = std::string();
        } else if (const std::string tail = ", " + theirs; mine.ends_with(tail)) {
            cell = mine.substr(0, mine.size() - tail.size());
        }
    }
}

}  // namespace

consolidation::ConsolidationResult mergeSubordinateAccounts(const consolidation::OrgTree& tree,
                                                            db::Table& table,
                                                            const report::ReportCondition& condition,
                                                            int op) {
    std::vector<db::Record> own = table.fetch(condition.toQuery(table.decl()));
    // Appended rows take the mark the own rows have now, so that the flip of is_sum at the end
    // leaves old and new rows alike. An empty report counts as not consolidated.
    const bool consolidated = !own.empty() && own.front()["is_sum"].logical();
    const bool ownTotal =
        std::ranges::any_of(own, [](const db::Record& r) { return nstrOf(r) == kTotalRow; });
    std::int64_t appended = lastRowNumber(own);
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = condition},
        .carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"num"}},
        .hookReads = {"num", "cname_kaz", "sum_z", "what_d"},
        // A subordinate's total row merges only into the own total row.
        .keys = [ownTotal](const db::Table&, const db::Table&) -> consolidation::RowKeyOf {
            // Without a key the subordinate's total row is passed over; given one, it would count
            // as a missing account and be appended as an ordinary row.
            return [ownTotal](const db::Record& row) -> std::optional<std::string> {
                if (nstrOf(row) == kTotalRow && !ownTotal) return std::nullopt;
                return accountOf(row);
            };
        },
        .order = "nstr"};
    // The condition's equal values put the new row into this report, and num has to be copied for
    // the hook to accept the pair. The amount starts at zero and the hook then merges the source
    // into it: 120.50 becomes 120.50 on adding and -120.50 on taking away. The counter is held by
    // reference, so numbers run on across subordinates.
    open.missingRow = [&](const db::Record& source) {
        db::Record row = table.blank();
        for (const auto& [field, value] : condition.equalValues()) row[field] = value;
        row["nstr"] = ++appended;
        row["num"] = source["num"];
        row["what_d"] = source["what_d"];
        row["sum_z"] = db::Decimal::fromMantissa(0, table.decl().field("sum_z").decimals);
        row["is_sum"] = consolidated;
        return row;
    };
    // The bank name is overwritten at each merge, even by a blank one and also on taking away, so
    // the subordinate merged last decides it. The amount changes only where mergedCell gives a
    // value.
    const consolidation::RowHook hook = [](const db::Layout&, const db::Layout&) -> consolidation::RowMerge {
        return [](db::Record& to, const db::Record& from, int how) {
            if (accountOf(to) != accountOf(from)) return false;
            to["cname_kaz"] = trimmedText(from["cname_kaz"]);
            if (const auto sum = report::mergedCell(to["sum_z"], from["sum_z"], how)) to["sum_z"] = *sum;
            return true;
        };
    };
    return consolidation::do_sum_uorg(tree, open, hook, op);
}

// SameRowSum gets no columns because nothing is added up here: the Copy policy moves whole rows,
// and uorg tells the copied ones from the own ones.
consolidation::ConsolidationResult copySubordinateRows(const consolidation::OrgTree& tree, db::Table& table,
                                                       const report::ReportCondition& condition, int op) {
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = condition},
        .carryUp =
            report::CarryUp{.policy = report::CarryPolicy::Copy, .leftOut = {kTotalRow}, .fromOrg = "uorg"}};
    return consolidation::do_sum_uorg(tree, open, consolidation::SameRowSum({}), op);
}

// Sets no missingRow, unlike the merge by account, so a number the report lacks has nowhere to go.
// The flag is named joinsNames because joinNames would hide the function assigned below.
consolidation::ConsolidationResult mergeSubordinatesByRowNumber(const consolidation::OrgTree& tree,
                                                                db::Table& table,
                                                                const report::ReportCondition& condition,
                                                                std::span<const std::string> amounts,
                                                                bool joinsNames, int op) {
    std::vector<std::string> merged(amounts.begin(), amounts.end());
    // cname is read for joinNames but kept out of the summed columns, being text.
    std::vector<std::string> reads = merged;
    if (joinsNames) reads.emplace_back("cname");
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = condition},
        .carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"nstr"}},
        .hookReads = reads,
        .order = "nstr"};
    if (joinsNames) open.afterMerge = joinNames;
    return consolidation::do_sum_uorg(tree, open, consolidation::SameRowSum(merged), op);
}

}  // namespace pelt::reports::annual
