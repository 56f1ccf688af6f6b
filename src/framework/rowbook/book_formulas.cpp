/*
 * Indexes the book's rows by number in memory, then walks the chosen report rows and looks each
 * one up there. A report row without a partner is passed over, and so is one whose two formulas
 * already equal the book's.
 */
#include "framework/rowbook/book_formulas.h"

#include <map>
#include <vector>

#include "platform/db/transaction.h"

namespace pelt::framework::rowbook {

namespace {

// An empty number counts as 0, so unnumbered rows fall together under key 0.
std::int64_t rowNumber(const db::Value& value) {
    return value.isEmpty() ? 0 : value.decimal().rescaled(0).mantissa();
}

}  // namespace

void copyBookFormulas(const db::Table& book, db::Table& report, const db::Query& rows, std::int64_t lastRow) {
    const std::vector<db::Record> bookRows = book.fetch();
    // Holds pointers into bookRows, which must stay alive and unchanged until the last lookup.
    std::map<std::int64_t, const db::Record*> byNumber;
    for (const db::Record& row : bookRows) {
        const std::int64_t nstr = rowNumber(row["nstr"]);
        if (nstr <= lastRow) byNumber[nstr] = &row;
    }
    db::Transaction tx(report.container());
    for (const db::Record& r : report.fetch(rows)) {
        const auto found = byNumber.find(rowNumber(r["nstr"]));
        if (found == byNumber.end()) continue;
        const db::Record& from = *found->second;
        if (r["formula"] == from["formula"] && r["formula2"] == from["formula2"]) continue;
        report.update(r.recno(), {{"formula", from["formula"]}, {"formula2", from["formula2"]}});
    }
    tx.commit();
}

}  // namespace pelt::framework::rowbook
