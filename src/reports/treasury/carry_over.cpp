/*
 * Sums last year's closing cells per row number and writes the sums into the opening cells of the
 * rows on screen. carryOpening tries one lastYear condition per period kind, gathers the sums in
 * memory and only then opens the transaction that updates the rows.
 */
#include "reports/treasury/carry_over.h"

#include <map>
#include <optional>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"

namespace pelt::reports::treasury {

using framework::report::amountOf;
using framework::report::isCrossCell;
using framework::report::ReportCondition;
using framework::report::wholeOf;

namespace {

// A report dated anywhere in 2024 looks for 31 December 2023.
ReportCondition lastYear(const framework::report::ReportIdentity& id, std::int64_t periodKind) {
    ReportCondition c;
    c.add("datvz", db::DateText{text::toStorageText(text::Date{id.ddate.year - 1, 12, 31})})
        .add("p_adi_tp", id.naditp)
        .add("kpk", id.nkpk)
        .add("d_m", id.dm)
        .add("m_k", periodKind)
        .add("oderg", id.oderg);
    return c;
}

}  // namespace

bool carryOpening(framework::report::ReportForm& form, const CarryOver& rule) {
    db::Table& t = form.table();
    std::optional<db::Table> other;
    // `other` keeps the opened table alive for the whole call, because `source` only refers to it.
    if (!rule.sourceTable.empty()) other.emplace(db::Table::stored(t.container(), rule.sourceTable));
    const db::Table& source = other ? *other : t;
    std::vector<db::Record> closing;
    for (std::int64_t kind : rule.periodKinds) {
        closing = source.fetch(lastYear(form.identity(), kind).toQuery(source.decl()));
        if (!closing.empty()) break;
    }
    if (closing.empty()) return false;

    std::map<std::int64_t, std::vector<db::Decimal>> sums;
    for (const db::Record& r : closing) {
        // A new row number starts with one zero sum per cell pair; later rows add to it, so 100
        // and 50 in two rows numbered 20 carry 150.
        auto [at, fresh] = sums.try_emplace(wholeOf(r["nstr"]), rule.cells.size());
        for (std::size_t c = 0; c < rule.cells.size(); ++c)
            at->second[c] += amountOf(r[rule.cells[c].second]);
    }
    db::Transaction tx(t.container());
    for (const db::Record& row : t.fetch(form.condition().toQuery(t.decl()))) {
        const auto found = sums.find(wholeOf(row["nstr"]));
        // Row numbers that last year's report lacks keep their opening cells instead of getting
        // zeros.
        if (found == sums.end()) continue;
        db::FieldValues changed;
        for (std::size_t c = 0; c < rule.cells.size(); ++c)
            if (!isCrossCell(row[rule.cells[c].first]))
                changed.emplace_back(rule.cells[c].first, found->second[c]);
        if (!changed.empty()) t.update(row.recno(), changed);
    }
    tx.commit();
    return true;
}

}  // namespace pelt::reports::treasury
