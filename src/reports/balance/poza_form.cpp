/*
 * Keeps the off-balance breakdown's rows and their totals. Opening sets the identity, lets the
 * base class set the report up and derives the flags from the stored rows. The operations that
 * compute amounts here fetch the rows as copies, change them in memory and write them back through
 * store() in one transaction; rounding and division work on the table through shared column
 * functions. Adding subordinates ends with a new calculation of the totals, because closing
 * balances and the last row depend on the other cells.
 */
#include "reports/balance/poza_form.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <stdexcept>

#include "framework/report/cells.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"

namespace pelt::reports::balance {

namespace {

using framework::report::amountOf;
using framework::report::summedAmountOf;
using framework::report::wholeOf;

std::vector<std::string> amountNames() { return {kPozaAmounts.begin(), kPozaAmounts.end()}; }

}  // namespace

// Only spaces are trimmed, and the whole rest must be digits with an optional minus: " 2201160 "
// gives 2201160, while "12a" stops at the letter and gives nullopt, as does a number too large for
// 64 bits.
std::optional<std::int64_t> pozaKpk(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return -1;
    const std::string_view t = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::int64_t kpk = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), kpk);
    if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return kpk == 0 ? -1 : kpk;
}

void pozaTotals(std::vector<db::Record>& rows) {
    std::int64_t largest = 0;
    for (db::Record& row : rows) {
        largest = std::max(largest, wholeOf(row["nstr"]));
        // With f1 = 100, f2 = 30 and f3 = 50 the closing balance is 80. This has to come before
        // the summing below, which reads f4r.
        if (!amountOf(row["f4r"]).isCross())
            row["f4r"] = summedAmountOf(row["f1"]) + summedAmountOf(row["f2"]) - summedAmountOf(row["f3"]);
    }
    std::map<std::string_view, db::Decimal> sums;
    std::vector<db::Record*> ordered;
    for (db::Record& row : rows) ordered.push_back(&row);
    // Ascending order brings every smaller number ahead of the total row, and stability lets the
    // first of several rows with the largest number be the total.
    std::stable_sort(ordered.begin(), ordered.end(), [](const db::Record* a, const db::Record* b) {
        return wholeOf((*a)["nstr"]) < wholeOf((*b)["nstr"]);
    });
    for (db::Record* row : ordered) {
        if (wholeOf((*row)["nstr"]) != largest) {
            for (const std::string_view field : kPozaAmounts) {
                const db::Decimal v = amountOf((*row)[field]);
                // Leaves out negative amounts and with them the cross mark -1, which would
                // otherwise lower the total by one.
                if (v > db::Decimal()) sums[field] += v;
            }
            continue;
        }
        for (const std::string_view field : kPozaAmounts)
            if (!amountOf((*row)[field]).isCross()) (*row)[field] = sums[field];
        // Further rows with the largest number are neither summed nor overwritten. A report of a
        // single row is its own total and gets 0 in its uncrossed amounts.
        break;
    }
}

framework::report::ReportFormDecl PozaForm::declaration(std::int64_t kind, bool perKpk) {
    (void)perKpk;
    return {.formName = "poza_bal",
            .vuz_name = "pbalance",
            .c_str_name = kind == 1 ? "bal_raz1" : "bal_raz2",
            // The rows carry the report's programme whether or not one programme is open.
            .m = framework::report::RowMode::NumberedOneKpk,
            .is_send_to_k = true};
}

PozaForm::PozaForm(const BalanceOpening& opening, framework::report::ReportTables tables,
                   framework::report::ReportEnv env, bool balKpk)
    : ConsolidatingReportForm(declaration(opening.kind, balKpk), tables, std::move(env)), balKpk_(balKpk) {
    // An opening without a programme becomes -1, the value by which the other methods recognise
    // the all-programmes report.
    const auto kpk = pozaKpk(opening.kpk);
    if (!kpk) throw std::invalid_argument(fmt::format("КПК «{}» не є числом.", opening.kpk));
    identity().ddate = opening.date;
    identity().nkpk = *kpk;
    identity().naditp = opening.kind;
}

void PozaForm::open() {
    setUp();
    const std::vector<db::Record> shown = rows();
    l_uorg_sum = !shown.empty() && shown.front()["is_sum"].logical();
    if (identity().nkpk == -1) init_sum_for_all_kpk();
    // Set after the base calls, so this value stands. For all programmes the offer is made for
    // every kind except 1, and for kind 1 only when `balKpk_` is set.
    l_sum_for_all_kpk = identity().nkpk == -1 && (balKpk_ || identity().naditp != 1);
}

std::vector<db::Record> PozaForm::rows() const {
    return table().fetch(condition().toQuery(table().decl(), "nstr"));
}

void PozaForm::store(const std::vector<db::Record>& changed) const {
    // The commit follows the last update, so an update that throws leaves it unreached.
    db::Transaction tx(table().container());
    for (const db::Record& r : changed) table().update(r);
    tx.commit();
}

void PozaForm::DoSum() {
    std::vector<db::Record> shown = rows();
    if (shown.empty()) return;
    pozaTotals(shown);
    store(shown);
}

void PozaForm::do_sum_for_all_kpk() {
    std::vector<db::Record> shown = rows();
    if (shown.empty() || identity().nkpk != -1) return;
    framework::report::ReportCondition taken;
    // Picks the rows of the single programmes with the same kind and date; the condition kpk > 0
    // keeps the report's own -1 rows out of their sum.
    taken.add("p_adi_tp", identity().naditp)
        .add("datvz", db::DateText{text::toStorageText(identity().ddate)})
        .add("kpk", 0, framework::report::CompareOp::Gt);
    std::multimap<std::int64_t, db::Record> byNumber;
    for (db::Record& r : table().fetch(taken.toQuery(table().decl())))
        byNumber.emplace(wholeOf(r["nstr"]), std::move(r));
    for (db::Record& row : shown) {
        const auto [first, last] = byNumber.equal_range(wholeOf(row["nstr"]));
        for (const std::string_view field : kPozaAmounts) {
            if (amountOf(row[field]).isCross()) continue;
            db::Decimal sum;
            // Amounts of 100 and 250 and a crossed cell under one row number give 350; a number
            // that no programme has gives 0. f4r and the last row are summed in the same way and
            // not derived anew.
            for (auto it = first; it != last; ++it) sum += summedAmountOf(it->second[field]);
            row[field] = sum;
        }
    }
    store(shown);
}

void PozaForm::do_round(int decimals) {
    const std::vector<std::string> columns = {"f1", "f2", "f3", "f4r"};
    framework::report::roundColumns(table(), condition(), columns, decimals);
}

void PozaForm::do_div_1000() { framework::report::divideColumnsBy1000(table(), condition(), amountNames()); }

void PozaForm::do_sum_uorg(int op) {
    if (rows().empty()) return;
    ConsolidatingReportForm::do_sum_uorg(op);
    // Totals count only positive amounts, so they cannot simply be added up. If a row is 10 in one
    // unit and -4 in another, the unit totals are 10 and 0, but the merged row is 6 and so is its
    // total.
    DoSum();
}

framework::consolidation::RowMerge PozaForm::do_uorg_sum_repl(const db::Layout& target,
                                                              const db::Layout& source) const {
    return framework::consolidation::SameRowSum(amountNames(), {"nstr"})(target, source);
}

std::vector<std::string> PozaForm::uorg_sum_fields() const { return amountNames(); }

}  // namespace pelt::reports::balance
