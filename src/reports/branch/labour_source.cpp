#include "reports/branch/labour_source.h"

#include <map>
#include <string>

#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "reports/branch/branch_reader.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

int rowCode(const db::Record& book) {
    return static_cast<int>(book["nstr"].decimal().rescaled(0).mantissa());
}

std::vector<LabourSourceRow> readLabourRows(const consolidation::OrgLink& org, const db::Query& query,
                                            const std::filesystem::path& ownFile) {
    std::vector<LabourSourceRow> rows;
    readBranchDatabase(org, ownFile, {"work_zvit", "work_spr"}, [&](db::Container& branch) {
        std::map<std::string, std::pair<int, std::string>, std::less<>> book;
        for (const auto& row :
             db::Table::stored(branch, "work_spr").fetch({.fields = {"pkey", "nstr", "cname"}}))
            book.emplace(std::string(row["pkey"].text()),
                         std::pair{rowCode(row), std::string(text::trimBlanks(row["cname"].text()))});
        db::Query readingFields = query;
        readingFields.fields = {"work_spr", "sum_plan", "sum_fakt"};
        for (const auto& row : db::Table::stored(branch, "work_zvit").fetch(readingFields)) {
            const auto found = book.find(row["work_spr"].text());
            const bool known = found != book.end();
            rows.push_back({known ? found->second.first : 0, row["sum_plan"].decimal(),
                            row["sum_fakt"].decimal(), known ? found->second.second : std::string()});
        }
    });
    return rows;
}

}  // namespace pelt::reports::branch
