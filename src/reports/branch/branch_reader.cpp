#include "reports/branch/branch_reader.h"

#include <fmt/format.h>

#include "framework/consolidation/consolidation_error.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

void readBranchDatabase(const consolidation::OrgLink& org, const std::filesystem::path& ownFile,
                        std::initializer_list<std::string_view> tables,
                        const std::function<void(db::Container&)>& read) {
    const auto file = shell::branchDatabaseOf(org.folder);
    if (file.lexically_normal() == ownFile.lexically_normal())
        consolidation::failFor(
            org, fmt::format("вона працює в каталозі самої організації («{}»)", org.folder.string()));
    if (!std::filesystem::exists(file))
        consolidation::failFor(org, fmt::format("не знайдено галузеву базу даних «{}»", file.string()));
    try {
        db::Container branch(file, db::OpenMode::ReadOnly);
        for (const std::string_view table : tables)
            if (!branch.hasTable(table))
                consolidation::failFor(org, fmt::format("немає таблиці «{}»", table));
        db::Transaction reading(branch);
        read(branch);
        reading.commit();
    } catch (const db::DbError& e) {
        consolidation::failFor(org, e.what());
    }
}

}  // namespace pelt::reports::branch
