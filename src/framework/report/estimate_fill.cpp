/*
 * Sums estimate rows in memory and writes the matching total into one column of the report. The
 * report's rows are read first, because the values they share narrow the estimate query. New
 * figures are then collected beside the old ones, and the writing starts only after any question
 * has been answered. A refusal therefore leaves the report as it was, and this code holds no
 * transaction of its own open while it waits for the answer.
 */
#include "framework/report/estimate_fill.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::framework::report {
namespace {

// Plan with month 3 gives summep1, summep2 and summep3. A month below 1 gives no columns, so every
// total is zero and the uncrossed cells are filled with 0.
std::vector<std::string> estimateColumns(const EstimateFill& fill) {
    switch (fill.sum) {
        case EstimateSum::Approved:
            return {"summe"};
        case EstimateSum::Remainder:
            return {"summe13"};
        case EstimateSum::Plan:
        case EstimateSum::Limits: {
            std::vector<std::string> out;
            const char* prefix = fill.sum == EstimateSum::Plan ? "summep" : "summel";
            for (int m = 1; m <= fill.month; ++m) out.push_back(fmt::format("{}{}", prefix, m));
            return out;
        }
    }
    return {};
}

// The fund code the material kind selects, or nullopt for every fund.
std::optional<int> fundCode(const EstimateFill& fill) {
    // Limits heed the kind only under setting "1", the other sums under "1" or "2". With setting
    // "2" and kind 2, Plan is held to fund code 1 while Limits take every fund; kind 3 takes every
    // fund under any setting.
    const bool chooses =
        fill.sum == EstimateSum::Limits ? fill.f4Mat == "1" : fill.f4Mat == "1" || fill.f4Mat == "2";
    if (!chooses || fill.kind == 3) return std::nullopt;
    return fill.kind == 1 ? 0 : 1;
}

// Only these fields of the table, each once.
db::TableDecl narrowed(const db::TableDecl& decl, const std::vector<std::string>& names) {
    // Fields keep the order in which `names` first mentions them; the estimate loop reads its
    // record by position and relies on this.
    db::TableDecl out{.name = decl.name, .fields = {}};
    for (const std::string& name : names) {
        const db::FieldDecl& field = decl.field(name);
        if (std::ranges::none_of(out.fields, [&](const db::FieldDecl& f) { return f.name == field.name; }))
            out.fields.push_back(field);
    }
    return out;
}

}  // namespace

void fillFromEstimate(db::Table& report, const ReportCondition& condition, std::string_view field,
                      const db::Table& koshto, const EstimateFill& fill, const ReplaceQuestion& ask) {
    const std::string target = report.decl().field(field).name;
    const std::vector<std::string> columns = estimateColumns(fill);
    const std::optional<int> fund = fundCode(fill);
    // The report's rows and the estimate are read once, only the fields the fill needs.
    // A table without KEKV (Form 6 part 1) takes the estimate rows of KEKV 0.
    const bool withKekv = report.decl().find("kekv") != nullptr;
    std::vector<std::string> cells = {"datvz", "kpk", "p_adi_tp", target};
    if (withKekv) cells.emplace_back("kekv");
    const bool withNstr = report.decl().find("nstr") != nullptr;
    if (withNstr) cells.emplace_back("nstr");
    // The query is built from the narrowed declaration, so the fields the condition tests must be
    // in it as well.
    for (const FieldTerm& term : condition.terms()) cells.push_back(term.field);
    const db::TableDecl reportRead = narrowed(report.decl(), cells);
    db::Table shown(report.container(), reportRead, report.schema());
    const std::vector<db::Record> rows = shown.fetch(condition.toQuery(reportRead));
    // The code below calls rows.front(), which needs at least one row.
    if (rows.empty()) return;
    // The estimate of the report (of the rows' KPK and year when they share them), summed by year, KPK,
    // KEKV and report type.
    std::vector<std::string> sums = {"myear", "kpk", "kekv", "uid_adi_tp"};
    sums.insert(sums.end(), columns.begin(), columns.end());
    // These two serve the query's condition only. They go last so that the key stays at positions
    // 0 to 3 and the sums start at 4.
    sums.insert(sums.end(), {"vuz_", "kode_set"});
    const db::TableDecl read = narrowed(koshto.decl(), sums);
    const db::Table estimate(koshto.container(), read, koshto.schema());
    ReportCondition ofReport;
    ofReport.add("vuz_", fill.reportKey);
    if (fund) ofReport.add("kode_set", *fund);
    // This only shortens the read. When the rows differ in KPK or year that filter is left off,
    // and the map key still keeps their sums apart.
    const auto shared = [&rows](const auto& of) {
        return std::ranges::all_of(rows, [&](const db::Record& r) { return of(r) == of(rows.front()); });
    };
    const auto kpkOf = [](const db::Record& r) { return wholeOf(r["kpk"]); };
    const auto yearOfRow = [](const db::Record& r) { return yearOf(r["datvz"]); };
    if (shared(kpkOf)) ofReport.add("kpk", kpkOf(rows.front()));
    if (shared(yearOfRow)) ofReport.add("myear", yearOfRow(rows.front()));
    using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
    std::map<Key, db::Decimal> totals;
    for (db::Cursor found = estimate.select(ofReport.toQuery(read)); found.next();) {
        const db::Record& r = found.record();
        // Estimate rows with the same key add up over all chosen columns: for two months, rows of
        // 100 and 50 and of 20 and 30 give 200.
        db::Decimal& total = totals[{wholeOf(r.at(0)), wholeOf(r.at(1)), wholeOf(r.at(2)), wholeOf(r.at(3))}];
        for (std::size_t c = 0; c < columns.size(); ++c) total += r.at(4 + c).decimal();
    }
    std::vector<std::pair<std::int64_t, db::Decimal>> written;
    std::vector<ReplacedFigure> replaced;
    for (const db::Record& row : rows) {
        // A crossed cell is neither listed in the question nor written.
        if (isCrossCell(row[target])) continue;
        const auto found = totals.find({yearOf(row["datvz"]), wholeOf(row["kpk"]),
                                        withKekv ? wholeOf(row["kekv"]) : 0, wholeOf(row["p_adi_tp"])});
        const db::Decimal now = found != totals.end() ? found->second : db::Decimal();
        const db::Decimal was = amountOf(row[target]);
        // Only a figure that would be lost is listed: 300 becoming 500 is, while 0 becoming 500 or
        // 500 staying 500 is not, though both are still written.
        if (!was.isZero() && was != now)
            replaced.push_back({.nstr = withNstr ? wholeOf(row["nstr"]) : 0,
                                .kekv = withKekv ? wholeOf(row["kekv"]) : 0,
                                .was = was,
                                .now = now});
        written.emplace_back(row.recno(), now);
    }
    // One answer covers the whole column, so No also leaves the zero cells unfilled. Without `ask`
    // the figures are replaced unasked.
    if (ask && !replaced.empty() && !ask(replaced)) return;
    db::Transaction tx(report.container());
    // Rows are found by record number and only the target field is written, so the other cells
    // keep their values.
    for (const auto& [recno, now] : written) shown.update(recno, {{target, now}});
    tx.commit();
}

}  // namespace pelt::framework::report
