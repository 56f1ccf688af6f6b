/*
 * Selects, totals and maintains the rows of one report period. periodRows is the shared selection
 * behind reading, deleting, rounding and dividing, so these act on the same rows. The row
 * arithmetic sits in rowTotals, which dosum applies to stored rows and the import to rows not yet
 * inserted. The chooser's lines are made by periodLine and read back by periodOfLine, so the two
 * must keep one layout.
 */
#include "reports/payroll/execution/inf_kekv.h"

#include <algorithm>
#include <set>

#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"

namespace pelt::reports::payroll::execution {
namespace {

using framework::report::ReportCondition;

db::Value dateValue(const text::Date& d) { return db::DateText{text::toStorageText(d)}; }

db::Decimal cell(const db::Record& row, int n) { return row["n" + std::to_string(n)].decimal(); }
void set(db::Record& row, int n, const db::Decimal& value) { row["n" + std::to_string(n)] = value; }

// Multiplies before dividing, so the quotient is rounded once, to two decimals: 30 of 40 gives
// 75.00.
db::Decimal percent(const db::Decimal& part, const db::Decimal& plan) {
    if (plan.isZero()) return db::Decimal(0);
    return db::Decimal::divide(part * db::Decimal(100), plan, 2);
}

// A stored date that does not parse becomes a default Date, so one bad row does not stop the list
// of periods.
text::Date dateOf(const db::Value& v) { return text::parseStorageDate(v.date()).value_or(text::Date{}); }

}  // namespace

const std::vector<std::string>& infAmountFields() {
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> f;
        for (int i = 1; i <= 22; ++i) f.push_back("n" + std::to_string(i));
        return f;
    }();
    return fields;
}

ReportCondition periodRows(const InfPeriod& period) {
    ReportCondition c;
    c.add("datvz", dateValue(period.start));
    c.add("datve", dateValue(period.end));
    return c;
}

std::vector<db::Record> reportRows(const db::Table& table, const InfPeriod& period) {
    return table.fetch(periodRows(period).toQuery(table.decl(), "nstr"));
}

void rowTotals(db::Record& row, bool plan, bool cashAsActual) {
    // Has to come first, since n20 and n22 below are computed from n19.
    if (cashAsActual) set(row, 19, cell(row, 16));
    // With n5 30000, n9 5000, n16 7700 and n19 2640 the row gets n4 and n18 35000, n17 42700 and
    // n20 37640. Against an n3 of 50000 the percents are 85.40 and 75.28.
    db::Decimal wages(0);
    for (int n = 5; n <= 15; ++n) wages += cell(row, n);
    set(row, 4, wages);
    set(row, 17, wages + cell(row, 16));
    set(row, 18, cell(row, 4));
    set(row, 20, cell(row, 18) + cell(row, 19));
    // Without `plan` the percents are taken from the n3 the row already holds.
    if (plan) set(row, 3, cell(row, 1) + cell(row, 2));
    set(row, 21, percent(cell(row, 17), cell(row, 3)));
    set(row, 22, percent(cell(row, 20), cell(row, 3)));
}

// The rows are updated together: a failure before the commit leaves none of them with new totals.
void dosum(db::Table& table, const InfPeriod& period, bool cashAsActual) {
    db::Transaction tx(table.container());
    for (db::Record row : reportRows(table, period)) {
        rowTotals(row, true, cashAsActual);
        table.update(row);
    }
    tx.commit();
}

std::int64_t addRow(db::Table& table, const InfPeriod& period) {
    ReportCondition sameStart;
    sameStart.add("datvz", dateValue(period.start));
    std::int64_t highest = 0;
    // The end date is left out of the search, so periods with one start share their numbering:
    // after rows 1 to 3 of January to March, the first row of January to June gets 4.
    for (const db::Record& r : table.fetch(sameStart.toQuery(table.decl())))
        highest = std::max(highest, r["nstr"].decimal().rounded(0).mantissa());
    return table.insert(
        {{"datvz", dateValue(period.start)}, {"datve", dateValue(period.end)}, {"nstr", highest + 1}});
}

std::int64_t deleteReport(db::Table& table, const InfPeriod& period) {
    return table.markDeleted(periodRows(period).toQuery(table.decl()));
}

void roundReport(db::Table& table, const InfPeriod& period, int decimals) {
    framework::report::roundColumns(table, periodRows(period), infAmountFields(), decimals, false);
}

void divideReport(db::Table& table, const InfPeriod& period) {
    framework::report::divideColumnsBy1000(table, periodRows(period), infAmountFields(), false);
}

std::vector<std::string> periodLines(const db::Table& table) {
    // Sorting happens on dates, before formatting; lines sorted as text would go by the day first.
    std::set<std::pair<text::Date, text::Date>> periods;
    for (const db::Record& r : table.fetch({.fields = {"datvz", "datve"}}))
        periods.emplace(dateOf(r["datvz"]), dateOf(r["datve"]));
    std::vector<std::string> lines;
    for (const auto& [start, end] : periods) lines.push_back(periodLine({start, end}));
    return lines;
}

std::string periodLine(const InfPeriod& period) {
    return text::toDayMonthYear(period.start) + "-" + text::toDayMonthYear(period.end);
}

std::optional<InfPeriod> periodOfLine(std::string_view line) {
    // 21 is ten characters of date, one separator and ten of date. The separator is not checked,
    // and text after the second date is ignored.
    if (line.size() < 21) return std::nullopt;
    const auto start = text::parseDayMonthYear(line.substr(0, 10));
    const auto end = text::parseDayMonthYear(line.substr(11, 10));
    if (!start || !end || start->isEmpty() || end->isEmpty()) return std::nullopt;
    return InfPeriod{*start, *end};
}

std::string periodText(const InfPeriod& period) {
    return "з " + text::toDayMonthYear(period.start) + " по " + text::toDayMonthYear(period.end);
}

}  // namespace pelt::reports::payroll::execution
