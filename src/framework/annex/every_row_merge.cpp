#include "framework/annex/every_row_merge.h"

#include <map>
#include <vector>

#include "framework/annex/subordinate_rows.h"
#include "framework/consolidation/brought_in.h"
#include "framework/consolidation/field_widths.h"
#include "framework/report/cells.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"

namespace pelt::framework::annex {

consolidation::ConsolidationResult mergeEverySubordinate(const consolidation::OrgTree& tree, db::Table& report,
                                                         const report::ReportCondition& condition,
                                                         std::span<const std::string> columns, int op,
                                                         const RowPairing& pairs) {
    // What the merge and a pairing read of a subordinate's row: its number, period kind, KEKV and columns.
    const bool coded = report.decl().find("kekv") != nullptr;
    std::vector<std::string> read = {"nstr"};
    if (report.decl().find("m_k") != nullptr) read.emplace_back("m_k");
    if (coded) read.emplace_back("kekv");
    read.insert(read.end(), columns.begin(), columns.end());
    const std::vector<SubordinateRows> taken = readSubordinates(tree, report.decl(), condition, read);
    consolidation::ConsolidationResult result;
    if (taken.empty()) return result;
    std::vector<db::Record> own = report.fetch(condition.toQuery(report.decl()));
    const std::vector<db::Record> before = own;
    const consolidation::FieldWidths widths(report);
    std::map<std::int64_t, std::vector<std::size_t>> byNumber;  // a subordinate row meets only its number's
    for (std::size_t i = 0; i < own.size(); ++i) byNumber[report::wholeOf(own[i]["nstr"])].push_back(i);
    for (const SubordinateRows& t : taken)
        for (const db::Record& row : t.rows) {
            const auto found = byNumber.find(report::wholeOf(row["nstr"]));
            if (found == byNumber.end()) {
                result.unmatched.push_back(
                    {t.org.name, report::wholeOf(row["nstr"]), coded ? report::wholeOf(row["kekv"]) : 0});
                continue;
            }
            for (const std::size_t i : found->second)
                if (!pairs || pairs(own[i], row)) {
                    report::mergeRows(own[i], row, columns, op);
                    widths.require(own[i], t.org, found->first);
                }
        }
    db::Transaction tx(report.container());
    std::vector<std::int64_t> recnos;
    std::vector<bool> summed;
    for (const db::Record& row : own) {
        db::FieldValues values = {{"is_sum", !row["is_sum"].logical()}};
        for (const std::string& c : columns) values.emplace_back(c, row[c]);
        report.update(row.recno(), values);
        recnos.push_back(row.recno());
        summed.push_back(!row["is_sum"].logical());
    }
    consolidation::BroughtIn(report).merged(before, own, recnos, summed);
    tx.commit();
    result.changed = true;
    return result;
}

}  // namespace pelt::framework::annex
