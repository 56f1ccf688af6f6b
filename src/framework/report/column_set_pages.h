#pragma once
// A form's pages as column sets of its one table. Each page is a snapshot built anew at every refresh:
// the form's rows (one condition of the report table) joined with the live rows of its row book by the
// book row's key, in the book's order; a row whose book row is missing or marked is not listed. A
// snapshot row holds the leading book fields, the page's fields of the report table, then trailing fields
// of the report and of the book. A cell is written back into the report row holding the snapshot row's
// key, within the form's rows.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

struct PageField {
    std::string field;
    std::string caption;
    int width = 90;
};

struct ColumnSetPage {
    std::string caption;
    std::vector<PageField> fields = {};  // of the report table, editable
};

struct ColumnSetDecl {
    std::string book;  // the row book's table
    std::string link;  // the report field holding the book row's key
    std::string bookKey = "pkey";
    std::vector<PageField> leading;       // book fields shown first, read-only and frozen
    std::vector<std::string> reportTail;  // report fields carried, not shown (its key among them)
    std::vector<std::string> bookTail;    // book fields carried, not shown
    std::string order;                    // the book field the rows follow; equal ones by report row
    std::string key = "pkey";             // of the report table
    std::vector<ColumnSetPage> pages = {};
    // A search reads the shown columns alone; else every character, date and number field.
    bool searchShown = false;
};

class ColumnSetPages {
public:
    // `rows`: the form's rows of the report table. Throws db::DbError when a table or field is not there.
    ColumnSetPages(db::Table& report, db::Table& book, ColumnSetDecl decl, db::Query rows);

    const ColumnSetDecl& decl() const { return decl_; }
    int pages() const { return static_cast<int>(decl_.pages.size()); }
    // The fields of a page's snapshot, declared as their tables declare them.
    const db::TableDecl& snapshotDecl(int page) const { return decls_.at(static_cast<std::size_t>(page)); }
    // The page's snapshot as the tables hold it now.
    std::vector<db::Record> snapshot(int page) const;
    // Stores one cell of the report row with that key among the form's rows; false, nothing stored, when
    // none holds it or the field is no page's.
    bool writeBack(std::string_view key, std::string_view field, const db::Value& value);

private:
    db::Table& report_;
    db::Table& book_;
    ColumnSetDecl decl_;
    db::Query rows_;
    std::vector<db::TableDecl> decls_;
    std::vector<std::shared_ptr<const db::Layout>> layouts_;
};

}  // namespace pelt::framework::report
