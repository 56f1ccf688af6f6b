#include "framework/annex/list_consolidation.h"

#include <set>
#include <vector>

#include "framework/annex/annex_filter.h"
#include "framework/annex/subordinate_rows.h"
#include "framework/report/cells.h"
#include "platform/db/names.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::framework::annex {
namespace {

std::string fromOrgOf(const db::Record& row, const ListAppend& list) {
    return std::string(text::trimBlanks(row[list.fromOrg].text()));
}

std::int64_t roundedUp(std::int64_t number, std::int64_t step) {
    return step <= 0 ? number : (number + step - 1) / step * step;
}

void setConsolidated(db::Table& report, const report::ReportCondition& condition, bool value) {
    for (const db::Record& row : report.fetch(condition.toQuery(report.decl())))
        if (row["is_sum"].logical() != value) report.update(row.recno(), {{"is_sum", value}});
}

}  // namespace

bool appendSubordinates(const consolidation::OrgTree& tree, db::Table& report,
                        const report::ReportCondition& condition, const ListAppend& list) {
    const std::vector<SubordinateRows> taken =
        readSubordinates(tree, readDeclWithout(report.decl(), list.fromOrg), condition);
    if (taken.empty()) return false;
    std::set<std::string> replaced;
    for (const SubordinateRows& t : taken) replaced.insert(t.org.key);

    db::Transaction tx(report.container());
    std::int64_t last = 0;
    for (const db::Record& row : report.fetch(condition.toQuery(report.decl()))) {
        const std::string org = fromOrgOf(row, list);
        if (replaced.contains(org))
            report.markDeleted(row.recno());
        else if (!org.empty())
            last = std::max(last, report::wholeOf(row["nstr"]));
    }
    std::int64_t number = roundedUp(last, list.step);
    const db::FieldValues keys = reportValues(condition);
    std::set<std::string> own = {db::lowerName(list.fromOrg), "pkey", "is_sum", "nstr"};
    for (const auto& [field, value] : keys) own.insert(db::lowerName(field));
    for (const SubordinateRows& t : taken) {
        for (const db::Record& row : t.rows) {
            const std::int64_t nstr = report::wholeOf(row["nstr"]);
            if (nstr == list.totalRow) continue;
            if (!list.namedBy.empty() && text::trimBlanks(row[list.namedBy].text()).empty()) continue;
            db::FieldValues values = keys;
            for (std::size_t f = 0; f < row.size(); ++f)
                if (!own.contains(db::lowerName(row.nameAt(f))))
                    values.emplace_back(row.nameAt(f), row.at(f));
            values.emplace_back("nstr", list.renumber ? (number += list.step) : nstr);
            values.emplace_back(list.fromOrg, t.org.key);
            report.insert(values);
        }
    }
    setConsolidated(report, condition, true);
    tx.commit();
    return true;
}

bool removeSubordinates(db::Table& report, const report::ReportCondition& condition, const ListAppend& list) {
    db::Transaction tx(report.container());
    bool removed = false;
    for (const db::Record& row : report.fetch(condition.toQuery(report.decl()))) {
        if (fromOrgOf(row, list).empty()) continue;
        report.markDeleted(row.recno());
        removed = true;
    }
    setConsolidated(report, condition, false);
    tx.commit();
    return removed;
}

bool holdsSubordinateRows(const db::Table& report, const report::ReportCondition& condition,
                          const ListAppend& list) {
    for (const db::Record& row : report.fetch(condition.toQuery(report.decl())))
        if (!fromOrgOf(row, list).empty()) return true;
    return false;
}

}  // namespace pelt::framework::annex
