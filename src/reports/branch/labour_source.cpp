#include "reports/branch/labour_source.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "framework/consolidation/consolidation_error.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

int rowCode(const db::Record& book) {
    return static_cast<int>(book["nstr"].decimal().rescaled(0).mantissa());
}

std::vector<LabourSourceRow> readLabourRows(const consolidation::OrgLink& org, const db::Query& query,
                                            const std::filesystem::path& ownFile) {
    const auto file = shell::branchDatabaseOf(org.folder);
    if (file.lexically_normal() == ownFile.lexically_normal())
        consolidation::failFor(
            org, fmt::format("вона працює в каталозі самої організації («{}»)", org.folder.string()));
    if (!std::filesystem::exists(file))
        consolidation::failFor(org, fmt::format("не знайдено галузеву базу даних «{}»", file.string()));
    try {
        db::Container branch(file, db::OpenMode::ReadOnly);
        for (const char* table : {"work_zvit", "work_spr"})
            if (!branch.hasTable(table))
                consolidation::failFor(org, fmt::format("немає таблиці «{}»", table));
        db::Transaction reading(branch);
        std::map<std::string, std::pair<int, std::string>, std::less<>> book;
        for (const auto& row :
             db::Table::stored(branch, "work_spr").fetch({.fields = {"pkey", "nstr", "cname"}}))
            book.emplace(std::string(row["pkey"].text()),
                         std::pair{rowCode(row), std::string(text::trimBlanks(row["cname"].text()))});
        std::vector<LabourSourceRow> rows;
        db::Query reading_fields = query;
        reading_fields.fields = {"work_spr", "sum_plan", "sum_fakt"};
        for (const auto& row : db::Table::stored(branch, "work_zvit").fetch(reading_fields)) {
            const auto found = book.find(row["work_spr"].text());
            const bool known = found != book.end();
            rows.push_back({known ? found->second.first : 0, row["sum_plan"].decimal(),
                            row["sum_fakt"].decimal(), known ? found->second.second : std::string()});
        }
        reading.commit();
        return rows;
    } catch (const db::DbError& e) {
        consolidation::failFor(org, e.what());
    }
}

}  // namespace pelt::reports::branch
