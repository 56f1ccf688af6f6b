/*
 * Keeps the open tables of a form set with their current rows, and adds grid rows linked to the
 * current main row.
 */
#include "framework/base/form_set_tables.h"

#include <fmt/format.h>

#include "framework/base/form_add_layout.h"
#include "platform/db/db_error.h"

namespace pelt::framework {

void FormSetTables::open(std::string alias, db::Table& table) { open_[std::move(alias)] = {&table, {}}; }

db::Table* FormSetTables::table(std::string_view alias) const {
    const auto it = open_.find(alias);
    return it == open_.end() ? nullptr : it->second.table;
}

std::optional<std::int64_t> FormSetTables::current(std::string_view alias) const {
    const auto it = open_.find(alias);
    return it == open_.end() ? std::nullopt : it->second.current;
}

// The record number is stored without looking it up in the table, which is why appendLinkedRow
// reads the main row again before using it.
void FormSetTables::setCurrent(std::string_view alias, std::optional<std::int64_t> recno) {
    const auto it = open_.find(alias);
    if (it == open_.end()) throw db::DbError(fmt::format("Таблицю «{}» не відкрито", alias));
    it->second.current = recno;
}

// The checks all come before the insert, so a missing table or row leaves the grid table
// unchanged. For "bol_spr" the new row's pkey takes nadd from the current row of "bol_main".
std::int64_t appendLinkedRow(FormSetTables& tables, std::string_view gridAlias) {
    db::Table* grid = tables.table(gridAlias);
    if (!grid) throw db::DbError(fmt::format("Таблицю «{}» не відкрито", gridAlias));
    const auto mainAlias = mainTableAlias(gridAlias);
    if (!mainAlias) throw db::DbError(fmt::format("Таблиця «{}» не має головної таблиці", gridAlias));
    const db::Table* main = tables.table(*mainAlias);
    if (!main) throw db::DbError(fmt::format("Головну таблицю «{}» не відкрито", *mainAlias));
    const auto mainRow = tables.current(*mainAlias);
    const auto record = mainRow ? main->get(*mainRow) : std::nullopt;
    if (!record) throw db::DbError(fmt::format("У таблиці «{}» немає поточного запису", *mainAlias));
    const std::string& link = grid->decl().field("pkey").name;
    const std::int64_t added = grid->insert(db::FieldValues{{link, (*record)["nadd"]}});
    // The alias was found open above, so setCurrent does not throw here after the row has been
    // added.
    tables.setCurrent(gridAlias, added);
    return added;
}

}  // namespace pelt::framework
