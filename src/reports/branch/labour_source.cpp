/*
 * Gathers labour figures from the subordinates' branch databases, one organisation at a time, and
 * passes each organisation's rows to the caller's function. For each database the book is loaded
 * first, so that every report row can be given the code and name its own organisation uses.
 */
#include "reports/branch/labour_source.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "reports/branch/branch_reader.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

// Scale 0 makes the mantissa the number itself; for 7.00 at scale 2 it would be 700.
int rowCode(const db::Record& book) {
    return static_cast<int>(book["nstr"].decimal().rescaled(0).mantissa());
}

void readLabourRows(
    const std::vector<LabourSubordinate>& subordinates, const db::Query& query,
    const std::filesystem::path& ownFile,
    const std::function<void(const LabourSubordinate& sub, std::vector<LabourSourceRow> rows)>& take) {
    std::vector<consolidation::OrgLink> orgs;
    for (const LabourSubordinate& sub : subordinates) orgs.push_back(sub.org);
    readSubordinateBranches(
        orgs, ownFile, {"work_zvit", "work_spr"}, [&](const auto& org, db::Container& branch) {
            std::vector<LabourSourceRow> rows;
            // Keyed by the book key, and built anew for each branch because its report rows link
            // to the book in the same database.
            std::map<std::string, std::pair<int, std::string>, std::less<>> book;
            for (const auto& row :
                 db::Table::stored(branch, "work_spr").fetch({.fields = {"pkey", "nstr", "cname"}}))
                book.emplace(std::string(row["pkey"].text()),
                             std::pair{rowCode(row), std::string(text::trimBlanks(row["cname"].text()))});
            // The caller's conditions are kept and only the field list is replaced, so a list set
            // by the caller has no effect.
            db::Query readingFields = query;
            readingFields.fields = {"work_spr", "sum_plan", "sum_fakt"};
            for (const auto& row : db::Table::stored(branch, "work_zvit").fetch(readingFields)) {
                // A row without a book row is kept, with code 0 and an empty name, so its figures
                // still reach the caller.
                const auto found = book.find(row["work_spr"].text());
                const bool known = found != book.end();
                rows.push_back({known ? found->second.first : 0, row["sum_plan"].decimal(),
                                row["sum_fakt"].decimal(), known ? found->second.second : std::string()});
            }
            // The reader hands back only the organisation link, while `take` needs the kind too.
            // The links were built from this same list, so the key is expected to be found.
            const auto sub = std::ranges::find_if(
                subordinates, [&](const LabourSubordinate& listed) { return listed.org.key == org.key; });
            take(*sub, std::move(rows));
        });
}

}  // namespace pelt::reports::branch
