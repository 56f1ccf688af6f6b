/*
 * Runs lists of import members for one organisation and fills in missing kinds in the treasury
 * tables. A list is walked by name inside one write session that is committed at the end; a name
 * unknown to findMember, or whose table the template lacks, is passed over, and a member's result
 * does not stop the run.
 */
#include "schema/imports/bulk_imports.h"

#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "schema/imports/import_members.h"
#include "schema/imports/opened_table.h"
#include "schema/imports/write_session.h"
#include "shell/core/messages.h"

namespace pelt::schema::imports {

namespace {

constexpr std::array<const char*, 7> kTreasuryTables = {"form2",   "form41",  "form42",   "form43",
                                                        "form431", "form7kd", "form7kd_1"};

// Handles each field on its own, so a table with only one of them is still completed.
void completeKinds(db::Table& table) {
    for (const char* field : {"d_m", "m_k"}) {
        if (!table.decl().find(field)) {
            continue;
        }
        // Deleted rows are included, so none keeps a zero kind.
        for (const auto& row : table.fetch({.where = std::string(field) + " = 0", .withDeleted = true})) {
            table.update(row.recno(), {{field, 1}});
        }
    }
}

}  // namespace

void do_new_version(const ImportContext& ctx) {
    for (const char* name : kTreasuryTables) {
        auto opened = OpenedTable::open(tableFile(ctx._path, name), true);
        // A table that cannot be opened is skipped.
        if (!opened) {
            continue;
        }
        try {
            db::Transaction transaction(opened->container());
            completeKinds(opened->table());
            transaction.commit();
        } catch (const db::DbError&) {
            // A table the layer cannot write keeps its rows; the run goes on.
        }
    }
}

namespace {

// The members in order, in one write session: each file of the organisation is written wholly or not.
template <std::size_t N>
void runAll(const std::array<std::string_view, N>& names, const ImportContext& ctx) {
    WriteSession session;
    for (const auto name : names) {
        // Called directly, because this step is not an import member.
        if (name == "do_new_version") {
            do_new_version(ctx);
            continue;
        }
        const auto* member = findMember(name);
        if (member && !templateLacksTable(*member, ctx)) {
            runMember(*member, ctx);
        }
    }
    session.commit();
}

}  // namespace

void make_all_imports(const ImportContext& ctx) { runAll(kAllImports, ctx); }

void make_all_imports_otr(const ImportContext& ctx) { runAll(kAllBranchImports, ctx); }

// Yes imports into the current organisation; No hands over to the member that walks the whole
// tree.
bool do_make_2f_item(const ImportContext& ctx) {
    const bool thisOne = shell::messages().ask(
        "Импорт",
        "Импортировать справочник только в эту организацию или в эту и во все подотчетные?\n"
        "Да - в эту, Нет - во все");
    return runMember(thisOne ? "do_make_2f_spr" : "do_make_2f_spr_all", ctx);
}

}  // namespace pelt::schema::imports
