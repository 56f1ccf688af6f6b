#include "reports/treasury/imports/kazna_import.h"
#include "reports/treasury/treasury_form.h"

#include <gtest/gtest.h>

#include "import_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form2Layout;
using reports::treasury::form2vLayout;
using reports::treasury::form41Layout;
using reports::treasury::form42Layout;
using reports::treasury::form431Layout;
using reports::treasury::form43Layout;
using reports::treasury::form44Layout;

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
          zachto(outsideTable(dir / "zachto.dbf",
                              {N("kekv", 8), L("lprofit"), C("form41k", 5), C("form42k", 4)},
                              {{num("2110"), false, "", ""},
                               {num("2210"), false, "", ""},
                               {num("2240"), false, "", ""},
                               {num("0"), false, "", ""},
                               {num("25010100"), true, "30", "30"},
                               {num("25010200"), true, " 30", " 30"}})) {}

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
            kaznaGroups(*form2Layout().kazna, files.tables(), c.fund, c.nkpk, {2010, 3, 31}, 1);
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
    // Two cells get an amount: row 60's cash (its financing is crossed) and row 70's; row 90 is zeroed.
    EXPECT_EQ(writeKaznaGroups(*report.table, report.window, *form2Layout().kazna,
                               kaznaGroups(*form2Layout().kazna, files.tables(), fundKeyOf(" F1 #B1#0#2010"),
                                           1011010, {2010, 3, 31}, 1)),
              std::size_t{2});
    const std::vector<std::tuple<std::int64_t, const char*, std::string, std::int64_t>> expected = {
        {60, "sum_fin", "-1.00", 1}, {60, "sum_kas", "-10.00", 1}, {70, "sum_kas", "21.00", 1},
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
                     kaznaGroups(*form41Layout().kazna, files.tables(), "F1", 1011010, {2010, 3, 31}, 1));
    EXPECT_EQ(report.cell(20, "finans"), "40.00");
    EXPECT_EQ(report.cell(20, "rasx"), "1.00");
    EXPECT_EQ(report.cell(30, "finans"), "30.00");
    EXPECT_EQ(report.cell(40, "rasx"), "-1.00");  // a crossed cell stays crossed
    EXPECT_EQ(report.cell(40, "finans"), "4.00");
}

// Code 0 and the KEKV codes of Forms 4-3 and 4-3.1: the receipts of code 0 into the KEKV 0 rows, the
// cash expenditure into each code's rows.
const std::vector<Doc> kForm43Docs = {
    {"V1", 1, false, {{"100", "K0"}}},
    {"V2", 10, false, {{"30", "K0"}}},  // Form 4-3: negated receipts; Form 4-3.1: in neither sum
    {"V1", 5, false, {{"50", "K1"}}},
    {"V1", 1, true, {{"20", "K1"}}},  // Form 4-3: a reversal lowers the cash; Form 4-3.1: receipts
    {"V1", 1, false, {{"9", "K1"}}},  // receipts of an expense code are not written
    {"V1", 3, false, {{"7", "K2"}}},
    {"V3", 3, false, {{"1000", "K2"}}},  // after the report date
};

TEST(TreasuryKaznaImport, Forms43And431) {
    struct Case {
        const reports::treasury::TreasuryLayout& form;
        std::vector<std::tuple<std::int64_t, const char*, const char*>> expected;
    };
    const Case cases[] = {
        {form43Layout(),
         {{10, "finans", "70.00"},
          {10, "rasx", "5.00"},
          {40, "rasx", "-1.00"},  // crossed
          {40, "finans", "4.00"},
          {90, "rasx", "7.00"},
          {110, "rasx", "8.00"}}},
        {form431Layout(),
         {{10, "finans", "100.00"},
          {40, "rasx", "-1.00"},
          {40, "finans", "4.00"},
          {90, "rasx", "7.00"},
          {40, "rasx_c", "3.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.formName);
        KaznaFiles files(kForm43Docs);
        ImportReport report(files.dir / "kazna.db", c.form.tableDecl);
        report.add(10, 0, {{"finans", "1"}, {"rasx", "5"}});
        report.add(40, 2110,
                   {{"finans", "4"}, {"rasx", "-1"}, {c.form.table == "form431" ? "rasx_c" : "lim", "3"}});
        report.add(90, 2210, {});
        report.add(110, 2240, {{"rasx", "8"}});  // no line: kept
        const KaznaCells& cells = *c.form.kazna;
        writeKaznaGroups(*report.table, report.window, cells,
                         kaznaGroups(cells, files.tables(), "F1", 1011010, {2010, 3, 31}, 1));
        for (const auto& [nstr, field, value] : c.expected)
            EXPECT_EQ(report.cell(nstr, field), value) << nstr << field;
    }
}

TEST(TreasuryKaznaImport, Form431TakesTheStatementsOfItsPeriod) {
    struct Case {
        text::Date ddate;
        std::int64_t mk;
        text::Date from;
    };
    for (const Case& c : {Case{{2010, 6, 30}, 1, {2010, 4, 1}}, Case{{2010, 5, 31}, 2, {2010, 5, 1}},
                          Case{{2010, 12, 31}, 3, {2010, 1, 1}}, Case{{2010, 6, 30}, 7, {2010, 4, 1}}}) {
        EXPECT_EQ(kaznaRange(*form431Layout().kazna, c.ddate, c.mk), std::pair(c.from, c.ddate)) << c.mk;
        EXPECT_EQ(kaznaRange(*form43Layout().kazna, c.ddate, c.mk),
                  std::pair(text::Date{2010, 1, 1}, c.ddate));
    }
    KaznaFiles files({{"V1", 5, false, {{"50", "K1"}}}, {"V2", 5, false, {{"7", "K1"}}}});
    const KaznaGroups march =
        kaznaGroups(*form431Layout().kazna, files.tables(), "F1", 1011010, {2010, 3, 31}, 2);
    EXPECT_EQ(march.at(2110).cash.toString(2), "7.00");  // February's statement is outside the month
}

// Form 4-2: code 0 into row 20, an income code's cash into the row its code-book row names, the codes of
// one row added up; every other code's cash into its KEKV rows.
TEST(TreasuryKaznaImport, Form42IncomeRows) {
    KaznaFiles files({
        {"V1", 1, false, {{"40", "K0"}}},
        {"V1", 5, false, {{"100", "25010100"}}},
        {"V1", 5, false, {{"30", "25010200"}}},
        {"V1", 5, false, {{"15", "K1"}}},
    });
    ImportReport report(files.dir / "kazna.db", reports::treasury::form42());
    report.add(20, 2, {});
    report.add(30, 3, {{"finans", "1"}});
    report.add(120, 2110, {{"rasx", "-1"}});
    const KaznaCells& cells = *form42Layout().kazna;
    writeKaznaGroups(*report.table, report.window, cells,
                     kaznaGroups(cells, files.tables(), "F1", 1011010, {2010, 3, 31}, 1));
    EXPECT_EQ(report.cell(20, "finans"), "40.00");
    EXPECT_EQ(report.cell(30, "finans"), "130.00");
    EXPECT_EQ(report.cell(120, "rasx"), "-1.00");  // crossed
}

// Form 4-4: the receipts of code 0 into row 20's funds received; each KEKV's cash into its rows' cash
// expenditure; crossed cells stay crossed. The code-0 row 40, row 30 and income codes get nothing.
TEST(TreasuryKaznaImport, Form44ReceiptsOnRow20) {
    KaznaFiles files({
        {"V1", 1, false, {{"100", "K0"}, {"25", "K0"}}},
        {"V2", 10, false, {{"30", "K0"}}},  // a return lowers the receipts
        {"V1", 5, false, {{"60", "K0"}}},   // code 0's cash is not used
        {"V1", 1, false, {{"500", "25010100"}}},
        {"V1", 5, false, {{"15", "K1"}}},
        {"V1", 1, false, {{"70", "K1"}}},  // receipts of an expense code are not written
    });
    ImportReport report(files.dir / "kazna.db", reports::treasury::form44());
    report.add(10, 1, {{"f4", "9"}});
    report.add(20, 2, {{"f5", "-1"}});
    report.add(30, 3, {{"f4", "8"}});
    report.add(40, 0, {{"f4", "7"}, {"f5", "6"}});
    report.add(80, 2110, {{"f4", "4"}, {"f5", "-1"}});
    const KaznaCells& cells = *form44Layout().kazna;
    writeKaznaGroups(*report.table, report.window, cells,
                     kaznaGroups(cells, files.tables(), "F1", 1011010, {2010, 3, 31}, 1));
    const std::vector<std::tuple<std::int64_t, const char*, const char*>> expected = {
        {20, "f4", "95.00"}, {20, "f5", "-1.00"}, {10, "f4", "9.00"},  {30, "f4", "8.00"},
        {40, "f4", "7.00"},  {40, "f5", "6.00"},  {80, "f5", "-1.00"}, {80, "f4", "4.00"}};
    for (const auto& [nstr, field, value] : expected)
        EXPECT_EQ(report.cell(nstr, field), value) << nstr << " " << field;
}

}  // namespace
}  // namespace pelt::test
