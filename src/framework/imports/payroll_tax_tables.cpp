/*
 * Adds to a catalogue the fields and tables of the income-tax imports. It must run after the basic
 * and the labour declarations: it widens a field the labour step adds, and addCatalogueFields
 * passes silently over tables that are not there.
 */
#include "framework/imports/payroll_tax_tables.h"

#include "framework/imports/payroll_fields.h"
#include "framework/imports/payroll_labour_tables.h"

namespace pelt::framework::imports {
namespace {

PayrollTableDecl table(const char* alias, const char* key, const char* file, std::vector<dbf::Field> fields) {
    return {alias, SourceFile{key, file, file, false}, std::move(fields)};
}

}  // namespace

// The widening has to be done in place, because addCatalogueFields never alters a field already
// declared. After it, a snu file whose oznaka is stored with width 2 fails the shape check, since
// a text must be at least as wide as declared.
void addIncomeTaxTables(std::vector<PayrollTableDecl>& catalogue) {
    // The income kinds 101 to 180 take three characters.
    for (PayrollTableDecl& t : catalogue)
        for (dbf::Field& f : t.fields)
            if (t.alias == "snu" && f.name == "oznaka" && f.width < 3) f.width = 3;
    addCatalogueFields(catalogue, "snu", {payrollN("korka", 2), payrollC("bs", 6), payrollC("ss", 2)});
    // promzar is left out here, so reading it does not require sfonda; bowhat below is required of
    // all three.
    for (const char* pay : {"nak", "bacnak"}) addCatalogueFields(catalogue, pay, {payrollN("sfonda", 15, 2)});
    for (const char* pay : {"nak", "promzar", "bacnak"})
        addCatalogueFields(catalogue, pay, {payrollC("bowhat", 30)});
    addCatalogueFields(catalogue, "ostatok", {payrollC("auto", 1), payrollN("kdnu", 6)});

    // This alias has the same spelling as the field oznaka in snu, but it names a separate table.
    catalogue.push_back(table("oznaka", "VORLEN_PATH_TO_OZNAKA", "oznaka.dbf",
                              {payrollC("oznaka", 3), payrollN("proc_pod", 6, 2)}));
    catalogue.push_back(table(
        "uchet", "VORLEN_PATH_TO_UCHET", "uchet.dbf",
        {payrollN("rik", 4), payrollN("period", 1), payrollN("stat", 3), payrollN("kdo", 6),
         payrollN("tbn", 6), payrollN("s_dox", 15, 2), payrollN("v_tax", 15, 2), payrollN("s_tax", 15, 2)}));
    catalogue.push_back(
        table("svp", "VORLEN_PATH_TO_SVP", "svp.dbf", {payrollN("kdo", 6), payrollN("tbn", 6)}));
    catalogue.push_back(
        table("pos", "VORLEN_PATH_TO_POS", "pos.dbf", {payrollN("kpos", 6), payrollC("adres", 100)}));
    catalogue.push_back(
        table("orgi", "VORLEN_PATH_TO_ORGI", "orgi.dbf", {payrollN("faki", 6), payrollN("kpos", 6)}));
}

}  // namespace pelt::framework::imports
