#pragma once
// The tables of the report database my/kazna.db. Each subsystem adds the declarations it owns;
// the builder brings every organisation's report database to the whole set.
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::db {
class Container;
}

namespace pelt::schema {

class ReportSchema {
public:
    // A declaration of a table already present replaces it: the owner extends an earlier declaration.
    void add(db::TableDecl decl);
    // Adds a field to a declared table (a report's row-number column of zachto, for example).
    void addField(std::string_view table, db::FieldDecl field, bool withTag = false);
    const std::vector<db::TableDecl>& tables() const { return tables_; }
    const db::TableDecl* find(std::string_view table) const;

private:
    std::vector<db::TableDecl> tables_;
};

// The program's report schema: the reference books and the tables declared ahead of their owners,
// plus whatever the report subsystems have added.
ReportSchema& reportSchema();

// The nineteen tables of the branch database data_otr/data_otr.db, in the builder's order.
ReportSchema& branchSchema();

// The report database of `folder` (an organisation's my folder) with every table of the schema in
// its current structure, existing rows kept.
void db_regeneration(const std::filesystem::path& folder, const ReportSchema& schema = reportSchema());
// The same on an open report database, inside the caller's transaction when there is one.
void db_regeneration(db::Container& report, const ReportSchema& schema = reportSchema());

// The branch database of `folder` (an organisation's data_otr folder), or an open one, in one transaction.
void db_regeneration_otr(const std::filesystem::path& folder);
void db_regeneration_otr(db::Container& branch);

}  // namespace pelt::schema
