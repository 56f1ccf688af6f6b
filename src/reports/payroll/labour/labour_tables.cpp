/*
 * Supplies the table declarations of the labour reports as copies of the schema's owned tables,
 * with the trud variants differing only in the decimals of summe and fot.
 */
#include "reports/payroll/labour/labour_tables.h"

#include <stdexcept>

#include "platform/db/container.h"
#include "platform/db/stored_structure.h"
#include "schema/owned_tables.h"

namespace pelt::reports::payroll::labour {
namespace {

// Returns a copy, so the trud variants can change decimals without touching the shared schema
// list.
db::TableDecl owned(std::string_view name) {
    for (const db::TableDecl& decl : schema::ownedTableList())
        if (decl.name == name) return decl;
    throw std::out_of_range("Таблицю " + std::string(name) + " не оголошено");
}

}  // namespace

db::TableDecl trudTable() { return owned("trud"); }

db::TableDecl trudTable(int decimals) {
    db::TableDecl decl = trudTable();
    for (db::FieldDecl& f : decl.fields)
        if (f.name == "summe" || f.name == "fot") f.decimals = decimals;
    decl.userDecimals.clear();  // these are the decimals chosen now
    return decl;
}

db::TableDecl trudTable(const db::Container& reportDb) {
    // A stored summe column without field details also falls back to the declared table.
    for (const db::StoredColumn& c : db::storedColumns(reportDb.handle(), "main", "trud"))
        if (c.name == "summe" && c.field) return trudTable(c.field->decimals);
    return trudTable();
}
// fot gets the decimals of sum_mon too, and sum_mon must stay declared in trud for this to work.
db::TableDecl monthlyTrudTable() { return trudTable(trudTable().find("sum_mon")->decimals); }

db::TableDecl sprKoefTable() { return owned("spr_koef"); }
db::TableDecl sprPredTable() { return owned("spr_pred"); }

}  // namespace pelt::reports::payroll::labour
