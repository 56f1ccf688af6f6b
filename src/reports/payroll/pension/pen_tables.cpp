/*
 * Declares the two pension tables and registers them in the report schema, through which other
 * code finds them by name.
 */
#include "reports/payroll/pension/pen_tables.h"

#include "schema/report_schema.h"

namespace pelt::reports::payroll::pension {

using namespace db::fields;

db::TableDecl penTable() {
    std::vector<db::FieldDecl> fields = {C("pkey", 10), D("ddate")};
    // All amounts share one format of 15 digits with 2 decimals, so a new amount only needs its
    // name in this list.
    for (const char* f : {"zoborgst", "zoborg", "saldodeb", "saldokre", "pensii_a", "pensii", "penya",
                          "shtraf", "inshi", "saldod", "saldok", "pensiios_a", "pensiios", "penyaos",
                          "shtrafos", "inshios", "totalsum", "cnature"})
        fields.push_back(N(f, 15, 2));
    // `pkey` is filled in on insert, which lets createHead store a head from its date alone.
    return {.name = "pen",
            .fields = std::move(fields),
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"ddate"},
            .generatedKey = "pkey"};
}

db::TableDecl penDodTable() {
    // `pen_pkey` repeats the `pkey` of a head and has the same width of 10; change both together.
    // The tags cover the two fields annexRows selects and sorts by.
    return {.name = "pen_dod",
            .fields = {C("pen_pkey", 10), C("monthi2", 20), N("fond", 15, 2), N("koef", 10, 4),
                       N("fondnar", 15, 2), N("sumall", 15, 2), N("sum32", 15, 2), N("sum4", 15, 2),
                       N("sum42", 15, 2), N("summe", 15, 2), N("nstr", 6, 0)},
            .tags = {"pen_pkey", "nstr"}};
}

void addPensionTables(schema::ReportSchema& schema) {
    schema.add(penTable());
    schema.add(penDodTable());
}

}  // namespace pelt::reports::payroll::pension
