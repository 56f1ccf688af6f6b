#include "reports/treasury/imports/kazna_import.h"
#include "reports/treasury/treasury_form.h"

#include <gtest/gtest.h>

#include "import_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form2Layout;
using reports::treasury::form2vLayout;
using reports::treasury::form41Layout;

using namespace reports::treasury::imports;

using Doc = TreasuryDocument;

struct KaznaFiles {
    explicit KaznaFiles(const std::vector<Doc>& documents)
        : vipiska(outsideTable(dir / "vipiska.dbf", {C("pkey", 10), C("accid", 10), D("date_vip")},
                               {{"V0", "A1", day(2009, 12, 31)},
                                {"V1", "A1", day(2010, 2, 1)},
                                {"V2", "A1", day(2010, 3, 31)},
                                {"V3", "A1", day(2010, 4, 1)},
                                {"V4", "A2", day(2010, 2, 1)},
                                {"V5", "A3", day(2010, 2, 1)}})),
          docs(docsTable(documents)),
          kpk(outsideTable(dir / "kpk.dbf", {N("kpk", 8)}, {{num("1011010")}, {num("1011020")}})),
          acc(outsideTable(
              dir / "acc.dbf", {C("pkey", 10), C("fondid", 10), N("kpk", 8)},
              {{"A1", "F1", num("1011010")}, {"A2", "F2", num("1011010")}, {"A3", "F1", num("1011020")}})),
          fond(outsideTable(dir / "fond.dbf", {C("pkey", 10), C("fond", 5), C("fondname", 40)},
                            {{"F1", "1", "Загальний"}, {"F2", "2", "Спецфонд"}})),
          kekvAcc(outsideTable(dir / "kekv_acc.dbf", {C("pkey", 10), N("zachto", 8)},
                               {{"K1", num("2110")},
                                {"K2", num("2210")},
                                {"K3", num("2240")},
                                {"K9", num("9999")},
                                {"K0", num("0")},
                                {"K5", num("25010100")},
                                {"K6", num("25010200")}})),
          zachto(outsideTable(dir / "zachto.dbf", {N("kekv", 8), L("lprofit"), C("form41k", 5)},
                              {{num("2110"), false, ""},
                               {num("2210"), false, ""},
                               {num("2240"), false, ""},
                               {num("0"), false, ""},
                               {num("25010100"), true, "30"},
                               {num("25010200"), true, " 30"}})) {}

    DbfColumns docsTable(const std::vector<Doc>& documents) {
        writeDocuments(dir / "docs.dbf", documents);
        return readColumns(dir / "docs.dbf");
    }

    KaznaTables tables() const { return {vipiska, docs, kpk, acc, fond, kekvAcc, zachto}; }

    TempDir dir;
    DbfColumns vipiska, docs, kpk, acc, fond, kekvAcc, zachto;
};

const std::vector<Doc> kForm2Docs = {
    {"V1", 1, false, {{"100", "K1"}, {"5", "K1"}}},  // two lines of one code add up
    {"V1", 1, true, {{"10", "K1"}}},                 // reversed financing: negated into cash
    {"V2", 10, false, {{"7", "K1"}}},                // on the report date, negated financing
    {"V2", 10, true, {{"3", "K2"}}},                 // negated into cash
    {"V1", 3, true, {{"4", "K2"}}},                  // as stored into cash
    {"V1", 5, false, {{"20", "K2"}}},
    {"V1", 2, false, {{"8", "K3"}}},     // a type outside both sums: zeros are written
    {"V1", 1, false, {{"50", "K9"}}},    // a code the code book lacks
    {"V1", 1, false, {{"50", "NONE"}}},  // a reference to no KEKV line
    {"V0", 1, false, {{"1000", "K1"}}},  // 31 December of the year before
    {"V3", 1, false, {{"1000", "K1"}}},  // the day after the report date
    {"V4", 1, false, {{"1000", "K1"}}},  // another fund
    {"V5", 6, false, {{"1000", "K1"}}},  // another KPK of the fund
};

TEST(TreasuryKaznaImport, Form2Groups) {
    struct Case {
        const char* name;
        std::string fund;
        std::int64_t nkpk;
        std::map<std::int64_t, std::pair<std::string, std::string>> expected;  // code: financing, cash
    } cases[] = {
        {"the window's KPK",
         "F1",
         1011010,
         {{2110, {"98.00", "-10.00"}}, {2210, {"0.00", "21.00"}}, {2240, {"0.00", "0.00"}}}},
        {"all KPKs of the fund",
         "F1",
         -1,
         {{2110, {"1098.00", "-10.00"}}, {2210, {"0.00", "21.00"}}, {2240, {"0.00", "0.00"}}}},
        {"no fund chosen", "", 1011010, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaznaFiles files(kForm2Docs);
        const KaznaGroups groups =
            kaznaGroups(*form2Layout().kazna, files.tables(), c.fund, c.nkpk, {2010, 3, 31});
        std::map<std::int64_t, std::pair<std::string, std::string>> got;
        for (const auto& [code, g] : groups) got[code] = {g.financing.toString(2), g.cash.toString(2)};
        EXPECT_EQ(got, c.expected);
    }
}

TEST(TreasuryKaznaImport, Form2WritesTheWindowsRows) {
    KaznaFiles files(kForm2Docs);
    ImportReport report(files.dir / "kazna.db", reports::treasury::form2());
    report.add(60, 2110, {{"sum_fin", "-1"}, {"sum_kas", "1"}});
    report.add(70, 2210, {});
    report.add(90, 2240, {{"sum_fin", "5"}, {"sum_kas", "5"}});
    report.add(100, 2250, {{"sum_fin", "9"}});
    report.add(60, 2110, {{"sum_fin", "3"}}, 2);  // another report
    writeKaznaGroups(*report.table, report.window, *form2Layout().kazna,
                     kaznaGroups(*form2Layout().kazna, files.tables(), fundKeyOf(" F1 #B1#0#2010"), 1011010,
                                 {2010, 3, 31}));
    const std::vector<std::tuple<std::int64_t, const char*, std::string, std::int64_t>> expected = {
        {60, "sum_fin", "98.00", 1}, {60, "sum_kas", "-10.00", 1}, {70, "sum_kas", "21.00", 1},
        {90, "sum_fin", "0.00", 1},  {90, "sum_kas", "0.00", 1},   {100, "sum_fin", "9.00", 1},
        {60, "sum_fin", "3.00", 2}};
    for (const auto& [nstr, field, value, type] : expected)
        EXPECT_EQ(report.cell(nstr, field, type), value) << nstr << " " << field;
}

TEST(TreasuryKaznaImport, Form41RowCodes) {
    KaznaFiles files({
        {"V1", 1, false, {{"100", "25010100"}}},  // an income code read from the reference
        {"V1", 1, false, {{"30", "25010200"}}},   // the higher income code of row 30 stands
        {"V1", 1, false, {{"40", "K0"}}},         // code 0 goes to row 20
        {"V1", 5, false, {{"60", "K0"}}},         // its cash expenditure is dropped
        {"V1", 5, false, {{"15", "K1"}}},
        {"V1", 1, false, {{"70", "K1"}}},  // financing of an expense code is not written
    });
    ImportReport report(files.dir / "kazna.db", reports::treasury::form41());
    report.add(20, 2000, {{"finans", "1"}, {"rasx", "1"}});
    report.add(30, 2100, {{"finans", "2"}});
    report.add(40, 2110, {{"finans", "4"}, {"rasx", "-1"}});
    writeKaznaGroups(*report.table, report.window, *form41Layout().kazna,
                     kaznaGroups(*form41Layout().kazna, files.tables(), "F1", 1011010, {2010, 3, 31}));
    EXPECT_EQ(report.cell(20, "finans"), "40.00");
    EXPECT_EQ(report.cell(20, "rasx"), "1.00");
    EXPECT_EQ(report.cell(30, "finans"), "30.00");
    EXPECT_EQ(report.cell(40, "rasx"), "15.00");
    EXPECT_EQ(report.cell(40, "finans"), "4.00");
}

}  // namespace
}  // namespace pelt::test
