#include "reports/payroll/funds/fund_tables.h"

#include <string>
#include <vector>

#include "schema/report_schema.h"

namespace pelt::reports::payroll::funds {
namespace {

using namespace db::fields;

void cells(std::vector<db::FieldDecl>& fields, std::initializer_list<std::string> names) {
    for (const std::string& n : names) fields.push_back(N(n, 15, 2));
}

// name1 to name`last`.
void numbered(std::vector<db::FieldDecl>& fields, const std::string& stem, int first, int last) {
    for (int i = first; i <= last; ++i) fields.push_back(N(stem + std::to_string(i), 15, 2));
}

db::TableDecl fundTable(std::string name, std::vector<db::FieldDecl> head, std::vector<db::FieldDecl> rest) {
    std::vector<db::FieldDecl> fields = {C("pkey", 10), D("ddate"), C("codnalog", 20)};
    fields.insert(fields.end(), head.begin(), head.end());
    fields.insert(fields.end(), rest.begin(), rest.end());
    return {.name = std::move(name),
            .fields = std::move(fields),
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"ddate"},
            .generatedKey = "pkey"};
}

}  // namespace

db::TableDecl straxTable() {
    std::vector<db::FieldDecl> f;
    cells(f, {"p12"});
    numbered(f, "sum", 1, 12);
    numbered(f, "vsum", 1, 3);
    numbered(f, "sum_all_", 1, 4);
    cells(f, {"vsum_all_1"});
    for (int row = 1; row <= 33; ++row) {
        const std::string rad = "rad" + std::to_string(row);
        f.push_back(N(rad, 15, 2));
        if (row == 3 || row == 18 || row == 21) numbered(f, rad + "_", 1, 3);
        if (row == 19) cells(f, {"rad19a"});
    }
    numbered(f, "chis", 1, 4);
    cells(f, {"chis"});
    numbered(f, "fot", 1, 4);
    cells(f, {"fot"});
    numbered(f, "zaborg", 1, 3);
    cells(f, {"zaborg", "vnes1", "vnes2", "vnes3", "vnes", "kol32", "kol33", "fakt"});
    numbered(f, "sum", 32, 44);
    numbered(f, "kol", 36, 43);
    return fundTable("strax", {C("zpsrok", 20)}, std::move(f));
}

void addFundTables(schema::ReportSchema& schema) { schema.add(straxTable()); }

}  // namespace pelt::reports::payroll::funds
