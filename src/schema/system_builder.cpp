/*
 * Brings a system database to its declared structure. The overload that takes a folder only works
 * out which file is meant, opens or creates it and hands it on; the overload on an open container
 * does the building, in one transaction: first the tables, then the covering key of settings, then
 * the view. The relation list and the view list are plain data for other callers, and the build
 * does not consult them.
 */
#include "schema/system_builder.h"

#include "platform/db/container.h"
#include "platform/db/key_columns.h"
#include "platform/db/schema_sync.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema {
namespace {

// Every interval once, with the table name and title of its report where the catalogue has it. The view
// names no collation of the program, so that any SQLite tool reads it; its readers order it. Each build
// writes it afresh.
constexpr const char* kCorrectForXName = "v_correct_for_x";
// IF EXISTS lets the first build of a new database pass, when there is no view to drop yet.
constexpr std::string_view kDropCorrectForXView = "DROP VIEW IF EXISTS v_correct_for_x";
// The left join keeps an interval whose p_vuz_info matches no undeleted catalogue row; its
// c_tbl_name and c_name are then null. The deleted test on v stands in ON for that reason: in
// WHERE it would remove those intervals.
constexpr std::string_view kCorrectForXView = R"(
CREATE VIEW v_correct_for_x AS
SELECT v.c_tbl_name, v.c_name, c.c_col_n, c.n_str_beg, c.n_str_end, c.pkey, c.p_vuz_info, c.period
FROM corr_for_x AS c
LEFT JOIN vuz_info AS v ON v.pkey = c.p_vuz_info AND v._pelt_deleted = 0
WHERE c._pelt_deleted = 0;
)";

}  // namespace

std::vector<std::string> declaredViews() { return {kCorrectForXName}; }

const std::vector<Relation>& systemRelations() {
    static const std::vector<Relation> relations = {
        {"hierarchy", "p_child", "org"},
        {"corr_for_x", "p_vuz_info", "vuz_info"},
        {"settings", "p_child", "hierarchy"},
        {"fld", "frm_id", "frm"},
        {"ex1", "svaz_id", "svaz"},
        {"ex2", "svaz_id", "svaz"},
        {"prop1", "fld_id", "fld"},
        {"prop1", "ex1_id", "ex1"},
        {"prop2", "fld_id", "fld"},
        {"prop2", "ex2_id", "ex2"},
        {"ex1", "fld_id", "fld"},
        {"ex1", "frm_id", "frm"},
        {"ex2", "fld_id", "fld"},
        {"ex2", "frm_id", "frm"},
        {"prop", "fld_id", "fld"},
    };
    return relations;
}

void db_regeneration_sys(const std::filesystem::path& folder) {
    std::filesystem::path target = folder;
    if (target.empty()) {
        const auto& root = shell::appState().DB_R_PATH;
        if (root.empty()) {
            shell::messages().show(shell::MessageIcon::Stop, "Ошибка!",
                                   "Не выбран католог БД.\nРабота прервана!");
            return;
        }
        target = root / shell::kSystemFolder;
    }
    // Must come before the open, because SQLite creates a missing file but not a missing folder.
    std::filesystem::create_directories(target);
    db::Container system(target / shell::kSystemDatabase, db::OpenMode::OpenOrCreate);
    db_regeneration_sys(system);
}

void db_regeneration_sys(db::Container& system) {
    db::Transaction transaction(system);
    for (const auto& decl : systemTables()) db::ensureTable(system, decl);
    // Follows the loop because the settings table has to exist before an index can be put on it.
    db::ensureKeyCovering(system, "settings", settingsFolderCovering());
    const db::ErrorScope viewScope{system.path().string(), "v_correct_for_x", 0};
    // SQLite has no CREATE OR REPLACE VIEW, so without this drop the create below would fail on an
    // existing name.
    db::execute(system.handle(), kDropCorrectForXView, viewScope);
    db::execute(system.handle(), kCorrectForXView, viewScope);
    transaction.commit();
}

}  // namespace pelt::schema
