/*
 * Declares the four register tables and hands them to the report schema. The two invoice tables
 * are built through keyed, which gives them a generated primary key, while nal2_2 carries pkey as
 * an ordinary tag and nal1_main has no key. Other code, such as the J12 export, finds the fields
 * by their names as strings, so renaming one here breaks those lookups without a compile error.
 */
#include "reports/tax/invoice_register_tables.h"

#include <string>

#include "schema/report_schema.h"

namespace pelt::reports::tax {
namespace {

using namespace db::fields;

// The shared shape of the money columns: width 15 with 2 decimals.
db::FieldDecl amount(std::string name) { return N(std::move(name), 15, 2); }

// Puts pkey in front of the given fields, so callers must not list it themselves.
db::TableDecl keyed(std::string name, std::vector<db::FieldDecl> fields) {
    fields.insert(fields.begin(), C("pkey", 10));
    return {.name = std::move(name),
            .fields = std::move(fields),
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

}  // namespace

db::TableDecl nal2_1Table() {
    std::vector<db::FieldDecl> f = {N("f01", 1, 0), N("f02", 1, 0), D("f1"),      C("f2", 120), C("f3", 20),
                                    C("f4", 200),   C("f5", 30),    C("f6", 100), C("f7", 10),  C("f8", 254),
                                    C("f9", 12),    C("f10", 200),  C("f11", 30), C("f12", 100)};
    // Adds 18 amounts, f13 to f30. The numbering after them has gaps: there is no f32 or f34.
    for (int i = 13; i <= 30; ++i) f.push_back(amount("f" + std::to_string(i)));
    for (db::FieldDecl field : {C("f31", 60), C("f33", 5), amount("f35"), C("f36", 2), C("f37", 1),
                                L("chzvil3"), D("datanchv"), C("auto", 10), C("posting", 100)})
        f.push_back(std::move(field));
    return keyed("nal2_1", std::move(f));
}

db::TableDecl nal2_2Table() {
    std::vector<db::FieldDecl> f = {C("pkey", 10), N("f1", 5, 0),  D("f2"),     C("f3", 254),
                                    C("f4", 10),   N("f5", 15, 3), amount("f6")};
    // Five more amounts, f7 to f11; f5 before them keeps three decimals.
    for (int i = 7; i <= 11; ++i) f.push_back(amount("f" + std::to_string(i)));
    return {.name = "nal2_2", .fields = std::move(f), .tags = {"pkey"}};
}

db::TableDecl nal1_mainTable() {
    // The period parts h7, h8 and h9 are texts, so the J12 export trims them or reads their
    // leading number.
    return {.name = "nal1_main",
            .fields = {L("h1"), L("h2"), C("h4", 4), C("h7", 4), C("h8", 1), C("h9", 2), C("h10", 254),
                       C("h11", 8), C("h12", 10), C("h13", 9), C("h16", 12), C("h17", 12), C("h18", 30),
                       D("h20")}};
}

db::TableDecl nal1_1Table() {
    std::vector<db::FieldDecl> f = {N("f1", 10, 0), D("f2"), C("f3", 20), C("f4", 254), C("f5", 12)};
    // Nine amounts, f6 to f14, the same nine that the J12 export totals for section II.
    for (int i = 6; i <= 14; ++i) f.push_back(amount("f" + std::to_string(i)));
    for (db::FieldDecl field : {N("f15", 1, 0), C("f16", 5), D("f17"), C("f18", 1), C("f19", 1),
                                C("auto", 10), N("vnalkredit", 3, 0), D("datanchv"), C("posting", 100)})
        f.push_back(std::move(field));
    return keyed("nal1_1", std::move(f));
}

void addInvoiceRegisterTables(schema::ReportSchema& schema) {
    // Elements of a braced list are const, so `decl` is a copy, and it is this copy that is moved
    // into the schema.
    for (db::TableDecl decl : {nal2_1Table(), nal2_2Table(), nal1_mainTable(), nal1_1Table()})
        schema.add(std::move(decl));
}

}  // namespace pelt::reports::tax
