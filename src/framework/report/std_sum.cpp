/*
 * Sums report cells into their parent codes by walking the rows from the last to the first once
 * per code digit, so children have to stand below their parent. DoStdSum runs the levels in
 * ascending order, since each reads the cells the one before has filled, and then derives code
 * 5000 from the finished first row. rollUpTable wraps this for a stored table: it fetches and
 * sorts the rows, keeps a copy, rolls up in memory and writes only the cells that differ.
 */
#include "framework/report/std_sum.h"

#include <algorithm>
#include <array>

#include "framework/report/cells.h"
#include "framework/report/kekv_digits.h"
#include "platform/db/names.h"
#include "platform/db/transaction.h"

namespace pelt::framework::report {
namespace {

constexpr std::array<std::int64_t, 8> kProtectedCodes = {2110, 2120, 2220, 2230, 2270, 2281, 2282, 2700};

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Reports whose row 10 and code 3000 take the sum of codes 4100 and 4200.
bool takesCapitalSum(std::string_view report) {
    return isOneOf(report, {"form2", "form45", "form43", "form431"});
}

// The codes whose amounts the report's row 10 takes once more when the roll-up did not bring them
// there: lending (4100, 4200), which KEKV 3000 gives back, and three codes of form7km_1.
bool isSetApart(std::string_view report, std::int64_t code) {
    if (takesCapitalSum(report)) return code == 4100 || code == 4200;
    if (report == "form7km_1") return code == 2240 || code == 2280 || code == 3150;
    return false;
}

struct Column {
    std::string name;
    db::Decimal acc;
    bool touched = false;
    db::Decimal apartInAcc;  // the set-apart amounts inside acc
    db::Decimal apartTotal;  // every set-apart amount added as a child, never reset
};

// `apart[i][c]`: how much of row i's cell c is set-apart amounts, carried up with the cell.
using ApartShares = std::vector<std::vector<db::Decimal>>;

// The fields a roll-up reads: KPK, KEKV and row number, then the summed columns.
constexpr std::size_t kKpk = 0, kKekv = 1, kNstr = 2, kFirstColumn = 3;

// A nonzero code is a child at the single level equal to its count of trailing zeros, and closes a
// group at the levels below that. For example 2111 goes into 2110 at level 0, 2110 into 2100 at
// level 1, 2100 into 2000 at level 2 and 2000 into code 0 at level 3. Code 0 closes a group at
// every level.
void rollUpLevel(int level, std::vector<db::Record>& rows, ApartShares& apart, std::vector<Column>& cols,
                 db::FieldPositions& fields, std::int64_t kpk, const SumRules& rules) {
    const std::int64_t unit = powerOf10(level);
    const bool isForm44 = rules.report == "form44";
    const bool isForm71 = rules.report == "form7km_1";
    // A level starts from empty sums: children above its first parent reach no parent.
    for (Column& c : cols) {
        c.acc = c.apartInAcc = db::Decimal(0);
        c.touched = false;
    }
    for (std::size_t i = rows.size(); i-- > 0;) {
        db::Record& r = rows[i];
        const std::vector<std::size_t>& at = fields.of(r);
        if (wholeOf(r.at(at[kKpk])) != kpk) continue;
        const std::int64_t code = wholeOf(r.at(at[kKekv]));
        const std::int64_t nstr = wholeOf(r.at(at[kNstr]));
        const bool closing = code % (unit * 10) == 0;
        const bool child = !closing && code % unit == 0 && !(isForm44 && (nstr == 20 || nstr == 30));
        const bool setApart = !isForm44 && isSetApart(rules.report, code);
        if (child) {
            for (std::size_t k = 0; k < cols.size(); ++k) {
                Column& c = cols[k];
                const db::Value& cell = r.at(at[kFirstColumn + k]);
                if (isCrossCell(cell) || !CheckSpecific_NOTSUM(rules.report, c.name, code)) continue;
                const db::Decimal v = amountOf(cell);
                c.acc += v;
                c.touched = true;
                // A set-apart row counts with its whole amount; any other child passes on the
                // share stored when its own cell was filled.
                c.apartInAcc += setApart ? v : apart[i][k];
                if (setApart) c.apartTotal += v;
            }
        } else if (closing) {
            for (std::size_t k = 0; k < cols.size(); ++k) {
                Column& c = cols[k];
                db::Value& cell = r.at(at[kFirstColumn + k]);
                // A parent whose group had no summed child keeps its amount, which is why touched
                // is tested rather than a zero sum.
                if (c.touched && !isCrossCell(cell) && CheckSpecific(rules, c.name, code)) {
                    // Each set-apart amount enters row 10 once; KEKV 3000 gives back only the
                    // lending inside its own group.
                    if (!isForm44 && nstr == 10) {
                        // In form2, with 2000 holding 1000, 3100 holding 500, 4100 holding 200 and
                        // no row 4000, code 3000 gets 700 - 200 = 500 and row 10 gets 1500 + 200 -
                        // 0 = 1700. With a row 4000 the sum is already 1700, 200 of it set apart,
                        // so row 10 gets 1700 + 200 - 200, the same.
                        cell = c.acc + c.apartTotal - c.apartInAcc;
                        apart[i][k] = c.apartTotal;
                    } else if (code == 3000 && takesCapitalSum(rules.report)) {
                        cell = c.acc - c.apartInAcc;
                        apart[i][k] = db::Decimal(0);
                    } else if (!(code == 2800 && isForm71)) {
                        cell = c.acc;
                        apart[i][k] = c.apartInAcc;
                    }
                }
                // The sums are dropped even where nothing was written, so that one group's
                // children do not run into the next parent above.
                c.acc = c.apartInAcc = db::Decimal(0);
                c.touched = false;
            }
        }
    }
}

// Code 5000 takes the first row's amount less the protected codes standing above it: with 1000 in
// the first row, 600 in 2110 and 100 in 2270, it gets 300.
void code5000Step(std::vector<db::Record>& rows, std::string_view report) {
    std::string_view column;
    if (report == "form2" || report == "form45") column = "sum_lim";
    if (report == "form43") column = "lim";
    if (column.empty() || rows.empty() || !rows.front().layout().find(column)) return;
    const db::Decimal base = amountOf(rows.front()[column]);
    db::Decimal protectedSum;
    for (db::Record& r : rows) {
        const std::int64_t code = wholeOf(r["kekv"]);
        if (code == 5000) r[column] = base - protectedSum;
        if (std::find(kProtectedCodes.begin(), kProtectedCodes.end(), code) != kProtectedCodes.end() &&
            !isCrossCell(r[column]))
            protectedSum += amountOf(r[column]);
    }
}

}  // namespace

bool CheckSpecific(const SumRules& rules, std::string_view column, std::int64_t code) {
    return !(rules.planRepl == 0 && rules.report == "form2" && column == "sum_plan" &&
             (code == 2110 || code == 2270 || code == 2700));
}

// The limit cell of code 5000 is a remainder worked out from the first row, so adding it into that
// row would count the same money twice.
bool CheckSpecific_NOTSUM(std::string_view report, std::string_view column, std::int64_t code) {
    if (code != 5000) return true;
    if (report == "form2") return column != "sum_plan" && column != "sum_lim";
    if (report == "form45") return column != "sum_lim";
    if (report == "form43") return column != "lim";
    return true;
}

void DoStdSum(int digits, std::vector<db::Record>& rows, std::span<const std::string> columns,
              std::int64_t kpk, const SumRules& rules) {
    std::vector<Column> cols;
    // The order has to match kKpk, kKekv, kNstr and kFirstColumn, by which rollUpLevel picks the
    // positions.
    std::vector<std::string> read = {"kpk", "kekv", "nstr"};
    for (const std::string& name : columns) {
        cols.emplace_back();
        cols.back().name = name;
        read.push_back(name);
    }
    db::FieldPositions fields(std::move(read));
    ApartShares apart(rows.size(), std::vector<db::Decimal>(cols.size()));
    for (int level = 0; level < digits; ++level) rollUpLevel(level, rows, apart, cols, fields, kpk, rules);
    code5000Step(rows, rules.report);
}

void rollUpTable(db::Table& table, const ReportCondition& condition, std::span<const std::string> columns,
                 std::int64_t kpk, int planRepl) {
    std::vector<db::Record> rows = table.fetch(condition.toQuery(table.decl()));
    sortByRowNumber(rows);
    // Copied after the sort, since the two lists are compared index by index below.
    const std::vector<db::Record> before = rows;
    DoStdSum(4, rows, columns, kpk, {.report = db::lowerName(table.decl().name), .planRepl = planRepl});
    std::vector<std::string> written(columns.begin(), columns.end());
    // code5000Step may write the limit column although the caller did not name it, so it is
    // compared and stored too.
    for (const char* limit : {"sum_lim", "lim"})
        if (table.decl().find(limit) && std::find(written.begin(), written.end(), limit) == written.end())
            written.emplace_back(limit);
    db::Transaction tx(table.container());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        db::FieldValues changed;
        for (const std::string& f : written)
            if (!(rows[i][f] == before[i][f])) changed.emplace_back(f, rows[i][f]);
        if (!changed.empty()) table.update(rows[i].recno(), changed);
    }
    tx.commit();
}

}  // namespace pelt::framework::report
