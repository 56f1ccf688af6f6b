/*
 * Works out which cells of a report take a cross mark and writes the marks that are not there yet.
 * load collects the intervals for one table, covers tests a single cell against them, and
 * do_corr_for_x puts that test to each field of each fetched row. Column names are normalised both
 * when loaded and when asked about, so padding and the case of Latin letters do not matter.
 */
#include "framework/report/cross_marks.h"

#include <algorithm>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::framework::report {
namespace {

// Only a to z are raised; other letters keep their case and must match exactly.
std::string trimmedUpper(std::string_view s) {
    std::string out(text::trimBlanks(s));
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return out;
}

}  // namespace

CrossMarkRules CrossMarkRules::load(const db::Table& vuzInfo, const db::Table& corrForX,
                                    std::string_view table) {
    CrossMarkRules rules;
    const std::string wanted = trimmedUpper(table);
    db::Cursor catalogue = vuzInfo.select();
    while (catalogue.next()) {
        if (trimmedUpper(catalogue.record()["c_tbl_name"].text()) != wanted) continue;
        ReportCondition byReport;
        byReport.add("p_vuz_info", catalogue.record()["pkey"]);
        for (const db::Record& r : corrForX.fetch(byReport.toQuery(corrForX.decl(), "p_vuz_info"))) {
            rules.intervals_.push_back({.column = trimmedUpper(r["c_col_n"].text()),
                                        .from = wholeOf(r["n_str_beg"]),
                                        .to = wholeOf(r["n_str_end"]),
                                        .period = wholeOf(r["period"])});
        }
        // The search ends at the first match even when that row has no intervals.
        break;
    }
    return rules;
}

bool CrossMarkRules::covers(std::string_view field, std::int64_t nstr, std::int64_t mk) const {
    const std::string name = trimmedUpper(field);
    // Both ends of an interval count, and period -1 stands for any period kind: 10 to 20 with
    // period -1 covers rows 10 and 20 whatever `mk` is, while with period 3 it covers them only
    // when `mk` is 3.
    return std::any_of(intervals_.begin(), intervals_.end(), [&](const Interval& i) {
        return i.column == name && i.from <= nstr && i.to >= nstr && (i.period == -1 || i.period == mk);
    });
}

int do_corr_for_x(db::Table& report, const ReportCondition& condition, const CrossMarkRules& rules,
                  std::int64_t mk) {
    // Without rules the report is not read and no transaction is opened.
    if (rules.empty()) return 0;
    int written = 0;
    db::Transaction tx(report.container());
    for (const db::Record& row : report.fetch(condition.toQuery(report.decl()))) {
        const std::int64_t nstr = wholeOf(row["nstr"]);
        db::FieldValues marks;
        for (const db::FieldDecl& f : report.decl().fields) {
            if (!rules.covers(f.name, nstr, mk)) continue;
            db::Value mark = crossFor(f);
            // Cells already crossed are left out, so the result counts new marks only and a fully
            // marked row is not updated.
            if (!isCrossCell(row[f.name])) marks.emplace_back(f.name, std::move(mark));
        }
        written += static_cast<int>(marks.size());
        if (!marks.empty()) report.update(row.recno(), marks);
    }
    tx.commit();
    return written;
}

}  // namespace pelt::framework::report
