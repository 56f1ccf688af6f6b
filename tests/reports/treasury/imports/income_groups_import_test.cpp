/*
 * Checks how treasury postings become amounts of Forms 4-1 and 4-2, as totals by code and as lines
 * grouped by the row number that the cost-code book gives a code. One fixed set of postings goes
 * through temporary DBF tables into incomeGroupsImport, whose result holds the code totals and the
 * ndoch, finans and pzal groups. The earlier tests compare that result as text. The later ones
 * also hand it to writeIncomeGroups, with the same typed values, and read the report cells back. A
 * cell stored as -1 is crossed and has to survive the writing.
 */
#include "reports/treasury/imports/income_groups_import.h"
#include "reports/treasury/treasury_form.h"

#include <gtest/gtest.h>

#include "import_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form41Layout;

using namespace reports::treasury::imports;

const dbf::Value kFeb = day(2010, 2, 1);
// Fields run: KPK, code, date, debit account and sub-account, credit account and sub-account,
// amount, and a mark that is -1 on a return. The last two postings must stay out of a run: one is
// dated after the report date of 31 March, the other belongs to KPK 1011020. Their 1000 would show
// at once in row 20, which should come to 117.
const std::vector<Posting> kPostings = {
    // bank passes on 363
    {"1011010", "2110", kFeb, "363", "  ", "801", "  ", "100"},       // money in: no amount in Form 4-1
    {"1011010", "2110", kFeb, "801", "  ", "363", "  ", "30"},        // money out
    {"1011010", "2110", kFeb, "363", "  ", "801", "  ", "5", "-1"},   // a return in lowers cash
    {"1011010", "0", kFeb, "363", "  ", "801", "  ", "7", "-1"},      // ... but not of code 0
    {"1011010", "0", kFeb, "801", "  ", "363", "  ", "9"},            // code 0 out is skipped
    {"1011010", "2210", kFeb, "801", "  ", "363", "  ", "4", "-1"},   // a return out counts nothing
    {"1011010", "2240", kFeb, "363", " 2", "801", "  ", "50", "-1"},  // on sub-account 2 only
    {"1011010", "2270", kFeb, "801", "  ", "675", "  ", "40"},        // expense
    {"1011010", "2270", kFeb, "675", "  ", "801", "  ", "6", "-1"},   // expense return
    // accrued income on 205
    {"1011010", "25010100", kFeb, "205", "  ", "711", "  ", "50"},
    {"1011010", "2210", kFeb, "205", "  ", "711", "  ", "70"},       // a code the book lacks
    {"1011010", "2110", kFeb, "205", "  ", "711", "  ", "4", "-1"},  // summed as stored
    // receipts on 364, not a bank account
    {"1011010", "25010100", kFeb, "364", "  ", "711", "  ", "100"},
    {"1011010", "25010200", kFeb, "364", "  ", "711", "  ", "20"},
    {"1011010", "25010200", kFeb, "711", "  ", "364", "  ", "3", "-1"},
    {"1011010", "41010000", kFeb, "364", "  ", "711", "  ", "8"},  // row 10, op 0: transferred balance
    {"1011010", "41020000", kFeb, "364", "  ", "711", "  ", "2"},  // row 10, op 1
    {"1011010", "2210", kFeb, "364", "  ", "801", "  ", "1"},      // a code the book lacks
    {"1011010", "25010100", day(2010, 4, 1), "364", "  ", "711", "  ", "1000"},
    {"1011020", "25010100", kFeb, "364", "  ", "711", "  ", "1000"},
};

// Row numbers are text with uneven blanks (" 40", "20", " 20 "), so codes 25010100 and 25010200
// meet in row 20 only when the text is read as a number. The chart lists 364 but does not flag it
// as a bank account, so it can feed the groups without giving cash.
struct IncomeGroupFiles {
    // The cost-code book with its row-number column `rows` (Form 4-1's by default).
    explicit IncomeGroupFiles(const char* rows = "rad41k")
        : postings(postingsTable(dir / "balans.dbf", kPostings)),
          chart(outsideTable(dir / "ssb.dbf", {C("bs", 3), C("ss", 2), N("bank", 1)},
                             {{"363", "", num("1")}, {"363", " 2", num("1")}, {"364", "", num("0")}})),
          zachto(outsideTable(dir / "zachto.dbf", {N("spz", 8), C(rows, 6), N("op", 1)},
                              {{num("2110"), " 40", num("0")},
                               {num("25010100"), "20", num("0")},
                               {num("25010200"), " 20 ", num("0")},
                               {num("41010000"), "10", num("0")},
                               {num("41020000"), "10", num("1")}})) {}

    // The rules passed here and the column named in the constructor go together: a Form 4-2 run
    // needs "rad42k" as well as Form 4-2's rules.
    IncomeGroupsImport run(const VorlenValues& values,
                           const VorlenRules& form = form41Layout().vorlen) const {
        return incomeGroupsImport(form, postings, chart, zachto, 1011010, {2010, 3, 31}, values);
    }

    // Members are initialised in declaration order, so the directory has to stand before the
    // tables that are written into it.
    TempDir dir;
    DbfColumns postings, chart, zachto;
};

using Totals = std::map<std::int64_t, std::string>;  // code: "received cash actual"
using Lines = std::map<std::string, std::string>;    // row number ("-" when none): "code sum"

// Several codes can share a line, and the code shown is then the highest of them: row 20 reads
// "25010200 117.00" for 25010100 and 25010200 together.
Lines linesOf(const GroupLines& lines) {
    Lines out;
    for (const auto& [row, line] : lines)
        out[row ? std::to_string(*row) : "-"] = std::to_string(line.code) + " " + line.sum.toString(2);
    return out;
}

// With 363 typed, code 2110 has cash 30 - 5 = 25. Codes 0 and 2210 still appear, with zeros,
// because their postings touch the account without adding anything. With 801 listed, actual
// expenditure is the debits less the returns on credit: 2110 gives 30 - 5 = 25, 2270 gives 40 - 6
// = 34, code 0 gives 9 - 7 = 2, and 2240, which has only a return, gives -50.
TEST(TreasuryIncomeGroupsImport, CodeTotals) {
    struct Case {
        const char* name;
        VorlenValues values;
        Totals expected;
    } cases[] = {
        {"sub-account 00 takes only the blank sub-accounts",
         {.cBs = "363"},
         {{0, "0.00 0.00 0.00"}, {2110, "0.00 25.00 0.00"}, {2210, "0.00 0.00 0.00"}}},
        {"a typed sub-account", {.cBs = "363", .cSs = " 2"}, {{2240, "0.00 -50.00 0.00"}}},
        {"expense accounts with the sub-account as stored",
         {.cBsZat = "801/  ,"},
         {{0, "0.00 0.00 2.00"},
          {2110, "0.00 0.00 25.00"},
          {2240, "0.00 0.00 -50.00"},
          {2270, "0.00 0.00 34.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IncomeGroupFiles files;
        Totals got;
        // Totals are keyed by KPK and code. Dropping the KPK is harmless only while a run covers
        // one KPK; with two, the later would overwrite the earlier.
        for (const auto& [key, t] : files.run(c.values).totals)
            got[key.second] = t.received.toString(2) + " " + t.cash.toString(2) + " " + t.actual.toString(2);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(TreasuryIncomeGroupsImport, GroupedByRowNumber) {
    // Row 20 is 100 + 20 - 3 = 117, the return on credit being taken off. Row 10 is 8 + 2 = 10,
    // whatever the op of its codes.
    const Lines receipts = {{"-", "2210 1.00"}, {"10", "41020000 10.00"}, {"20", "25010200 117.00"}};
    // Only op 0 counts as transferred balance, so row 10 has 8 here and not 10.
    const Lines balance = {{"10", "41010000 8.00"}};
    struct Case {
        const char* name;
        VorlenValues values;
        Lines ndoch, finans, pzal;
    } cases[] = {
        {"defaults select nothing", {}, {}, {}, {}},
        {"the account typed", {.cBs = " 364 "}, {}, receipts, balance},
        {"the account listed", {.cLotOfBs = "  364/  ,  "}, {}, receipts, balance},
        {"a sub-account no posting has", {.cBs = "364", .cSs = "2"}, {}, {}, {}},
        {"an empty account matches nothing", {.cBs = ""}, {}, {}, {}},
        {"accrued income of the codes the book holds",
         {.cLotOfBsNdoch = " 205/  ,"},
         {{"20", "25010100 50.00"}, {"40", "2110 4.00"}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IncomeGroupFiles files;
        const IncomeGroupsImport result = files.run(c.values);
        // All three groups are compared in each case, so an amount that lands in the wrong group
        // fails against an empty map.
        EXPECT_EQ(linesOf(result.ndoch), c.ndoch);
        EXPECT_EQ(linesOf(result.finans), c.finans);
        EXPECT_EQ(linesOf(result.pzal), c.pzal);
    }
}

// Form 4-2 reads its own column of the book, leaves the codes the book lacks out of the receipts and
// has no transferred balance.
TEST(TreasuryIncomeGroupsImport, Form42TakesTheBooksCodesOnlyAndNoBalance) {
    IncomeGroupFiles files("rad42k");
    const IncomeGroupsImport result = files.run({.cBs = "364"}, reports::treasury::form42Layout().vorlen);
    EXPECT_EQ(linesOf(result.finans), (Lines{{"10", "41020000 10.00"}, {"20", "25010200 117.00"}}));
    EXPECT_TRUE(result.pzal.empty());
    const IncomeGroupsImport accrued =
        files.run({.cLotOfBsNdoch = " 205/  ,"}, reports::treasury::form42Layout().vorlen);
    EXPECT_EQ(linesOf(accrued.ndoch), (Lines{{"20", "25010100 50.00"}, {"40", "2110 4.00"}}));

    // Written into Form 4-2's rows: the receipts by row number, the cash by code; no pzal cell is asked.
    ImportReport report(files.dir / "kazna.db", reports::treasury::form42());
    report.add(20, 2, {{"finans", "1"}});
    // The book sends code 2110 to row 40, but this report has it in row 120, so the 100.00 can
    // arrive only by matching the code. The return in of 5 is not taken off it.
    report.add(120, 2110, {{"rasx", "-1"}, {"finans", "3"}});
    const VorlenValues values = {.cBs = "364", .cLotOfBs = "363/  ,"};
    writeIncomeGroups(*report.table, report.window, reports::treasury::form42Layout().vorlen,
                      files.run(values, reports::treasury::form42Layout().vorlen), values);
    EXPECT_EQ(report.cell(20, "finans"), "117.00");
    EXPECT_EQ(report.cell(120, "rasx"), "-1.00");     // crossed: kept
    EXPECT_EQ(report.cell(120, "finans"), "100.00");  // a four-digit code goes by code
}

// Row 10 takes 8.00 into pzal, yet its finans stays 1.00 although the receipts group of row 10
// holds 10.00. The book has no row for 2210, so its 1.00 reaches row 50 by code.
TEST(TreasuryIncomeGroupsImport, WritingReplacesTheReachedCells) {
    IncomeGroupFiles files;
    ImportReport report(files.dir / "kazna.db", reports::treasury::form41());
    report.add(10, 0, {{"ndoch", "1"}, {"finans", "1"}, {"pzal", "1"}, {"rasx", "3"}});
    report.add(20, 2500, {{"ndoch", "2"}, {"finans", "-1"}});
    report.add(40, 2110, {{"ndoch", "-1"}, {"finans", "7"}, {"rasx", "5"}, {"fakt", "-1"}});
    report.add(50, 2210, {{"finans", "9"}, {"rasx", "6"}});
    report.add(60, 2270, {{"rasx", "-1"}, {"fakt", "1"}});
    report.add(70, 2240, {{"rasx", "2"}, {"fakt", "2"}});
    // Account 364 gives no cash, but codes reached through 801 have a total all the same, and its
    // zero replaces the old rasx: rows 10, 40 and 70 lose 3, 5 and 2. Code 2210 gets no total
    // through 801, and row 50 keeps its 6.00.
    const VorlenValues values = {.cBs = "364", .cBsZat = "801/  ,", .cLotOfBsNdoch = "205/  ,"};
    writeIncomeGroups(*report.table, report.window, form41Layout().vorlen, files.run(values), values);
    const std::vector<std::tuple<std::int64_t, const char*, std::string>> expected = {
        {10, "ndoch", "1.00"},  {10, "finans", "1.00"}, {10, "pzal", "8.00"},    {10, "rasx", "0.00"},
        {10, "fakt", "2.00"},   {20, "ndoch", "50.00"}, {20, "finans", "-1.00"}, {40, "ndoch", "-1.00"},
        {40, "finans", "7.00"}, {40, "rasx", "0.00"},   {40, "fakt", "-1.00"},   {50, "finans", "1.00"},
        {50, "rasx", "6.00"},   {60, "rasx", "-1.00"},  {60, "fakt", "34.00"},   {70, "rasx", "0.00"},
        {70, "fakt", "-50.00"}};
    for (const auto& [nstr, field, value] : expected)
        EXPECT_EQ(report.cell(nstr, field), value) << nstr << field;
}

}  // namespace
}  // namespace pelt::test
