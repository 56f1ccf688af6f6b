/*
 * Extends a catalogue already holding the basic payroll tables: it first adds fields to those
 * tables, then appends declarations of its own. Field lists that several tables share come from
 * small builders and are put together with join. Adding fields changes only tables that are
 * present, so the basic declarations have to be in the vector before addLabourTables runs.
 */
#include "framework/imports/payroll_labour_tables.h"

#include <string>

#include "framework/imports/payroll_fields.h"
#include "platform/text/case_fold.h"

namespace pelt::framework::imports {
namespace {

using C = decltype(&payrollC);

// The fields a day entry per day of the month: daty1 to daty31.
std::vector<dbf::Field> dayFields() {
    std::vector<dbf::Field> days;
    // The day number is not padded with a zero: the names run daty1, daty2 and so on to daty31,
    // each a text of width 5.
    for (int d = 1; d <= 31; ++d) days.push_back(payrollC(("daty" + std::to_string(d)).c_str(), 5));
    return days;
}

// The first list is taken by value and extended, so its fields keep their place in front. That
// order becomes the field order of the declaration, which the table writer also uses for its
// files.
std::vector<dbf::Field> join(std::vector<dbf::Field> a, const std::vector<dbf::Field>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Three leading fields, 31 days and seven closing fields make 41; atabel adds two more to the same
// list.
std::vector<dbf::Field> sheetFields() {
    return join(
        join({payrollN("kdo", 6), payrollN("tbn", 6), payrollD("datar")}, dayFields()),
        {payrollN("dejur", 7, 2), payrollN("clockis", 7, 2), payrollN("cloz", 7, 2), payrollN("clor", 7, 2),
         payrollN("clock", 7, 2), payrollN("fakt_otr", 3), payrollN("ngraf", 4)});
}

PayrollTableDecl table(const char* alias, const char* key, const char* file, std::vector<dbf::Field> fields,
                       bool standardName = false) {
    // One file name fills both name members of SourceFile. With standardName set, the reader takes
    // that name in the folder of the configured file instead of the configured file itself.
    return {alias, SourceFile{key, file, file, false}, std::move(fields), standardName};
}

std::vector<dbf::Field> staffFields() {
    return {payrollC("fio", 40),  payrollC("npr", 20),  payrollC("pol", 1),        payrollD("datay"),
            payrollN("kateg", 3), payrollN("bso", 6),   payrollN("procent", 6, 2), payrollN("pfuf", 6, 2),
            payrollN("stat", 3),  payrollN("ngraf", 4), payrollC("identif", 10),   payrollC("fioukr", 40)};
}

// Adds to the table of the alias the fields it lacks. The alias must match exactly, field names
// match in any case, and an alias that is not in the catalogue changes nothing and raises no
// error.
void addFields(std::vector<PayrollTableDecl>& catalogue, const char* alias,
               const std::vector<dbf::Field>& more) {
    for (PayrollTableDecl& t : catalogue) {
        if (t.alias != alias) continue;
        for (const dbf::Field& f : more) {
            bool present = false;
            for (const dbf::Field& have : t.fields)
                present = present || text::equalsIgnoreCase(have.name, f.name);
            // A field already declared keeps its type and width. For example, sotd declares no
            // with width 60, so the width of 40 passed below has no effect. Since the check sees
            // fields just pushed, a name repeated in the added list goes in once.
            if (!present) t.fields.push_back(f);
        }
    }
}

}  // namespace

void addCatalogueFields(std::vector<PayrollTableDecl>& catalogue, const char* alias,
                        const std::vector<dbf::Field>& more) {
    addFields(catalogue, alias, more);
}

void addLabourTables(std::vector<PayrollTableDecl>& catalogue) {
    addFields(catalogue, "stabn", staffFields());
    // The catalogue already declares datay for backup, so of the staff fields that one is passed
    // over here.
    addFields(catalogue, "backup", join(staffFields(), {payrollD("datao")}));
    addFields(catalogue, "snu",
              {payrollC("nnu", 40), payrollC("strotru", 60), payrollC("strotru2", 4), payrollC("oznaka", 2),
               payrollN("upod", 2), payrollN("fo", 2)});
    addFields(catalogue, "sotd", {payrollC("no", 40), payrollC("fakiname", 40)});
    for (const char* pay : {"nak", "promzar", "bacnak"})
        addFields(catalogue, pay, {payrollD("datnu"), payrollD("datku")});
    // nak is read under its standard name in the folder of its configured file, as tabel and atabel are.
    for (PayrollTableDecl& t : catalogue)
        if (t.alias == "nak") t.standardName = true;

    // From here on tables are appended without looking for an existing alias. A second run on the
    // same vector would leave duplicates, of which lookup by alias finds the first.
    catalogue.push_back(table("spnu", "VORLEN_PATH_TO_SPNU", "spnu.dbf",
                              {payrollN("kdo", 6), payrollN("tbn", 6), payrollN("kdnu", 6),
                               payrollN("procent", 7, 2), payrollD("datnu"), payrollD("datku")}));
    // The last argument sets standardName, so the time sheet is looked for as tabel.dbf beside
    // whatever file the key names.
    catalogue.push_back(table("tabel", "VORLEN_PATH_TO_TABEL", "tabel.dbf", sheetFields(), true));
    catalogue.push_back(table("atabel", "VORLEN_PATH_TO_ATABEL", "atabel.dbf",
                              join(sheetFields(), {payrollN("num_ka", 3), payrollN("otpusk", 3)}), true));
    catalogue.push_back(table("graf", "VORLEN_PATH_TO_GRAF", "graf.dbf",
                              join(join({payrollN("ngraf", 4), payrollD("datar")}, dayFields()),
                                   {payrollN("clock", 7, 2), payrollN("fakt_otr", 3)})));
    catalogue.push_back(table("holiday", "VORLEN_PATH_TO_HOLIDAY", "holiday.dbf",
                              {payrollN("yeary", 4), payrollC("holiday", 200)}));
    catalogue.push_back(
        table("requisit", "VORLEN_PATH_TO_REQUISIT", "requisit.dbf",
              {payrollN("zakaz", 2), payrollN("jazz", 2), payrollC("napos", 120), payrollC("codtown", 10),
               payrollC("identif", 12), payrollC("codnalog", 10), payrollN("est_budjet", 2)}));
}

}  // namespace pelt::framework::imports
