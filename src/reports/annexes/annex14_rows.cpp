/*
 * Computes the totals of annex 14 in the table itself and numbers its rows. totalBranchAccounts
 * removes the old total rows, lets rollUp build the parent codes of each programme, adds the total
 * rows and numbers everything at the end. dropTotalParents and renumberBranchAccounts serve the
 * correction and work on whatever rows stand by then. The condition passed in marks out the
 * report, and new rows copy its fields so that they belong to it.
 */
#include "reports/annexes/annex14_rows.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "framework/annex/cross_rule.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::reports::annexes {
namespace {

namespace report = framework::report;

constexpr std::array<const char*, 5> kCells = {"c1", "c2", "c3", "c4", "c5"};
// Puts the organisation's total last: with code 9999 it gets 100 000 009 998, while the highest
// eight-digit programme reaches 100 000 008 999 with the same code.
constexpr std::int64_t kOrgNumberBase = 99'999'999'999;
const framework::annex::CrossRule kCross{};

using Sums = std::array<db::Decimal, kCells.size()>;

void add(Sums& sums, const db::Record& row) {
    for (std::size_t i = 0; i < kCells.size(); ++i) sums[i] += kCross.counted(row[kCells[i]]);
}

void add(Sums& sums, const Sums& more) {
    for (std::size_t i = 0; i < kCells.size(); ++i) sums[i] += more[i];
}

std::string programmeTotalName(std::int64_t kpk) {
    return "Разом за програмою " + std::to_string(kpk) + ": ";
}
constexpr const char* kOrgTotalName = "Всього по установі: ";

db::FieldValues newRow(const report::ReportCondition& condition, std::int64_t kpk, std::int64_t kekv,
                       const Sums& sums) {
    // The condition supplies the report's own fields. It must not already hold kpk or kekv, which
    // would then be set twice; callers therefore pass the report's condition, not the one narrowed
    // to a programme.
    db::FieldValues values = condition.equalValues();
    values.emplace_back("kpk", kpk);
    values.emplace_back("kekv", kekv);
    for (std::size_t i = 0; i < kCells.size(); ++i) values.emplace_back(kCells[i], sums[i]);
    return values;
}

// The sums go into the cells of the row that are not crossed.
void write(db::Table& table, const db::Record& row, const Sums& sums) {
    db::FieldValues values;
    for (std::size_t i = 0; i < kCells.size(); ++i)
        if (!kCross.crossed(row[kCells[i]])) values.emplace_back(kCells[i], sums[i]);
    // With all five cells crossed there is nothing to update.
    if (!values.empty()) table.update(row.recno(), values);
}

std::vector<db::Record> rowsOf(const db::Table& table, const report::ReportCondition& condition) {
    return table.fetch(condition.toQuery(table.decl()));
}

std::int64_t kpkOf(const db::Record& row) { return report::wholeOf(row["kpk"]); }
std::int64_t codeOf(const db::Record& row) { return report::wholeOf(row["kekv"]); }

// One programme's four roll-up levels; gives the sums of its total row when it gets one.
std::optional<Sums> rollUp(db::Table& table, const report::ReportCondition& condition, std::int64_t kpk) {
    report::ReportCondition programme = condition;
    programme.add("kpk", kpk);
    std::optional<Sums> total;
    // Each pass lifts the codes one digit: 2111 goes into 2110, then 2110 into 2100, 2100 into
    // 2000, and 2000 into parent 0, the programme's total. The rows are fetched anew in each pass
    // because the pass before may have written or added the parents that are now summed.
    for (std::int64_t step = 10; step <= 10'000; step *= 10) {
        std::map<std::int64_t, Sums> groups;
        const std::vector<db::Record> rows = rowsOf(table, programme);
        for (const db::Record& row : rows) {
            const std::int64_t code = codeOf(row);
            // Takes only the codes of this level. At step 100 that is 2110, but not 2111, already
            // counted in it, nor 2200, which waits for the next pass. The total code is left out,
            // or its digits would carry it through 9990, 9900 and 9000 into the total again.
            if (code == kBranchTotalCode || code % (step / 10) != 0 || code % step == 0) continue;
            add(groups[code - code % step], row);
        }
        for (const auto& [parent, sums] : groups) {
            if (parent == 0) {
                // Parent 0 gets no row here. Its sums go back to the caller, with the amounts of
                // the first code-0 row added, as code 0 itself fails the level test in each pass.
                Sums own = sums;
                const auto codeZero =
                    std::ranges::find_if(rows, [](const db::Record& r) { return codeOf(r) == 0; });
                if (codeZero != rows.end()) add(own, *codeZero);
                total = own;
                continue;
            }
            bool kept = false;
            // The first row of the parent code takes the sums in place of its own amounts and any
            // duplicate is removed. A parent without children is not touched and keeps what was
            // entered.
            for (const db::Record& row : rows) {
                if (codeOf(row) != parent) continue;
                if (kept) {
                    table.markDeleted(row.recno());
                } else {
                    write(table, row, sums);
                    kept = true;
                }
            }
            if (!kept) table.insert(newRow(condition, kpk, parent, sums));
        }
    }
    return total;
}

}  // namespace

void totalBranchAccounts(db::Table& table, const report::ReportCondition& condition) {
    db::Transaction tx(table.container());
    std::set<std::int64_t> programmes;
    for (const db::Record& row : rowsOf(table, condition)) {
        if (codeOf(row) == kBranchTotalCode)
            table.markDeleted(row.recno());
        else
            programmes.insert(kpkOf(row));
    }
    Sums orgTotal{};
    for (const std::int64_t kpk : programmes) {
        const std::optional<Sums> total = rollUp(table, condition, kpk);
        // A programme whose only code is 0 has nothing to roll up, so it gets no total row and
        // adds nothing to the organisation's.
        if (!total) continue;
        db::FieldValues row = newRow(condition, kpk, kBranchTotalCode, *total);
        row.emplace_back("cname", programmeTotalName(kpk));
        table.insert(row);
        add(orgTotal, *total);
    }
    // Added even when no programme gave a total, with zeros then.
    db::FieldValues org = newRow(condition, 0, kBranchTotalCode, orgTotal);
    org.emplace_back("cname", kOrgTotalName);
    table.insert(org);
    // Numbering comes last so that the parents and totals inserted above are numbered too.
    // Programme 1234567 with code 2110 gets 1 234 567 000 + 2110 = 1 234 569 110.
    for (const db::Record& row : rowsOf(table, condition)) {
        const std::int64_t kpk = kpkOf(row);
        table.update(row.recno(),
                     {{"nstr", kpk == 0 ? kOrgNumberBase + codeOf(row) : kpk * 1000 + codeOf(row)}});
    }
    tx.commit();
}

void dropTotalParents(db::Table& table, const report::ReportCondition& condition) {
    const std::vector<db::Record> rows = rowsOf(table, condition);
    // Each code with the width of its range: 9900 covers 9901 to 9999.
    const std::map<std::int64_t, std::int64_t> chain = {{9000, 1000}, {9900, 100}, {9990, 10}};
    db::Transaction tx(table.container());
    for (const db::Record& row : rows) {
        const auto parent = chain.find(codeOf(row));
        if (parent == chain.end() || !std::string(row["cname"].text()).empty()) continue;
        if (std::ranges::any_of(kCells,
                                [&](const char* f) { return report::amountOf(row[f]) != db::Decimal(0); }))
            continue;
        // The total code and the three chain codes do not count as children, so the result does
        // not depend on the order of removal. A 9110 keeps 9000 but not 9900 or 9990.
        const bool realChild = std::ranges::any_of(rows, [&](const db::Record& other) {
            const std::int64_t code = codeOf(other);
            return kpkOf(other) == kpkOf(row) && code > parent->first &&
                   code < parent->first + parent->second && code != kBranchTotalCode && !chain.contains(code);
        });
        if (!realChild) table.markDeleted(row.recno());
    }
    tx.commit();
}

void renumberBranchAccounts(db::Table& table, const report::ReportCondition& condition) {
    std::vector<db::Record> rows = rowsOf(table, condition);
    if (rows.empty()) return;
    // Programme 0 sorts first, and rows of equal programme and code keep their fetched order.
    std::ranges::stable_sort(rows, [](const db::Record& a, const db::Record& b) {
        return std::pair(kpkOf(a), codeOf(a)) < std::pair(kpkOf(b), codeOf(b));
    });
    db::Transaction tx(table.container());
    std::int64_t number = 10;
    std::int64_t current = kpkOf(rows.front());
    bool afterOrgRow = false, numbered = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> subtotals;  // programme, number
    for (const db::Record& row : rows) {
        const std::int64_t kpk = kpkOf(row);
        if (kpk == 0) {
            afterOrgRow = true;
            continue;
        }
        // The first programme after the rows of programme 0 only becomes the current one; no
        // number is set aside, since the organisation's row is numbered at the end.
        if (afterOrgRow) {
            current = kpk;
            afterOrgRow = false;
        } else if (kpk != current) {
            // Keeps a number for the finished programme's code-0 row. With codes 2000 and 2100 in
            // one programme and 2000 in the next, the rows get 10, 20 and 40, the code-0 rows 30
            // and 50, and the organisation's row 60.
            subtotals.emplace_back(current, number);
            current = kpk;
            number += 10;
        }
        if (codeOf(row) != 0) {
            table.update(row.recno(), {{"nstr", number}});
            number += 10;
            numbered = true;
        }
    }
    // Without a coded row nothing has been written yet, so leaving before the commit loses
    // nothing.
    if (!numbered) return;
    subtotals.emplace_back(current, number);
    subtotals.emplace_back(0, number + 10);
    for (const auto& [kpk, at] : subtotals) {
        report::ReportCondition own = condition;
        own.add("kpk", kpk).add("kekv", 0);
        const std::vector<db::Record> found = rowsOf(table, own);
        if (!found.empty()) {
            table.update(found.front().recno(), {{"nstr", at}});
            continue;
        }
        // The added row starts with zero amounts; nothing is summed here.
        db::FieldValues values = newRow(condition, kpk, 0, Sums{});
        values.emplace_back("nstr", at);
        values.emplace_back("cname", kpk == 0 ? std::string(kOrgTotalName) : programmeTotalName(kpk));
        table.insert(values);
    }
    tx.commit();
}

}  // namespace pelt::reports::annexes
