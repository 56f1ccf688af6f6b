/*
 * Holds the table declarations of the report and branch databases and brings database files to
 * them. Each schema is one static object, filled on the first call and handed out by non-const
 * reference, so a later add or addField changes it for all callers. The regeneration functions
 * read the list when they run: a declaration added afterwards reaches a file only with the next
 * run.
 */
#include "schema/report_schema.h"

#include <algorithm>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/names.h"
#include "platform/db/schema_sync.h"
#include "platform/db/transaction.h"

#include "schema/branch_schema.h"
#include "schema/owned_tables.h"
#include "schema/reference_books.h"
#include "shell/core/data_folders.h"

namespace pelt::schema {

// A replacement keeps the place of the earlier declaration in the list, but fields that addField
// had put there are lost unless decl carries them too.
void ReportSchema::add(db::TableDecl decl) {
    auto it = std::find_if(tables_.begin(), tables_.end(),
                           [&](const db::TableDecl& t) { return db::sameName(t.name, decl.name); });
    if (it != tables_.end()) {
        *it = std::move(decl);
    } else {
        tables_.push_back(std::move(decl));
    }
}

void ReportSchema::addField(std::string_view table, db::FieldDecl field, bool withTag) {
    auto it = std::find_if(tables_.begin(), tables_.end(),
                           [&](const db::TableDecl& t) { return db::sameName(t.name, table); });
    if (it == tables_.end()) throw db::DbError("Таблицю " + std::string(table) + " не оголошено");
    // A field already declared stays as it is, and gets no tag even when withTag is set.
    if (it->find(field.name) != nullptr) return;
    // The tag has to take the name before field is moved from.
    if (withTag) it->tags.emplace_back(field.name.c_str());
    it->fields.push_back(std::move(field));
}

// The result points into the vector, so a later add can leave it dangling.
const db::TableDecl* ReportSchema::find(std::string_view table) const {
    auto it = std::find_if(tables_.begin(), tables_.end(),
                           [&](const db::TableDecl& t) { return db::sameName(t.name, table); });
    return it == tables_.end() ? nullptr : &*it;
}

ReportSchema& reportSchema() {
    static ReportSchema schema = [] {
        ReportSchema s;
        for (auto decl : {zachto(), kpk(), adi_tp(), zam_kekv(), nal(), pred_tp()}) s.add(std::move(decl));
        // These come second so that an owned declaration replaces one of the same name from the
        // list above.
        for (const auto& decl : ownedTableList()) s.add(decl);

        return s;
    }();
    return schema;
}

ReportSchema& branchSchema() {
    static ReportSchema schema = [] {
        ReportSchema s;
        for (auto& decl : branchTables()) s.add(std::move(decl));
        return s;
    }();
    return schema;
}

void db_regeneration(db::Container& report, const ReportSchema& schema) {
    db::Transaction transaction(report);
    // An exception from one table leaves before the commit, so the set is not committed in part.
    for (const auto& decl : schema.tables()) db::ensureTable(report, decl);
    transaction.commit();
}

void db_regeneration(const std::filesystem::path& folder, const ReportSchema& schema) {
    std::filesystem::create_directories(folder);
    db::Container report(folder / shell::kReportDatabase, db::OpenMode::OpenOrCreate);
    db_regeneration(report, schema);
}

void db_regeneration_otr(db::Container& branch) { db_regeneration(branch, branchSchema()); }

void db_regeneration_otr(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    db::Container branch(folder / shell::kBranchDatabase, db::OpenMode::OpenOrCreate);
    db_regeneration_otr(branch);
}

}  // namespace pelt::schema
