#include "framework/annex/every_row_merge.h"

#include <vector>

#include "framework/annex/subordinate_rows.h"
#include "framework/report/cells.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"

namespace pelt::framework::annex {

bool mergeEverySubordinate(const consolidation::OrgTree& tree, db::Table& report,
                           const report::ReportCondition& condition, std::span<const std::string> columns,
                           int op, const RowPairing& pairs) {
    const std::vector<SubordinateRows> taken = readSubordinates(tree, report.decl(), condition);
    if (taken.empty()) return false;
    std::vector<db::Record> own = report.fetch(condition.toQuery(report.decl()));
    for (const SubordinateRows& t : taken)
        for (const db::Record& row : t.rows)
            for (db::Record& target : own)
                if (!pairs || pairs(target, row)) report::mergeRows(target, row, columns, op);
    db::Transaction tx(report.container());
    for (const db::Record& row : own) {
        db::FieldValues values = {{"is_sum", !row["is_sum"].logical()}};
        for (const std::string& c : columns) values.emplace_back(c, row[c]);
        report.update(row.recno(), values);
    }
    tx.commit();
    return true;
}

}  // namespace pelt::framework::annex
