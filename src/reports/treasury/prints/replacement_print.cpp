/*
 * Recomputes a stored report as if its amounts stood on other codes, working on copies of the rows
 * while the tables are only read. The pairs of the KPK are read first, the amounts are summed by
 * replaced code and written over the copied rows, and three roll-ups then rebuild the higher
 * codes. The limit rule and the cross marks come after that, because both look at the rolled-up
 * figures.
 */
#include "reports/treasury/prints/replacement_print.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "framework/report/cells.h"

namespace pelt::reports::treasury::prints {

using framework::report::summedAmountOf;
using framework::report::wholeOf;

namespace {

using Sums = std::map<std::string, db::Decimal>;

// The amount columns the replacement moves: Form 2 in currency keeps its currency cells as stored, and a
// printed code that is no amount (Form 4-3.1's currency code) stays the row's own.
std::vector<std::string> movedFields(const TreasuryLayout& form) {
    const std::vector<std::string>& all = form.prints.fields;
    // A count of 0 takes the whole list; otherwise only the first replacedFields names count, and
    // the number must not exceed the size of the list.
    const auto end = form.prints.replacedFields == 0
                         ? all.end()
                         : all.begin() + static_cast<std::ptrdiff_t>(form.prints.replacedFields);
    std::vector<std::string> moved;
    std::copy_if(all.begin(), end, std::back_inserter(moved),
                 [&form](const std::string& f) { return isAmountOf(form, f); });
    return moved;
}

// The code after every pair that applies, in stored order.
std::int64_t replacedCode(std::int64_t code, const std::vector<KekvPair>& pairs) {
    // One pass lets pairs chain: with 2111 to 2120 followed by 2120 to 2210, code 2111 ends as
    // 2210. With the same pairs stored the other way round it stops at 2120.
    for (const KekvPair& p : pairs)
        if (p.chto_kekv == code) code = p.nachto_kekv;
    return code;
}

// One roll-up level: the rows `counts` picks add into the row of `target(code)`.
template <typename Counts, typename Target>
void rollUp(std::vector<FormPrintRow>& rows, const std::vector<std::string>& fields, Counts counts,
            Target target) {
    std::map<std::int64_t, Sums> sums;
    for (const FormPrintRow& row : rows) {
        if (!counts(row.kekv)) continue;
        Sums& s = sums[target(row.kekv)];
        for (const std::string& f : fields) s[f] += summedAmountOf(row.amounts.at(f));
    }
    for (FormPrintRow& row : rows) {
        const auto s = sums.find(row.kekv);
        // A code that nothing rolls into keeps its amount, so 2110 without detail rows stays as it
        // was regrouped.
        if (s == sums.end()) continue;
        for (const std::string& f : fields) row.amounts[f] = s->second[f];
    }
}

// The period's limits (`limit`): the single codes outside the list lose theirs; gives what code 5000
// prints.
db::Decimal limitRule(std::vector<FormPrintRow>& rows, const std::string& limit) {
    static const std::set<std::int64_t> kept = {2110, 2120, 2220, 2230, 2270, 2281, 2282, 2700};
    db::Decimal s;
    db::Decimal t;
    for (const FormPrintRow& row : rows) {
        if (kept.contains(row.kekv)) s += summedAmountOf(row.amounts.at(limit));
        if (row.nstr == 10) t += summedAmountOf(row.amounts.at(limit));
    }
    // Of the kept codes only 2281 and 2282 do not end in 0, so they are the single codes that keep
    // a limit. Tens and higher codes are not touched.
    for (FormPrintRow& row : rows)
        if (row.kekv >= 10 && row.kekv % 10 != 0 && !kept.contains(row.kekv)) row.amounts[limit] = 0;
    // Code 5000 gets what row 10 holds beyond the kept codes: 1000 in row 10 and 850 on the kept
    // codes give 150.
    return t - s;
}

}  // namespace

std::vector<KekvPair> kekvPairs(const db::Table& zamKekv, std::int64_t nkpk) {
    std::vector<KekvPair> pairs;
    db::Cursor rows = zamKekv.select();
    while (rows.next()) {
        const db::Record& r = rows.record();
        const auto kpk = db::Decimal::parse(r["kpk"].text());
        // The KPK text is compared as a number, and a text that does not parse drops its pair.
        if (kpk && *kpk == db::Decimal(nkpk))
            pairs.push_back({wholeOf(r["chto_kekv"]), wholeOf(r["nachto_kekv"])});
    }
    return pairs;
}

std::vector<FormPrintRow> replacementCopy(const TreasuryLayout& form, const std::vector<FormPrintRow>& stored,
                                          const std::vector<KekvPair>& pairs) {
    const std::vector<std::string> fields = movedFields(form);
    std::map<std::int64_t, Sums> groups;
    for (const FormPrintRow& row : stored) {
        Sums& g = groups[replacedCode(row.kekv, pairs)];
        for (const std::string& f : fields) g[f] += summedAmountOf(row.amounts.at(f));
    }
    std::vector<FormPrintRow> copy = stored;
    for (FormPrintRow& row : copy) {
        // Codes below 10 keep their stored amounts. The other rows are overwritten, with 0 when no
        // amount ends on their code, so a code that was moved away does not keep its old figure.
        if (row.kekv < 10) continue;
        const auto g = groups.find(row.kekv);
        for (const std::string& f : fields)
            row.amounts[f] = g == groups.end() ? db::Decimal(0) : g->second[f];
    }
    // The order of the three levels matters, as each reads what the one before wrote: an amount on
    // 2281 reaches 2280, then 2200, then 2000.
    rollUp(
        copy, fields, [](std::int64_t k) { return k >= 10 && k % 10 != 0; },
        [](std::int64_t k) { return k - k % 10; });
    rollUp(
        copy, fields, [](std::int64_t k) { return k % 10 == 0 && k % 100 != 0; },
        [](std::int64_t k) { return k - k % 100; });
    rollUp(
        copy, fields, [](std::int64_t k) { return k % 100 == 0 && k % 1000 != 0; },
        [](std::int64_t k) { return k - k % 1000; });
    const std::string& limit = form.prints.replacementLimit;
    std::optional<db::Decimal> limit5000;
    if (!limit.empty()) limit5000 = limitRule(copy, limit);
    // Forms 4-1, 4-2 and 4-3.1 take the cross mark from the stored row of the same code and row number.
    const auto sameRow = [&form](const FormPrintRow& a, const FormPrintRow& b) {
        return a.kekv == b.kekv && (!form.prints.replacementByRow || a.nstr == b.nstr);
    };
    for (FormPrintRow& row : copy)
        for (const std::string& f : fields) {
            // Only zeros are looked up, so an amount moved onto a crossed cell wins over the
            // cross.
            if (!row.amounts[f].isZero()) continue;
            const bool crossed = std::any_of(stored.begin(), stored.end(), [&](const FormPrintRow& s) {
                return sameRow(s, row) && s.amounts.at(f).isCross();
            });
            if (crossed) row.amounts[f] = -1;
        }
    // Written last, so that the limit of code 5000 also replaces a cross mark restored just above.
    if (limit5000)
        for (FormPrintRow& row : copy)
            if (row.kekv == 5000) row.amounts[limit] = *limit5000;
    return copy;
}

std::vector<FormPrintRow> replacementPrintRows(const TreasuryLayout& form, const db::Table& report,
                                               const db::Table& kpkBook, const db::Table& zamKekv,
                                               const framework::report::ReportIdentity& id) {
    // The copy is made from the whole report before printedRows filters it, since the sums need
    // rows that the print leaves out.
    return printedRows(replacementCopy(form, reportRows(form, report, id), kekvPairs(zamKekv, id.nkpk)),
                       kpkBook);
}

}  // namespace pelt::reports::treasury::prints
