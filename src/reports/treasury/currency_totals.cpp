/*
 * Sums the foreign-currency cells of a report up its KEKV tree without mixing currencies.
 * currencyRollUp reads the rows once, settles a currency code for each in memory, then runs the
 * standard sum on one copy of the rows per code, with the other codes' amounts zeroed in the rows
 * that have none below them. A group row takes its cells from the copy of its own code, and the
 * codes the total row does not hold get rows of their own. The codes must be settled before the
 * copies are made, and the writes share one transaction.
 */
#include "reports/treasury/currency_totals.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "framework/report/cells.h"
#include "framework/report/kekv_digits.h"
#include "framework/report/std_sum.h"
#include "platform/db/names.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"

namespace pelt::reports::treasury {

using framework::report::isCrossCell;
using framework::report::ReportCondition;
using framework::report::summedAmountOf;
using framework::report::wholeOf;

namespace {

// Whether `row` stands below `group` in the KEKV tree; every coded row stands below the total line.
bool below(const db::Record& group, const db::Record& row) {
    const std::int64_t g = wholeOf(group["kekv"]), c = wholeOf(row["kekv"]);
    // Two rows of code 0 do not stand below each other, so a total line becomes a group only
    // through a coded row.
    return g == 0 ? c != 0 : framework::report::isGroupAbove(g, c);
}

bool carries(const db::Record& r, std::span<const std::string> columns) {
    for (const std::string& c : columns)
        if (summedAmountOf(r[c]) != db::Decimal(0)) return true;
    return false;
}

std::string totalName(std::int64_t code) {
    return code == 0 ? "Усього без коду валюти" : "Усього за кодом валюти " + std::to_string(code);
}

}  // namespace

void currencyRollUp(db::Table& table, const ReportCondition& shown,
                    const framework::report::ReportIdentity& id, std::span<const std::string> columns,
                    int planRepl) {
    db::Transaction tx(table.container());
    // Code totals have KEKV 0 themselves, so one left from an earlier run would count as another
    // total line; they go before the rows are read.
    ReportCondition previous = shown;
    previous.add("nstr", kCodeTotalRows, framework::report::CompareOp::Ge);
    table.markDeleted(previous.toQuery(table.decl()));

    std::vector<db::Record> rows = table.fetch(shown.toQuery(table.decl()));
    // A parent holds a row of one number per code: the lower code comes first, whatever order they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return std::pair(wholeOf(a["nstr"]), wholeOf(a["nkodval"])) <
               std::pair(wholeOf(b["nstr"]), wholeOf(b["nkodval"]));
    });
    // From here rows, group, code and every summed copy share one index, so nothing may be
    // reordered after the sort.
    const std::size_t n = rows.size();
    std::vector<bool> group(n);
    std::map<std::int64_t, std::size_t> byCode;
    for (std::size_t i = 0; i < n; ++i) {
        // The first row of a KEKV wins, that is the lowest number and then the lowest code. A
        // parent row of code 0 therefore hides its coded siblings, and the search below goes on to
        // the next group up.
        byCode.try_emplace(wholeOf(rows[i]["kekv"]), i);
        for (std::size_t j = 0; j < n && !group[i]; ++j) group[i] = j != i && below(rows[i], rows[j]);
    }
    // A row without a code of its own is of the code of the nearest group above it that has one.
    std::vector<std::int64_t> code(n);
    for (std::size_t i = 0; i < n; ++i) {
        code[i] = wholeOf(rows[i]["nkodval"]);
        const std::int64_t kekv = wholeOf(rows[i]["kekv"]);
        for (std::int64_t unit : {10, 100, 1000, 10000}) {
            if (code[i] != 0) break;
            const std::int64_t above = unit == 10000 ? 0 : kekv - kekv % unit;
            if (above == kekv) continue;
            if (const auto at = byCode.find(above); at != byCode.end())
                code[i] = wholeOf(rows[at->second]["nkodval"]);
        }
    }
    std::set<std::int64_t> carried;  // the codes of the rows below no other that carry an amount
    for (std::size_t j = 0; j < n; ++j)
        if (!group[j] && carries(rows[j], columns)) carried.insert(code[j]);
    // A group of no code takes the code of the first row below it that carries an amount in one.
    for (std::size_t i = 0; i < n; ++i) {
        if (!group[i] || code[i] != 0) continue;
        for (std::size_t j = 0; j < n; ++j)
            if (!group[j] && code[j] != 0 && below(rows[i], rows[j]) && carries(rows[j], columns)) {
                code[i] = code[j];
                break;
            }
    }
    // Holds the code of every group as well as the carried ones, even where no amount stands in
    // it; both lookups in `rolled` below rely on that.
    std::set<std::int64_t> codes = carried;
    for (std::size_t i = 0; i < n; ++i)
        if (group[i]) codes.insert(code[i]);

    const framework::report::SumRules rules{.report = db::lowerName(table.decl().name), .planRepl = planRepl};
    std::map<std::int64_t, std::vector<db::Record>> rolled;
    for (std::int64_t k : codes) {
        std::vector<db::Record> copy = rows;
        for (std::size_t j = 0; j < n; ++j)
            if (!group[j] && code[j] != k)
                for (const std::string& c : columns)
                    if (!isCrossCell(copy[j][c])) copy[j][c] = db::Decimal(0);
        framework::report::DoStdSum(4, copy, columns, id.nkpk, rules);
        rolled.emplace(k, std::move(copy));
    }

    std::optional<std::size_t> total;
    for (std::size_t i = 0; i < n; ++i) {
        if (!group[i]) continue;
        if (!total && wholeOf(rows[i]["kekv"]) == 0) total = i;
        // Only groups are written, and only the cells that differ; the code found for a row stays
        // in memory.
        db::FieldValues changed;
        for (const std::string& c : columns)
            if (const db::Value& v = rolled.at(code[i])[i][c]; !(v == rows[i][c])) changed.emplace_back(c, v);
        if (!changed.empty()) table.update(rows[i].recno(), changed);
    }
    if (total)
        for (std::int64_t k : carried) {
            // With 840 on the total row and amounts in 840 and 978, one row is added, number 1978.
            // Amounts without a code get row 1000 when the total row has a code.
            if (k == code[*total]) continue;
            const db::Record& sums = rolled.at(k)[*total];
            db::FieldValues values = {{"datvz", db::DateText{text::toStorageText(id.ddate)}},
                                      {"kpk", id.nkpk},
                                      {"kekv", 0},
                                      {"nstr", kCodeTotalRows + k},
                                      {"cname", totalName(k)},
                                      {"lbold", true},
                                      {"nkodval", k},
                                      {"p_adi_tp", id.naditp},
                                      {"d_m", id.dm},
                                      {"m_k", id.mk},
                                      {"oderg", id.oderg}};
            for (const std::string& c : columns) values.emplace_back(c, sums[c]);
            table.insert(values);
        }
    tx.commit();
}

}  // namespace pelt::reports::treasury
