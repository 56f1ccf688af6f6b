/*
 * Builds the column lists of the fund report tables and hands the finished declarations to the
 * report schema. Amount columns come from two small helpers that append to a vector, so the order
 * of the calls is the order of the columns. Three of the tables get the same leading columns and
 * key from one wrapper, while the payment-document rows are declared on their own. Many names are
 * assembled from stems and numbers, so a column searched for in the source may not appear there as
 * a whole.
 */
#include "reports/payroll/funds/fund_tables.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "schema/report_schema.h"

namespace pelt::reports::payroll::funds {
namespace {

using namespace db::fields;

// Appends one amount column per name, in the same 15, 2 shape that numbered() uses, so amounts
// built either way agree.
void cells(std::vector<db::FieldDecl>& fields, std::initializer_list<std::string> names) {
    for (const std::string& n : names) fields.push_back(N(n, 15, 2));
}

// name1 to name`last`.
void numbered(std::vector<db::FieldDecl>& fields, const std::string& stem, int first, int last) {
    for (int i = first; i <= last; ++i) fields.push_back(N(stem + std::to_string(i), 15, 2));
}

// Puts `head` between the three common columns and `rest`. Reports are also indexed by ddate,
// beside the generated key.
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
        // Rows 3, 18 and 21 get a column per month of the quarter after their own, such as rad3,
        // rad3_1, rad3_2 and rad3_3; the strax import addresses these by the month's position.
        if (row == 3 || row == 18 || row == 21) numbered(f, rad + "_", 1, 3);
        if (row == 19) cells(f, {"rad19a"});
    }
    numbered(f, "chis", 1, 4);
    cells(f, {"chis"});
    numbered(f, "fot", 1, 4);
    cells(f, {"fot"});
    numbered(f, "zaborg", 1, 3);
    cells(f, {"zaborg", "vnes1", "vnes2", "vnes3", "vnes", "kol32", "kol33", "fakt"});
    // Takes up the stem from above again at 32, so there is no sum13 to sum31. The import fills
    // sum1 to sum12 by calendar month.
    numbered(f, "sum", 32, 44);
    numbered(f, "kol", 36, 43);
    return fundTable("strax", {C("zpsrok", 20)}, std::move(f));
}

db::TableDecl straxxTable() {
    std::vector<db::FieldDecl> f;
    cells(f, {"kr661", "rad12"});
    numbered(f, "rsum", 1, 24);
    numbered(f, "ssum", 1, 12);
    numbered(f, "tsum", 1, 19);
    numbered(f, "vrsum", 1, 6);
    numbered(f, "vssum", 1, 3);
    numbered(f, "rtd", 1, 12);
    numbered(f, "srtd", 1, 5);
    numbered(f, "ssrtd", 1, 3);
    cells(f, {"srn", "ssn", "srp", "ssp"});
    for (const char* stem : {"rn", "sn", "rp", "sp"}) numbered(f, stem, 1, 3);
    cells(f, {"krn", "ksn", "krp", "ksp"});
    for (int m = 1; m <= 3; ++m) f.push_back(C("mon" + std::to_string(m), 10));
    for (int m = 1; m <= 3; ++m) f.push_back(C("mon_" + std::to_string(m), 10));
    cells(f, {"rad1",  "rad2",  "rad3",  "rad4",    "rad4_1",  "rad4_2",  "rad4_3",  "rad8_1",  "rad5",
              "rad6",  "rad7",  "rad8",  "rad9",    "rad10",   "rad11",   "rad11_1", "rad11_2", "rad11_3",
              "rad19", "rad20", "rad13", "rad13_1", "rad13_2", "rad13_3", "rad14",   "rad15"});
    // The digit is repeated one to four times, giving f1, f11, f111 and f1111 up to f4444, 16
    // columns in all.
    for (const char* digit : {"1", "2", "3", "4"})
        for (int n = 1; n <= 4; ++n) {
            std::string name = "f";
            for (int i = 0; i < n; ++i) name += digit;
            f.push_back(N(name, 15, 2));
        }
    cells(f, {"f0", "f00", "f000", "f0000", "f00000"});
    numbered(f, "s", 1, 4);
    numbered(f, "d", 1, 4);
    return fundTable("straxx", {C("gardes", 254)}, std::move(f));
}

db::TableDecl strraxTable() {
    std::vector<db::FieldDecl> f;
    cells(f, {"chis", "chisw", "saldob", "saldoe"});
    // The empty last entry yields the column without a rate, such as kvafot beside kvafot5.
    const char* const kFotRates[] = {"5", "7", "2", "3", "4", "9", ""};
    const char* const kVnRates[] = {"25", "5", "2", ""};
    // Twelve prefixes with 11 columns each make 132 columns. An empty section with an empty period
    // leaves no prefix and gives fot5 or vn25; section r with period kva gives rkvafot5.
    for (const char* section : {"", "r"})
        for (const char* period : {"s", "kva", "1", "2", "3", ""}) {
            std::string prefix = std::string(section) + period;
            // The monthly prefixes are n1 to n3 in section II and r1 to r3 in section III.A.
            if (std::string_view(period).size() == 1 && std::isdigit(static_cast<unsigned char>(period[0])))
                prefix = (*section ? "r" : "n") + std::string(period);
            // The one name outside the pattern is stof2, standing where sfot2 would; code that
            // assembles names from prefix and rate has to make the same exception. Section r keeps
            // the regular rsfot2.
            for (const char* rate : kFotRates)
                f.push_back(N(
                    prefix == "s" && std::string_view(rate) == "2" ? "stof2" : prefix + "fot" + rate, 15, 2));
            for (const char* rate : kVnRates) f.push_back(N(prefix + "vn" + rate, 15, 2));
        }
    cells(f, {"a1", "a1_1", "a2", "a3", "a3_1", "a4", "a5", "a6", "a7", "a8", "a9"});
    numbered(f, "iiip9_", 1, 5);
    cells(f, {"a10", "a11", "a12", "a13", "a13_1", "a14", "a14_1", "a14_2", "a14_3", "a14_4", "a14_5", "a15",
              "s", "a16", "a17"});
    // The row follows the column number directly, so column 3 gives iv_31 to iv_39 and column 5
    // stops at iv_55. kLastRow starts at column 3, so a change to the column range needs a change
    // to the array.
    for (int column = 3; column <= 7; ++column) {
        static const int kLastRow[] = {9, 9, 5, 6, 9};
        numbered(f, "iv_" + std::to_string(column), 1, kLastRow[column - 3]);
    }
    cells(f, {"iv_399", "iv_410", "iv_411", "iv_412", "iv_413", "iv_414", "iv_499"});
    numbered(f, "v", 1, 5);
    numbered(f, "vi", 1, 5);
    f.push_back(L("is_plus", "the previous quarter's section IV has been added"));
    f.push_back(M("plus_added", "what adding the previous quarter's section IV added, field=amount;"));
    return fundTable("strrax", {}, std::move(f));
}

// Has no generated key of its own; a row finds its report through pkey_strrax, which is as wide as
// the pkey of strrax.
db::TableDecl ppk15Table() {
    return {.name = "ppk15",
            .fields = {C("pkey_strrax", 10), C("nd", 254), N("nd_summe", 15, 2),
                       L("typed", "added by hand; an import keeps it")},
            .tags = {"pkey_strrax"}};
}

void addFundTables(schema::ReportSchema& schema) {
    // Elements of an initializer list are const, so the loop takes copies, which can then be moved
    // into the schema.
    for (auto decl : {straxTable(), straxxTable(), strraxTable(), ppk15Table()}) schema.add(std::move(decl));
}

}  // namespace pelt::reports::payroll::funds
