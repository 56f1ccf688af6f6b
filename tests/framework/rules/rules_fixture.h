/*
 * Builds a small report database for the rule tests and gives short ways to fill it. The
 * constructor creates the tables, row() adds a report row from defaults plus overrides, and rule()
 * adds a rule and returns its record number. Tables are opened by name on each call, so a test
 * holds no table state unless it keeps one itself.
 */
#pragma once
// A report database with a few report tables of different families, the balance with its row book
// and both rule tables.
#include <algorithm>
#include <string>

#include "framework/rules/rule_tables.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/owned_tables.h"
#include "support/temp_dir.h"

namespace pelt::test {

// The name must be among the owned tables: the search result is dereferenced without a check for
// the end. The declaration is returned by value because the list it is found in is local.
inline db::TableDecl ownedTable(std::string_view name) {
    const auto owned = schema::ownedTables();
    return *std::find_if(owned.begin(), owned.end(), [&](const auto& d) { return d.name == name; });
}

// A treasury-like table of the first-row families: form2 and the catch-all family.
inline db::TableDecl treasuryTable(std::string name) {
    using namespace db::fields;
    // pkey is generated on insert, so tests give rows without a key and tell them apart by nstr or
    // record number.
    return {.name = std::move(name),
            .fields = {C("pkey", 10), D("datvz"), N("kpk", 8, 0), N("nstr", 6, 0), N("p_adi_tp", 5, 0),
                       N("d_m", 1, 0), N("m_k", 1, 0), L("oderg"), N("sum_kas", 16, 2), N("sum_fak", 16, 2),
                       C("cname", 50)},
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

struct RulesDb {
    RulesDb() : db(dir.path() / "kazna.db", db::OpenMode::Create) {
        for (const auto& decl :
             {treasuryTable("form2"), treasuryTable("f_other"), ownedTable("form42"), ownedTable("form7kd"),
              ownedTable("balance"), ownedTable("bal_spr"), framework::rules::ruleTable("is_err_month"),
              framework::rules::ruleTable("is_err_year")}) {
            // Each table is created before a test can open it by name through table().
            db::ensureTable(db, decl);
        }
    }

    db::Table table(std::string_view name) { return db::Table::stored(db, name); }

    // A row of the current budget kind (d_m 1), period kind 1, type 1, kpk 100 unless overridden.
    void row(std::string_view tableName, db::FieldValues values) {
        // Defaults that match the run the tests make: 31/03/2024, kpk 100, type 1. nstr has no
        // default and must come from the caller.
        db::FieldValues row = {
            {"datvz", db::DateText{"2024-03-31"}}, {"kpk", 100}, {"p_adi_tp", 1}, {"d_m", 1}, {"m_k", 1}};
        // Merges the overrides into the defaults. {"kpk", 200} replaces the 100 in place, so no
        // field is listed twice, while {"nstr", 10} has no default and is appended.
        for (auto& [field, value] : values) {
            auto same = std::find_if(row.begin(), row.end(),
                                     [&field = field](const auto& p) { return p.first == field; });
            if (same != row.end()) {
                same->second = value;
            } else {
                row.emplace_back(field, value);
            }
        }
        auto target = table(tableName);
        // Fields the table does not declare are dropped, which lets the same defaults serve tables
        // without d_m or m_k. A misspelt field name in a test is dropped the same way, without an
        // error.
        std::erase_if(row, [&](const auto& p) { return target.decl().find(p.first) == nullptr; });
        target.insert(row);
    }

    // Type 0 leaves the choice of type to the run; another number makes the rule ask for that
    // type.
    std::int64_t rule(std::string_view expr1, std::string_view expr2, std::string_view desc = "ув'язка",
                      std::int64_t type = 0, std::string_view rules = "is_err_month") {
        return table(rules).insert({{"expr1", expr1}, {"expr2", expr2}, {"desc", desc}, {"p_adi_tp", type}});
    }

    // Declared before db, so the folder exists when the container is created and outlives it on
    // destruction.
    TempDir dir;
    db::Container db;
};

}  // namespace pelt::test
