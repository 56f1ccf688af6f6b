/*
 * Collects the report rows of the current organisation's direct children into one list. The org
 * table gives each child's order number, the directory gives the children and their links, and a
 * callback run on an opened child database fetches, sorts and, if asked, recodes the rows. Each
 * entry carries the rows with the child's key, name and order number.
 */
#include "reports/treasury/prints/subordinate_reports.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/consolidation/kekv_replacement.h"
#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "shell/core/system_tables_use.h"

namespace pelt::reports::treasury::prints {

std::vector<SubordinateReport> subordinateReports(const framework::consolidation::OrgTree& tree,
                                                  const db::TableDecl& decl,
                                                  const framework::report::ReportCondition& condition,
                                                  bool byKpk, bool replace, const ShownRows& shown) {
    std::map<std::string, std::int64_t, std::less<>> iords;
    const db::Table orgs = shell::orgTable(tree.system);
    db::Cursor cursor = orgs.select();
    // emplace keeps the first row when a pkey repeats.
    while (cursor.next())
        iords.emplace(std::string(cursor.record()["pkey"].text()),
                      framework::report::wholeOf(cursor.record()["iord"]));

    const framework::consolidation::OrgDirectory directory(tree);
    const std::vector<std::string> amounts = framework::report::amountFields(decl);
    // A child without an org row is left out.
    std::vector<framework::consolidation::OrgLink> children = directory.childrenOf(tree.currentOrg);
    // Dropping these children here also guarantees that the iords lookup in the callback finds its
    // key.
    std::erase_if(children, [&](const auto& link) { return !iords.contains(link.key); });
    std::vector<SubordinateReport> reports;
    framework::consolidation::readSubordinateReports(
        children, directory.linkOf(tree.currentOrg).reportDb, {decl.name},
        [&](const framework::consolidation::OrgLink& link, db::Container& container) {
            const db::Table report(container, decl);
            // Without a `shown` function the condition alone selects the rows.
            std::vector<db::Record> rows = shown ? shown(report, condition) : report.fetch(condition.toQuery(decl));
            const auto number = [](const db::Record& r) { return framework::report::wholeOf(r["nstr"]); };
            const auto kpk = [](const db::Record& r) { return framework::report::wholeOf(r["kpk"]); };
            // The sort is stable, so rows with equal keys keep the order in which they were read.
            std::stable_sort(rows.begin(), rows.end(), [&](const db::Record& a, const db::Record& b) {
                if (byKpk && kpk(a) != kpk(b)) return kpk(a) < kpk(b);
                return number(a) < number(b);
            });
            // zam_kekv is opened only when a replacement is asked for, and the pairs are applied
            // to `rows` before they move into the result.
            if (replace)
                framework::consolidation::is_zam_kekr_sv(rows, db::Table::stored(container, "zam_kekv"),
                                                         amounts);
            reports.push_back({link.key, link.name, iords.find(link.key)->second, std::move(rows)});
        });
    return reports;
}

}  // namespace pelt::reports::treasury::prints
