/*
 * Declares the report tables of the treasury forms and adds them to the report schema. Three
 * tables are built here from a shared head plus the form's own amount columns; the others are
 * copied by name from the schema's own list. Registration adds the three built tables and gives
 * zachto eleven row-number columns.
 */
#include "reports/treasury/treasury_tables.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "schema/owned_tables.h"
#include "schema/report_fields.h"

namespace pelt::reports::treasury {

using namespace db::fields;
using namespace schema::report_fields;

db::TableDecl form2() {
    return keyed(std::string(kForm2),
                 join({treasuryHead({}), amounts({"sum_zat", "sum_lim", "sum_ostn", "sum_fin", "sum_kas",
                                                  "sum_fak", "sum_ostkr", "sum_plan", "sum_ostk"})}),
                 {"nstr", "kpk"});
}

// Passes nstr alone as the last list, where form2 and form41 pass nstr and kpk.
db::TableDecl form2_v() {
    return keyed(std::string(kForm2V),
                 join({treasuryHead({}), amounts({"sum_zat", "sum_lim", "sum_ostn_v", "sum_ostn", "sum_fin_v",
                                                  "sum_fin", "sum_kur", "sum_kas_v", "sum_kas", "sum_fak_v",
                                                  "sum_fak", "sum_ostk_v", "sum_ostkr", "sum_ostk",
                                                  "sum_plan", "sum_zat_v", "sum_lim_v", "sum_plan_v"})}),
                 {"nstr"});
}

db::TableDecl form41() {
    return keyed(std::string(kForm41),
                 join({treasuryHead({.materialKind = true}),
                       amounts({"zat", "ostn", "pzal", "zal", "ndoch", "finans", "rasx", "kvpz", "fakt",
                                "faktz", "ostkr", "ostk"})}),
                 {"nstr", "kpk"});
}

namespace {

// The match is by exact name, and the declaration is returned as a copy, so changing it leaves the
// schema's list as it was. A name the list lacks throws at once instead of handing on an empty
// declaration.
db::TableDecl ownedTable(std::string_view name) {
    for (const db::TableDecl& decl : schema::ownedTableList())
        if (decl.name == name) return decl;
    throw std::logic_error(std::string(name) + " is not declared");
}

}  // namespace

db::TableDecl form7kd() { return ownedTable(kForm7kd); }

db::TableDecl form42() { return ownedTable(kForm42); }
db::TableDecl form7km_1() { return ownedTable(kForm7km1); }
db::TableDecl form7km() { return ownedTable(kForm7km); }
db::TableDecl form44() { return ownedTable(kForm44); }
db::TableDecl form45() { return ownedTable(kForm45); }
db::TableDecl form43() { return ownedTable(kForm43); }
db::TableDecl form431() { return ownedTable(kForm431); }

void addTreasuryTables(schema::ReportSchema& schema) {
    // Only the tables built in this code are added. The ones from form7kd to form431 come from the
    // schema's own list, so they get just their zachto columns below.
    schema.add(form2());
    schema.add(form2_v());
    schema.add(form41());
    for (const char* column : {"rad2k", "rad2k_v", "rad41k"}) schema.addField("zachto", N(column, 6, 0));
    schema.addField("zachto", N("rad7k", 6, 0));
    schema.addField("zachto", N("rad42k", 6, 0));
    schema.addField("zachto", N("rad7km1", 6, 0));
    schema.addField("zachto", N("rad7km", 6, 0));
    schema.addField("zachto", N("rad44k", 6, 0));
    schema.addField("zachto", N("rad45k", 6, 0));
    schema.addField("zachto", N("rad43k", 6, 0));
    schema.addField("zachto", N("rad43kd1", 6, 0));
}

}  // namespace pelt::reports::treasury
