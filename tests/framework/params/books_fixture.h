/*
 * Creates a database file in a temporary directory, makes three tables in it and inserts one row
 * per helper call, so a test states just the rows it needs. Two tables are open to the tests
 * directly, the third through a const accessor.
 */
#pragma once
// A report database with the programme, report-type and KEKV row books, filled row by row.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/container.h"
#include "platform/db/field_decl.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/reference_books.h"
#include "support/temp_dir.h"

namespace pelt::test {

class BooksFixture {
    // Declared before db_, which needs its path; members are destroyed in reverse order, so the
    // container goes before the directory.
    TempDir dir_;
    db::Container db_;

public:
    BooksFixture() : db_(dir_ / "kazna.db", db::OpenMode::Create) {
        auto zachto = schema::zachto();
        zachto.fields.push_back(db::fields::N("rad2k", 4, 0));  // the row-number column of one report
        for (const auto& decl : {schema::kpk(), schema::adi_tp(), zachto}) db::ensureTable(db_, decl);
        // The table handles are optionals because they can be made only here, after the loop above
        // has created the tables.
        kpk.emplace(db_, schema::kpk());
        adiTp.emplace(db_, schema::adi_tp());
        zachto_.emplace(db::Table::stored(db_, "zachto"));
    }

    void addKpk(std::int64_t code, std::string name, std::int64_t kvk, bool deleted = false) {
        // The row is inserted first because marking it needs the record number that insert
        // returns.
        const auto recno = kpk->insert({{"kpk", code}, {"ckpk", std::move(name)}, {"kvk", kvk}});
        if (deleted) kpk->markDeleted(recno);
    }
    void addType(std::int64_t uid, std::string name, std::int64_t tp) {
        adiTp->insert({{"uid", uid}, {"cname", std::move(name)}, {"tp", tp}});
    }
    void addRow(std::string key, std::int64_t kekv, std::string name, std::int64_t rowNumber,
                bool deleted = false) {
        const auto recno = zachto_->insert(
            {{"pkey", std::move(key)}, {"kekv", kekv}, {"cname", std::move(name)}, {"rad2k", rowNumber}});
        if (deleted) zachto_->markDeleted(recno);
    }
    const db::Table& zachto() const { return *zachto_; }

    std::optional<db::Table> kpk;
    std::optional<db::Table> adiTp;

private:
    std::optional<db::Table> zachto_;
};

}  // namespace pelt::test
