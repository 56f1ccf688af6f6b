/*
 * Creates a fresh database in a temporary directory for each ReportDb and opens the tables that
 * the tests fill. The tables are first brought into being from their declarations and then opened
 * with the same ones. Tests insert their own rows, since nothing is inserted here.
 */
#pragma once
// A report database for the report-form tests: a small treasury-like report table, the row book
// with its row-number column, the report catalogue with its cross-mark intervals and the estimate.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/owned_tables.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"
#include "support/temp_dir.h"

namespace pelt::test {

inline db::TableDecl reportTable(std::string name) {
    using namespace db::fields;
    db::TableDecl decl{
        .name = std::move(name),
        .fields = {C("pkey", 10), D("datvz"), N("kpk", 8, 0), N("kekv", 6, 0), N("nstr", 6, 0),
                   C("cname", 254), M("cnamem"), L("lbold"), N("p_adi_tp", 5, 0), N("d_m", 1, 0),
                   N("m_k", 1, 0), L("oderg"), N("tp", 1, 0), L("is_sum"), L("is_plus"), C("note", 16)},
        .primaryTag = db::TagDecl("pkey"),
        .tags = {"nstr"},
        .generatedKey = "pkey"};
    // These amounts share one width, while sum_short below is narrower, with 12 digits in place of
    // 16.
    for (const char* f : {"sum_zat", "sum_lim", "sum_plan", "sum_fin", "sum_kas", "sum_ostn", "sum_ostkr"})
        decl.fields.push_back(N(f, 16, 2));
    decl.fields.push_back(N("sum_short", 12, 2));
    return decl;
}

struct ReportDb {
    // Each declaration is used twice, for ensureTable and for opening, so a field added to one has
    // to reach the other; book and koshtoDecl are kept as variables for that.
    ReportDb() : db(dir / "kazna.db", db::OpenMode::Create) {
        db::TableDecl book = schema::zachto();
        // The book from the schema is extended with the row-number column that a form names in its
        // declaration, such as rad2k in c_str_name.
        book.fields.push_back(db::fields::N("rad2k", 3, 0));
        const auto owned = schema::ownedTables();
        // The found declaration is copied out; the search result is dereferenced directly, so
        // ownedTables must contain koshto.
        const auto koshtoDecl =
            *std::find_if(owned.begin(), owned.end(), [](const auto& d) { return d.name == "koshto"; });
        for (const db::TableDecl& d :
             {reportTable("form2"), book, schema::vuz_info(), schema::corr_for_x(), koshtoDecl})
            db::ensureTable(db, d);
        report = std::make_unique<db::Table>(db, reportTable("form2"));
        zachto = std::make_unique<db::Table>(db, book);
        vuzInfo = std::make_unique<db::Table>(db, schema::vuz_info());
        corrForX = std::make_unique<db::Table>(db, schema::corr_for_x());
        koshto = std::make_unique<db::Table>(db, koshtoDecl);
    }

    // The order of these members matters: the database file lies in dir and the tables use db, so
    // on destruction the tables go first, then the database, then the directory.
    TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> report, zachto, vuzInfo, corrForX, koshto;
};

}  // namespace pelt::test
