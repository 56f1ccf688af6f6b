#include "reports/treasury/prints/subordinate_reports.h"

#include <algorithm>
#include <map>

#include "framework/consolidation/kekv_replacement.h"
#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "shell/core/folder_owners.h"
#include "shell/core/system_tables_use.h"

namespace pelt::reports::treasury::prints {

std::vector<SubordinateReport> subordinateReports(const framework::consolidation::OrgTree& tree,
                                                  const db::TableDecl& decl,
                                                  const framework::report::ReportCondition& condition,
                                                  bool byKpk, bool replace, const ShownRows& shown) {
    std::map<std::string, std::int64_t, std::less<>> iords;
    const db::Table orgs = shell::orgTable(tree.system);
    db::Cursor cursor = orgs.select();
    while (cursor.next())
        iords.emplace(std::string(cursor.record()["pkey"].text()),
                      framework::report::wholeOf(cursor.record()["iord"]));

    const framework::consolidation::OrgDirectory directory(tree);
    const shell::FolderOwners owners(tree.system, tree.root, tree.thisOrg);
    const std::vector<std::string> amounts = framework::report::amountFields(decl);
    std::vector<SubordinateReport> reports;
    for (const framework::consolidation::OrgLink& link : directory.childrenOf(tree.currentOrg)) {
        const auto iord = iords.find(link.key);
        // A subordinate in another's folder has no report of its own.
        if (iord == iords.end() || !owners.isOwner(link.key)) continue;
        std::vector<db::Record> rows;
        framework::consolidation::readOrgReports(link, [&](db::Container& container) {
            framework::consolidation::requireOrgTable(link, container, decl.name);
            const db::Table report(container, decl);
            rows = shown ? shown(report, condition) : report.fetch(condition.toQuery(decl));
            const auto number = [](const db::Record& r) { return framework::report::wholeOf(r["nstr"]); };
            const auto kpk = [](const db::Record& r) { return framework::report::wholeOf(r["kpk"]); };
            std::stable_sort(rows.begin(), rows.end(), [&](const db::Record& a, const db::Record& b) {
                if (byKpk && kpk(a) != kpk(b)) return kpk(a) < kpk(b);
                return number(a) < number(b);
            });
            if (replace)
                framework::consolidation::is_zam_kekr_sv(rows, db::Table::stored(container, "zam_kekv"),
                                                         amounts);
        });
        reports.push_back({link.key, link.name, iord->second, std::move(rows)});
    }
    return reports;
}

}  // namespace pelt::reports::treasury::prints
