#include "reports/payroll/labour/labour_tables.h"

#include <stdexcept>

#include "schema/owned_tables.h"

namespace pelt::reports::payroll::labour {
namespace {

db::TableDecl owned(std::string_view name) {
    for (db::TableDecl& decl : schema::ownedTables())
        if (decl.name == name) return decl;
    throw std::out_of_range("Таблицю " + std::string(name) + " не оголошено");
}

}  // namespace

db::TableDecl trudTable() { return owned("trud"); }
db::TableDecl sprKoefTable() { return owned("spr_koef"); }
db::TableDecl sprPredTable() { return owned("spr_pred"); }

}  // namespace pelt::reports::payroll::labour
