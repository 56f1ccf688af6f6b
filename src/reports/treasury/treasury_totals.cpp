/*
 * Computes the treasury totals on rows fetched from a report table and writes the results back.
 * The larger totals work on a copy: they fetch the shown rows, keep a snapshot, change the copy in
 * place and then store only the cells that differ, in one transaction. The class helpers decide
 * which reports a summary gathers, and the small row helpers let a caller save cells before a
 * total and restore them afterwards.
 */
#include "reports/treasury/treasury_totals.h"

#include <algorithm>

#include "framework/report/cells.h"
#include "framework/report/std_sum.h"
#include "platform/db/names.h"
#include "platform/db/transaction.h"

namespace pelt::reports::treasury {

using framework::report::amountOf;
using framework::report::isCrossCell;
using framework::report::ReportCondition;
using framework::report::summedAmountOf;
using framework::report::wholeOf;

namespace {

std::vector<db::Record> shownRows(const db::Table& table, const ReportCondition& shown) {
    std::vector<db::Record> rows = table.fetch(shown.toQuery(table.decl()));
    framework::report::sortByRowNumber(rows);
    return rows;
}

// Writes the listed cells of `rows` that differ from `before`, in one transaction.
void writeBack(db::Table& table, const std::vector<db::Record>& rows, const std::vector<db::Record>& before,
               std::span<const std::string> columns) {
    // One transaction covers the rows, and commit is reached only after the last update. `rows`
    // and `before` are paired by index, so a total must not add, drop or reorder rows between the
    // snapshot and this call.
    db::Transaction tx(table.container());
    db::FieldPositions fields({columns.begin(), columns.end()});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::size_t>& at = fields.of(rows[i]);
        db::FieldValues changed;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!(rows[i].at(at[c]) == before[i].at(at[c]))) changed.emplace_back(columns[c], rows[i].at(at[c]));
        if (!changed.empty()) table.update(rows[i].recno(), changed);
    }
    tx.commit();
}

}  // namespace

bool summaryClass(std::int64_t code, int cls) {
    // Code 3 takes classes such as 1, 2 and 4 but not 0 or 3. Any code other than 3 and 4 falls
    // through to class 2, not just code 5.
    if (code == 3) return cls != 0 && cls != 3;
    if (code == 4) return cls == 1;
    return cls == 2;
}

TypeClasses reportTypeClasses(const db::Table* adiTp) {
    TypeClasses classes;
    // Without a types table the map stays empty, so classOf gives 0 for every type. When a uid
    // repeats, emplace keeps the class read first.
    if (adiTp == nullptr) return classes;
    db::Cursor rows = adiTp->select();
    while (rows.next())
        classes.emplace(wholeOf(rows.record()["uid"]), static_cast<int>(wholeOf(rows.record()["tp"])));
    return classes;
}

int classOf(const TypeClasses& classes, std::int64_t reportType) {
    const auto found = classes.find(reportType);
    return found == classes.end() ? 0 : found->second;
}

std::vector<db::Record> rowsOfClasses(const db::Table& table, const ReportCondition& condition,
                                      const TypeClasses& classes, const std::function<bool(int)>& takeClass,
                                      std::vector<std::string> fields) {
    db::Query query = condition.toQuery(table.decl());
    // The filter below reads p_adi_tp, so a caller's field list must include it. An empty list is
    // left empty, because adding the one name would narrow the query to that field.
    if (!fields.empty()) fields.emplace_back("p_adi_tp");
    query.fields = std::move(fields);
    std::vector<db::Record> rows = table.fetch(query);
    std::erase_if(rows, [&](const db::Record& r) {
        const auto found = classes.find(wholeOf(r["p_adi_tp"]));
        // A type missing from the map is dropped without asking takeClass, unlike classOf, which
        // would report it as class 0.
        return found == classes.end() || !takeClass(found->second);
    });
    return rows;
}

void limitTotal(db::Table& table, const std::vector<db::Record>& reports) {
    // The sum comes from the records passed in, not from a fresh read, so they must be current.
    // With 5 in row 20 and 7 in row 30, row 10 gets 12 whatever it held before; several rows 10
    // all get the same sum.
    db::Decimal total;
    for (const db::Record& s : reports)
        if (wholeOf(s["nstr"]) != 10) total += summedAmountOf(s["sum_lim"]);
    db::Transaction tx(table.container());
    for (const db::Record& row : reports)
        if (wholeOf(row["nstr"]) == 10) table.update(row.recno(), {{"sum_lim", total}});
    tx.commit();
}

std::vector<db::Record> rowsNumbered(const db::Table& table, const ReportCondition& shown,
                                     std::int64_t nstr) {
    // The number is added to a copy, which leaves the caller's condition unchanged.
    ReportCondition row = shown;
    row.add("nstr", nstr);
    return table.fetch(row.toQuery(table.decl()));
}

// Writes every listed cell without comparing and opens no transaction itself. The rows must have
// been fetched with these columns before the total ran.
void putBack(db::Table& table, const std::vector<db::Record>& rows, std::span<const std::string> columns) {
    for (const db::Record& r : rows) {
        db::FieldValues cells;
        for (const std::string& c : columns) cells.emplace_back(c, r[c]);
        table.update(r.recno(), cells);
    }
}

void rollUpCopy(db::Table& table, const ReportCondition& shown, std::span<const std::string> columns,
                std::int64_t kpk, int planRepl, const framework::report::BalanceFormula* balance) {
    // Only the fields the roll-up, the balance and the limit step read.
    db::Query query = shown.toQuery(table.decl());
    query.fields = {"kpk", "kekv", "nstr"};
    query.fields.insert(query.fields.end(), columns.begin(), columns.end());
    for (const char* limit : {"sum_lim", "lim"})
        if (table.decl().find(limit) != nullptr) query.fields.emplace_back(limit);
    if (balance != nullptr) {
        query.fields.push_back(balance->target);
        for (const auto& term : balance->terms) query.fields.push_back(term.first);
    }
    // The columns, the balance target and its terms may name the same field. unique removes only
    // neighbouring repeats, hence the sort first.
    std::ranges::sort(query.fields);
    query.fields.erase(std::unique(query.fields.begin(), query.fields.end()), query.fields.end());
    std::vector<db::Record> rows = table.fetch(query);
    framework::report::sortByRowNumber(rows);
    // The snapshot is taken before the balances are set, so that changed balances are found as
    // differences and written too.
    const std::vector<db::Record> before = rows;
    std::vector<std::string> written(columns.begin(), columns.end());
    if (balance != nullptr) {
        // Balances are set before the roll-up, which then works on the new values. A row for which
        // balanceOf gives nothing keeps its stored one.
        for (db::Record& r : rows)
            if (const std::optional<db::Decimal> b = framework::report::balanceOf(r, *balance)) r[balance->target] = *b;
        if (std::find(written.begin(), written.end(), balance->target) == written.end())
            written.push_back(balance->target);
    }
    framework::report::DoStdSum(4, rows, columns, kpk,
                                {.report = db::lowerName(table.decl().name), .planRepl = planRepl});
    writeBack(table, rows, before, written);
}

void form41TotalRow(db::Table& table, const ReportCondition& shown, std::span<const std::string> columns,
                    const db::Value& zal10) {
    std::vector<db::Record> rows = shownRows(table, shown);
    const std::vector<db::Record> before = rows;
    auto row10 =
        std::find_if(rows.begin(), rows.end(), [](const db::Record& r) { return wholeOf(r["nstr"]) == 10; });
    // Row 10 gets its earlier zal back before the loop, because the closing balance computed there
    // uses it. The iterator stays valid since `rows` is never resized.
    if (row10 != rows.end()) (*row10)["zal"] = zal10;
    std::vector<db::Decimal> totals(columns.size());
    auto operand = [](const db::Record& r, const char* f) { return summedAmountOf(r[f]); };
    for (db::Record& r : rows) {
        const std::int64_t nstr = wholeOf(r["nstr"]);
        // Row 10 itself and row 70 stay out of the sums; rows 11 and 60 are the outermost ones
        // counted.
        if (nstr > 10 && nstr <= 60)
            for (std::size_t c = 0; c < columns.size(); ++c) totals[c] += summedAmountOf(r[columns[c]]);
        // A crossed ostkr is left alone. For example, ostn 10, pzal 2, zal 3, finans 20 and rasx
        // 25 give 10 - 2 + 3 + 20 - 25 = 6.
        if (!isCrossCell(r["ostkr"]))
            r["ostkr"] = operand(r, "ostn") - operand(r, "pzal") + operand(r, "zal") + operand(r, "finans") -
                         operand(r, "rasx");
    }
    if (row10 != rows.end()) {
        db::Record& total = *row10;
        // Only a total above zero replaces the cell, so a zero or negative sum leaves row 10 as it
        // was. zal is skipped to keep the value restored above.
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c] != "zal" && totals[c] > db::Decimal(0)) total[columns[c]] = totals[c];
        const auto row70 = std::find_if(rows.begin(), rows.end(),
                                        [](const db::Record& r) { return wholeOf(r["nstr"]) == 70; });
        // Comes after the totals are in place because it reads them. It replaces the ostkr set
        // earlier for row 10, taking rasx from row 70; without a row 70 the earlier value stands.
        if (row70 != rows.end())
            total["ostkr"] = amountOf(total["ostn"]) - amountOf(total["pzal"]) + amountOf(total["zal"]) +
                             amountOf(total["finans"]) - amountOf((*row70)["rasx"]);
    }
    // Only cells named in `columns` are compared, so changes to zal and ostkr are stored only when
    // the caller lists them.
    writeBack(table, rows, before, columns);
}

}  // namespace pelt::reports::treasury
