/*
 * Builds the printed figures from the sums per row code and splits the columns into sheets. Each
 * value is added to its column and to the total `al`, and the columns are then added into the kind
 * groups. Averaging follows, then the ratios, which read the averaged companions and would be
 * wrong if reckoned earlier. `all` is added up from the finished groups and gets its own ratios
 * last. average and reckon work on one pair of every row at a time, chosen by a selector function
 * and an index.
 */
#include "reports/branch/prints/labour_print.h"

#include <algorithm>

#include "reports/branch/labour_report.h"

namespace pelt::reports::branch {

namespace {

using db::Decimal;

// The group a column of that kind adds into: any kind but shafts, management and enrichment (a missing
// TYPE_ORG included) is of the other branches, as the consolidation counts it.
std::size_t groupOf(int kind) { return kind >= 1 && kind <= 3 ? static_cast<std::size_t>(kind - 1) : 3; }

// Adds all four parts, so sums and companions travel together through columns, groups and totals.
PrintPair& operator+=(PrintPair& a, const PrintPair& b) {
    a.plan += b.plan;
    a.fakt += b.fakt;
    a.avgPlan += b.avgPlan;
    a.avgFakt += b.avgFakt;
    return a;
}

// `months` must not be zero. The result has no decimals: 300 over 3 months is 100.
Decimal wholeAverage(const Decimal& sum, int months) { return Decimal::divide(sum, Decimal(months), 0); }

// The averaged rows of one pair divided by the months into whole numbers.
void average(std::vector<PrintRow>& rows, int months, PrintPair& (*pick)(PrintRow&, std::size_t),
             std::size_t at) {
    for (auto& row : rows) {
        if (!isAveragedRow(row.line.nstr)) continue;
        PrintPair& p = pick(row, at);
        // An averaged row holds its sums in the companions, so plan and fakt are zero here and
        // stay zero.
        p.plan = wholeAverage(p.plan, months);
        p.fakt = wholeAverage(p.fakt, months);
        p.avgPlan = wholeAverage(p.avgPlan, months);
        p.avgFakt = wholeAverage(p.avgFakt, months);
    }
}

// numerator's period sum / denominator's average / months * 1000; 0 for a zero average.
Decimal ratio(const Decimal& numerator, const Decimal& average, int months) {
    if (average.isZero()) return Decimal::fromMantissa(0, 2);
    // Multiplying first leaves a single division and so a single rounding, to 2 decimals. A sum of
    // 600 with an average of 50 over 3 months gives 600000 / 150 = 4000.00.
    return Decimal::divide(numerator * Decimal(1000), average * Decimal(months), 2);
}

// The ratio rows of one pair from its own values.
void reckon(std::vector<PrintRow>& rows, int months, PrintPair& (*pick)(PrintRow&, std::size_t),
            std::size_t at) {
    std::map<int, PrintRow*> byCode;
    for (auto& row : rows) byCode.emplace(row.line.nstr, &row);
    const auto pair = [&](int code) -> PrintPair {
        const auto found = byCode.find(code);
        // A code that is not printed counts as a zero pair: as a denominator or a numerator it
        // makes the ratio 0 instead of failing.
        return found == byCode.end() ? PrintPair{} : pick(*found->second, at);
    };
    for (const auto& r : labourRules()) {
        const auto found = byCode.find(r.figure);
        if (r.how != framework::consolidation::Combine::Recomputed || found == byCode.end()) continue;
        const PrintPair numerator = pair(r.numerator);
        const PrintPair denominator = pair(r.weight);
        PrintPair& target = pick(*found->second, at);
        // Replaces what was added into the row before, because ratios of months or organisations
        // do not add up to the ratio of their total.
        target = {ratio(numerator.plan, denominator.avgPlan, months),
                  ratio(numerator.fakt, denominator.avgFakt, months), Decimal(), Decimal()};
    }
}

// The selectors share one signature so that average and reckon can take any of them; alOf and
// allOf have a single pair per row and ignore the index.
PrintPair& columnOf(PrintRow& row, std::size_t k) { return row.columns[k]; }
PrintPair& alOf(PrintRow& row, std::size_t) { return row.al; }
PrintPair& groupAt(PrintRow& row, std::size_t g) { return row.groups[g]; }
PrintPair& allOf(PrintRow& row, std::size_t) { return row.all; }

}  // namespace

bool PrintPair::isZero() const {
    return plan.isZero() && fakt.isZero() && avgPlan.isZero() && avgFakt.isZero();
}

LabourPrint buildLabourPrint(const std::vector<PrintLine>& lines, const std::vector<PrintColumn>& columns,
                             bool alone, int months) {
    LabourPrint print;
    for (const auto& line : lines) {
        PrintRow row;
        row.line = line;
        row.columns.resize(columns.size());
        print.rows.push_back(std::move(row));
    }
    std::map<int, std::size_t> rowOf;
    for (std::size_t i = 0; i < print.rows.size(); ++i) rowOf.emplace(print.rows[i].line.nstr, i);

    for (std::size_t k = 0; k < columns.size(); ++k) {
        const auto& column = columns[k];
        print.columnNames.push_back(column.name);
        print.columnKinds.push_back(column.kind);
        for (const auto& [code, sums] : column.sums) {
            // Skipped before any adding, so a column of kind 0 leaves this row alone in its own
            // cells as well as in the total and the groups.
            if (!alone && code == kShaftsOnlyRow && column.kind == 0) continue;
            const auto at = rowOf.find(code);
            // A code missing from the organisation's own lines has no row to go to, so a
            // subordinate's value for it is in no total either.
            if (at == rowOf.end()) continue;
            PrintRow& row = print.rows[at->second];
            // The sums of an averaged row go straight into the companions; every other row uses
            // plan and fakt. One of the two halves is therefore zero.
            const PrintPair value = isAveragedRow(code)
                                        ? PrintPair{Decimal(), Decimal(), sums.first, sums.second}
                                        : PrintPair{sums.first, sums.second, Decimal(), Decimal()};
            row.columns[k] += value;
            row.al += value;
        }
    }
    // The groups must be added up before the columns are averaged, or they would collect rounded
    // values. Three columns of 100 over 3 months make 300 / 3 = 100, which three equal whole
    // numbers cannot add up to.
    for (auto& row : print.rows)
        for (std::size_t k = 0; k < columns.size(); ++k)
            row.groups[groupOf(columns[k].kind)] += row.columns[k];

    for (std::size_t k = 0; k < columns.size(); ++k) {
        average(print.rows, months, columnOf, k);
        reckon(print.rows, months, columnOf, k);
    }
    for (std::size_t g = 0; g < kPrintGroups; ++g) average(print.rows, months, groupAt, g);
    average(print.rows, months, alOf, 0);
    reckon(print.rows, months, alOf, 0);
    for (std::size_t g = 0; g < kPrintGroups; ++g) reckon(print.rows, months, groupAt, g);
    for (auto& row : print.rows) {
        row.all = {};
        // Here the groups are already averaged, so `all` is the sum of rounded group averages and
        // can differ from `al`, which is divided once.
        for (const auto& group : row.groups) row.all += group;
    }
    reckon(print.rows, months, allOf, 0);
    return print;
}

void dropEmptyRows(LabourPrint& print) {
    std::erase_if(print.rows, [](const PrintRow& row) {
        return row.all.isZero() &&
               std::all_of(row.groups.begin(), row.groups.end(),
                           [](const PrintPair& p) { return p.isZero(); }) &&
               std::all_of(row.columns.begin(), row.columns.end(),
                           [](const PrintPair& p) { return p.isZero(); });
    });
}

std::vector<LabourSheet> labourSheets(int columns, bool alone) {
    constexpr int kPerSheet = 7;
    if (alone) return {{"1", columns, 1, false, true}};
    if (columns <= kPerSheet) return {{"1", columns + 1, 1, true, true}};
    std::vector<LabourSheet> sheets;
    // The total takes a place like a column. 15 columns make 16 pairs: sheets of 7, 7 and 2 that
    // start at columns 1, 8 and 15. With 14 columns the third sheet holds the total pair alone.
    for (int left = columns + 1, s = 1; left > 0; left -= kPerSheet, ++s)
        sheets.push_back(
            {std::to_string(s), std::min(left, kPerSheet), (s - 1) * kPerSheet + 1, true, left <= kPerSheet});
    return sheets;
}

}  // namespace pelt::reports::branch
