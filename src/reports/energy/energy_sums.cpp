/*
 * Fills reports from other reports in two ways. The all-KPK report of a date is rebuilt from that
 * date's rows with a KPK above 0, matched by row number. Subordinate organisations' reports are
 * added to or subtracted from one report through the consolidation framework, which is given a row
 * hook for the summed fields and an after-merge hook for the recomputed and averaged ones. The
 * layout's combine rules decide which way each field goes, and a -1 already in the target is kept
 * for averaged and recomputed fields.
 */
#include "reports/energy/energy_sums.h"

#include <map>
#include <span>
#include <tuple>

#include "framework/consolidation/combine_rule.h"
#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/live_book_rows.h"
#include "framework/consolidation/subordinate_holdings.h"
#include "framework/report/cell_merge.h"
#include "platform/db/transaction.h"
#include "reports/energy/kpk_tariff.h"

namespace pelt::reports::energy {
namespace {

// Makes a number usable as a map key whatever its scale: 12 and 12.00 both give 12.
std::int64_t wholeOf(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }

}  // namespace

// Only updates: the rows of the -1 report must exist already, and with none it returns before
// opening a transaction. Figures are built afresh from the sources and not added to the old ones,
// so running it twice does not double them.
void buildAllKpk(const ReportTables& t, const text::Date& date) {
    const std::vector<std::string>& summed = t.layout.combined;
    db::Query programmes{.where = "datvz = :datvz AND kpk_kod > 0",
                         .params = {{.name = "datvz", .value = dateValue(date)}},
                         .fields = {"nstr", "kpk_kod"}};
    programmes.fields.insert(programmes.fields.end(), summed.begin(), summed.end());
    const std::vector<db::Record> sources = t.report.fetch(programmes);
    const db::Layout& layout = *t.report.layout();
    const std::size_t nstr = layout.at("nstr"), kpk = layout.at("kpk_kod");
    // Holds pointers into `sources`, which therefore must stay alive and unchanged until the last
    // target is done.
    std::map<std::int64_t, std::vector<const db::Record*>> byRow;
    for (const db::Record& s : sources) byRow[wholeOf(s.at(nstr))].push_back(&s);
    // Per combined field: its place in the records, its decimals and whether it is the mean above 0.
    std::vector<std::tuple<std::size_t, int, bool>> fields;
    for (const std::string& field : summed)
        fields.emplace_back(layout.at(field), t.report.decl().field(field).decimals,
                            t.layout.ruleOf(field).how == framework::consolidation::Combine::MeanAboveZero);
    db::Query targetRows = reportQuery({date, -1});
    targetRows.fields = programmes.fields;
    const std::vector<db::Record> targets = t.report.fetch(targetRows);
    if (targets.empty()) return;
    db::Transaction tx(t.report.container());
    std::vector<ProgrammeTariff> tariffs;
    for (const db::Record& target : targets) {
        // A target whose number no source has still gets written: its sums come out as 0 from the
        // empty list.
        const auto found = byRow.find(wholeOf(target.at(nstr)));
        const std::vector<const db::Record*> none;
        const std::vector<const db::Record*>& rows = found == byRow.end() ? none : found->second;
        std::vector<db::Decimal> combined;
        combined.reserve(fields.size());
        for (const auto& [at, decimals, mean] : fields) {
            // A -1 in the target is carried into `combined` unchanged. Each branch pushes exactly
            // one value, which keeps `combined` in step with `summed` for the recompute and the
            // write below.
            if (target.at(at).decimal().isCross()) {
                combined.push_back(target.at(at).decimal());
            } else if (mean) {
                tariffs.clear();
                for (const db::Record* s : rows)
                    tariffs.push_back({wholeOf(s->at(kpk)), s->at(at).decimal()});
                combined.push_back(tariffMean(tariffs, decimals));
            } else {
                // A source of -1 is a mark and not an amount, so it is skipped: 10.50, -1 and 2.25
                // give 12.75.
                db::Decimal sum = db::Decimal(0).rescaled(decimals);
                for (const db::Record* s : rows)
                    if (const db::Decimal v = s->at(at).decimal(); !v.isCross())
                        sum = (sum + v).rescaled(decimals);
                combined.push_back(sum);
            }
        }
        // Runs after the loop because it takes the row's combined figures together, matched to
        // their names by position.
        t.layout.recompute(summed, combined);
        db::FieldValues values;
        values.reserve(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::size_t at = std::get<0>(fields[i]);
            // Tested again on the stored value, so a -1 stays even if the recompute put something
            // else in its place.
            if (!target.at(at).decimal().isCross()) values.emplace_back(layout.name(at), combined[i]);
        }
        t.report.update(target.recno(), values);
    }
    tx.commit();
}

namespace {

namespace fc = framework::consolidation;

// Adds the subordinate row's added fields into the report row of its number.
fc::RowHook mergedFields(const ReportTables& t) {
    // Works in two stages: the outer function looks up the places of the fields once for a pair of
    // layouts, the inner one uses them for each row. `t` is held by reference and must outlive the
    // hook.
    return [&t](const db::Layout& target, const db::Layout& source) -> fc::RowMerge {
        std::vector<std::tuple<std::size_t, std::size_t, int>> cells;
        for (const std::string& field : t.layout.combined)
            if (t.layout.ruleOf(field).how == fc::Combine::Sum)
                cells.emplace_back(target.at(field), source.at(field), t.report.decl().field(field).decimals);
        return [cells = std::move(cells)](db::Record& row, const db::Record& from, int op) {
            // When mergedCell gives no value, the cell stays as it was.
            for (const auto& [to, of, decimals] : cells)
                if (auto merged = framework::report::mergedCell(row.at(to), from.at(of), op))
                    row.at(to) = merged->rescaled(decimals);
            return true;
        };
    };
}

// Recomputed fields after the merge: adding, a row a subordinate's row reached keeps its own value in the
// rule's `kept` field and takes the value of its merged figures; subtracting, it takes the own value back.
// An own -1 stays.
void recomputeAfterMerge(const ReportTables& t, std::vector<db::Record>& rows,
                         std::span<const fc::PlacedRow> placed, int op) {
    std::vector<bool> reached(rows.size(), false);
    // `into` is a position in `rows`, so the rows must still be in the order the merge placed them
    // in.
    for (const fc::PlacedRow& p : placed) reached[p.into] = true;
    for (const auto& rule : t.layout.combine) {
        if (rule.how != fc::Combine::Recomputed) continue;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            db::Record& row = rows[i];
            // Read before anything is written, because adding overwrites the figure and the kept
            // field needs the old value. The numerator and weight are by now the merged ones.
            const db::Decimal own = row[rule.figure].decimal();
            if (!reached[i] || own.isCross()) continue;
            if (op == 0) {
                row[rule.kept] = own;
                row[rule.figure] = percentOf(row[rule.numerator].decimal(), row[rule.weight].decimal(),
                                             t.report.decl().field(rule.figure).decimals);
            } else {
                // The way back reads only the kept field. An own 40 saved while adding returns
                // here as 40, and the kept field goes to 0 at the same scale.
                row[rule.figure] = row[rule.kept].decimal().rescaled(own.scale());
                row[rule.kept] = db::Decimal(0).rescaled(own.scale());
            }
        }
    }
}

// After the merge: the recomputed fields as above, then the fields combined as the mean above 0 (the
// tariff). Adding, a row number a subordinate's value above 0 reaches takes their mean and keeps the own
// value in the rule's `kept` field; subtracting, such a row takes the own value back. An own -1 stays.
fc::AfterMergeHook means(const ReportTables& t) {
    // Example of one tariff row with own value 3.00, reached by 4.00, 0 and 6.00: adding stores
    // the mean 5.00 and keeps 3.00; subtracting the same subordinates puts 3.00 back and sets the
    // kept field to 0.00.
    return [&t](std::vector<db::Record>& rows, std::span<const fc::PlacedRow> placed, int op) {
        recomputeAfterMerge(t, rows, placed, op);
        for (const auto& rule : t.layout.combine) {
            if (rule.how != fc::Combine::MeanAboveZero) continue;
            std::map<std::int64_t, fc::MeanOfPositives> above0;
            // Values are gathered by row number and not by `into`, so report rows sharing a number
            // all take the same mean.
            for (const fc::PlacedRow& p : placed)
                above0[wholeOf(p.row["nstr"])].add(p.row[rule.figure].decimal());
            for (db::Record& row : rows) {
                const auto found = above0.find(wholeOf(row["nstr"]));
                const db::Decimal own = row[rule.figure].decimal();
                // A count of 0 means no subordinate gave a value above 0; the own value then stays
                // and nothing is saved in the kept field.
                if (found == above0.end() || found->second.count == 0 || own.isCross()) continue;
                if (op == 0) {
                    row[rule.kept] = own;
                    row[rule.figure] = found->second.mean(own.scale());
                } else {
                    row[rule.figure] = row[rule.kept].decimal().rescaled(own.scale());
                    row[rule.kept] = db::Decimal(0).rescaled(own.scale());
                }
            }
        }
    };
}

// The same date and KPK as reportQuery, in the form the consolidation takes. The two must agree,
// since sumSubordinates merges by this one and reads the result back by the other.
framework::report::ReportCondition reportRows(const ReportId& id) {
    return framework::report::ReportCondition()
        .add("datvz", dateValue(id.date))
        .add("kpk_kod", db::Decimal(id.kpk));
}

}  // namespace

bool addsNothing(const ReportTables& t, const ReportId& id,
                 const std::vector<framework::consolidation::OrgLink>& subordinates, SumOp op) {
    return fc::addsNothing(subordinates, t.report.container().path(), op == SumOp::Add ? 0 : 1,
                           {{t.report.decl(), reportRows(id)}});
}

// Rows are carried up by nstr and keyed through energo_spr to live book rows. The operation goes
// down as 0 for adding and 1 for subtracting, the numbers the hooks above test.
SumOutcome sumSubordinates(const ReportTables& t, const ReportId& id,
                           const std::vector<framework::consolidation::OrgLink>& subordinates, SumOp op) {
    fc::OpenReport open{
        .report = t.report,
        .selection = {.condition = reportRows(id)},
        .carryUp = framework::report::CarryUp{.key = {"nstr"}},
        .keys = fc::liveBookRows("energo_spr", "energo_spr"),
        .order = "pkey",
        .afterMerge = means(t),
    };
    SumOutcome outcome{
        .notAdded = fc::do_sum_uorg(subordinates, open, mergedFields(t), op == SumOp::Add ? 0 : 1).message()};
    const fc::RowKeyOf live = open.keys(t.report, t.report);
    // Read after the merge, so is_sum is the state it left. The first row in key order with a live
    // book row answers for the whole report; with no such row `summed` keeps its initial value.
    for (const db::Record& row : t.report.fetch(reportQuery(id)))
        if (live(row)) {
            outcome.summed = row["is_sum"].logical();
            break;
        }
    return outcome;
}

}  // namespace pelt::reports::energy
