/*
 * Builds a temporary database holding the four tables a two-part report works on, and gives tests
 * short ways to fill the row book and read report rows back as text. The constructor creates the
 * tables before opening them, and the report under test receives pointers into this object, so the
 * object must outlive the report.
 */
#pragma once
// A report database with the two tables of a two-part report, its row book and zachto.
#include <algorithm>
#include <memory>
#include <string>

#include "framework/report/cells.h"
#include "framework/two_part/two_part_report.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/owned_tables.h"
#include "schema/reference_books.h"
#include "support/temp_dir.h"

namespace pelt::test {

// The name must be among the owned tables, because the search result is dereferenced without a
// check. The declaration is returned by value, so it outlives the local list.
inline db::TableDecl ownedTable(std::string_view name) {
    const auto owned = schema::ownedTables();
    return *std::find_if(owned.begin(), owned.end(), [&](const auto& d) { return d.name == name; });
}

struct TwoPartDb {
    TwoPartDb(std::string_view first, std::string_view second, std::string_view bookName)
        : db(dir / "kazna.db", db::OpenMode::Create) {
        for (const db::TableDecl& d :
             {ownedTable(first), ownedTable(second), ownedTable(bookName), schema::zachto()})
            db::ensureTable(db, d);
        parts[0] = std::make_unique<db::Table>(db, ownedTable(first));
        parts[1] = std::make_unique<db::Table>(db, ownedTable(second));
        book = std::make_unique<db::Table>(db, ownedTable(bookName));
        zachto = std::make_unique<db::Table>(db, schema::zachto());
    }

    // Ownership stays here; the parts are handed over as raw pointers.
    framework::two_part::TwoPartTables tables() { return {{parts[0].get(), parts[1].get()}, *zachto, *book}; }

    // Returns what the insert gives, which tests use as the record number.
    std::int64_t addBookRow(std::int64_t nstr, std::string_view name, std::string_view formula = {},
                            std::string_view formula2 = {}) {
        return book->insert(
            db::FieldValues{{"nstr", nstr}, {"cname", name}, {"formula", formula}, {"formula2", formula2}});
    }

    // Row number -> the field's text in the report rows of `part` (dated `date`), in row-number order.
    std::string cells(std::size_t part, std::string_view field, std::string_view date = "2011-12-31") const {
        // Joins the rows with single blanks, for example "100:12.50 200:0.00". No matching row
        // gives empty text.
        std::string out;
        for (const db::Record& r : parts[part]->fetch({.order = "nstr"})) {
            if (r["datvz"].date() != date) continue;
            if (!out.empty()) out += ' ';
            out += std::to_string(framework::report::wholeOf(r["nstr"])) + ":";
            out += r[std::string(field)].toString();
        }
        return out;
    }

    // The order of these members matters: the folder must exist before the database file, and the
    // database before its tables. Destruction runs in reverse, so the tables close first.
    TempDir dir;
    db::Container db;
    std::array<std::unique_ptr<db::Table>, 2> parts;
    std::unique_ptr<db::Table> book, zachto;
};

}  // namespace pelt::test
