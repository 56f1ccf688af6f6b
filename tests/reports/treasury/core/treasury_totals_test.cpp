/*
 * Runs the operations of the treasury forms on small report tables and checks the cells they
 * leave: totals, sums over all KPK, and merging a subordinate report's row. A test stores rows in
 * a TreasuryDb with add, opens a form on one report with form, calls the operation and compares
 * single cells as text with two decimals. Totals and sums leave their results in the database and
 * are read back from there, while mergeRow changes the record passed to it. An amount of -1 marks
 * a crossed cell, which adds nothing to a sum.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/raw_sql.h"
#include "platform/fs/program_folder.h"
#include "platform/text/ini_file.h"
#include "reports/treasury/treasury_form.h"
#include "treasury_fixture.h"

namespace pelt::test {
namespace {

// One report to total and the cells it must hold afterwards. The member order matters to the case
// list, whose last values are given by position: {.f4Mat = "2"}, 3, 2 sets env, tp and valuta.
struct TotalCase {
    const char* name;
    // Held by reference in a static list, so the layout must live as long as the list does.
    const TreasuryLayout& formDecl;
    // Type of the report the form is opened on; rows may belong to other types as well. In Form 2
    // types 3, 4 and 5 draw on other reports. With sum_fin 1, 2 and 4 in types 1, 2 and 7, type 4
    // gets 1 + 4 = 5; with the first two alone, type 5 gets 2. In the currency form type 4 is an
    // ordinary report: its own sum_ostn of 2 gives sum_ostkr 2, and nothing comes from type 1.
    std::int64_t windowType;
    // Stored before the form is opened. Rows of another type, KPK, tp or oderg are there to show
    // what the total takes in and what it must leave alone.
    std::vector<Row> rows;
    // Lists the cells that matter to the case; others are not checked. An amount that was not
    // filled in reads as "0.00".
    std::vector<Cell> expected;
    // In Form 2 planRepl decides about KEKV 2110. With 0, a sum_plan of 77 typed there stays and
    // goes on up to 2100, although 2111 holds 5; with the default env it is overwritten with 5.
    // The limit follows the same switch: from 9 in 2111, row 2110 gets 9 with planRepl 0 and 0 by
    // default, where row 10 still gets the 9.
    framework::report::ReportEnv env = {};
    // A report of tp 3 is the total of other kinds of its own type. With finans 10, 20 and 40 in
    // tp 1, 2 and 4 and valuta 2 it gets 10 + 20 = 30; the 80 of a type 2 report stays out.
    std::int64_t tp = 1;
    // Decides whether a tp 3 total takes in tp 4: with 1 it does (10 + 40 = 50), with 2 it does
    // not. The choice counts when f4Mat is "2"; with f4Mat "1" the tp 4 amount is added even at 2.
    int valuta = 1;
};

// One KEKV chain of Form 2: row 10 over 2000 > 2100 > 2110 > 2111, 2112.
std::vector<Row> form2Chain(std::int64_t type, std::map<std::string, std::string> c2111,
                            std::map<std::string, std::string> c2112,
                            std::map<std::string, std::string> c2110 = {}) {
    // Rows 10, 20 and 30 get no cells, so any amount a test finds there was put in by the total.
    // Row 2110 takes cells of its own for the cases where a typed amount competes with the sum of
    // 2111 and 2112.
    return {{type, 10, 0},           {type, 20, 2000},        {type, 30, 2100},
            {type, 40, 2110, c2110}, {type, 50, 2111, c2111}, {type, 60, 2112, c2112}};
}

template <class... Parts>
std::vector<Row> concat(Parts... parts) {
    std::vector<Row> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

// In the first Form 2 case the remainder of 2111 is sum_ostn + sum_fin - sum_kas = 10 + 100 - 40 =
// 70. The crossed sum_kas of 2112 makes its remainder 0 despite a sum_fin of 50, and the cross
// itself stays. Row 10 adds up remainders, 70 + 0, and does not work them out again from its own
// sums, which would give 10 + 150 - 40 = 120. In the currency form sum_ostk_v is sum_ostn_v +
// sum_fin_v - sum_kas_v + sum_kur = 1 + 2 - 1 + 4 = 6.
const std::vector<TotalCase>& totalCases() {
    // Form 4-1 computes ostkr as ostn + finans - rasx + zal - pzal, in row 20: 10 + 100 - 30 + 2 -
    // 1 = 81. Row 10 sums the rows below but keeps its own zal of 7. Its ostkr is the sum of the
    // balances typed there, 5 + 6 = 11; where none was typed, the formula gives 10 + 100 - 30 + 7
    // - 1 = 86. A rasx of 20 in row 70 enters this formula in place of the summed 30, 10 + 150 -
    // 20 + 7 - 1 = 146, while the rasx cell still shows 30.
    static const std::vector<TotalCase> cases = {
        {"form2 remainder, roll-up and crossed cells",
         form2Layout(),
         1,
         form2Chain(1, {{"sum_ostn", "10"}, {"sum_fin", "100"}, {"sum_kas", "40"}, {"sum_lim", "9"}},
                    {{"sum_fin", "50"}, {"sum_kas", "-1"}}),
         {{1, 50, "sum_ostkr", "70.00"},
          {1, 60, "sum_ostkr", "0.00"},
          {1, 60, "sum_kas", "-1.00"},
          {1, 40, "sum_fin", "150.00"},
          {1, 10, "sum_fin", "150.00"},
          {1, 10, "sum_kas", "40.00"},
          {1, 10, "sum_ostkr", "70.00"},
          {1, 40, "sum_lim", "0.00"},
          {1, 10, "sum_lim", "9.00"}}},
        {"form2 hand plan of 2110 survives without plan replacement",
         form2Layout(),
         1,
         form2Chain(1, {{"sum_plan", "5"}, {"sum_lim", "9"}}, {}, {{"sum_plan", "77"}}),
         {{1, 40, "sum_plan", "77.00"}, {1, 30, "sum_plan", "77.00"}, {1, 40, "sum_lim", "9.00"}},
         {.planRepl = 0}},
        {"form2 plan replacement overwrites 2110",
         form2Layout(),
         1,
         form2Chain(1, {{"sum_plan", "5"}}, {}, {{"sum_plan", "77"}}),
         {{1, 40, "sum_plan", "5.00"}}},
        {"form2 limit total over the budget and special reports, written into theirs alone",
         form2Layout(),
         1,
         {{1, 10, 0, {{"sum_lim", "5"}}},
          {1, 20, 2000, {{"sum_lim", "10"}}},
          {2, 10, 0},
          {2, 20, 2000, {{"sum_lim", "20"}}},
          {2, 30, 2100, {{"sum_lim", "-1"}}},
          {6, 10, 0, {{"sum_lim", "3"}}},
          {6, 20, 2000, {{"sum_lim", "40"}}},
          {4, 10, 0, {{"sum_lim", "8"}}},  // a stored summary
          {.type = 1, .nstr = 20, .kekv = 2000, .cells = {{"sum_lim", "100"}}, .oderg = true},
          {.type = 1, .nstr = 10, .kekv = 0, .cells = {}, .kpk = 1011020}},
         {{1, 10, "sum_lim", "130.00"},
          {2, 10, "sum_lim", "130.00"},
          {6, 10, "sum_lim", "3.00"},
          {4, 10, "sum_lim", "8.00"},
          {1, 10, "sum_lim", "0.00", 1011020}}},
        {"form2 no limit total from an unspecified type",
         form2Layout(),
         6,
         {{1, 10, 0, {{"sum_lim", "5"}}}, {6, 10, 0}, {6, 20, 2000, {{"sum_lim", "40"}}}},
         {{1, 10, "sum_lim", "5.00"}}},
        {"form2 type 3 sums the typed reports, keeps crosses, missing rows and limits",
         form2Layout(),
         3,
         {{1, 10, 0, {{"sum_fak", "5"}, {"sum_fin", "1"}, {"sum_lim", "4"}}},
          {1, 20, 2000, {{"sum_fak", "7"}}},
          {.type = 2, .nstr = 10, .kekv = 0, .cells = {{"sum_fak", "3"}, {"sum_fin", "2"}}, .oderg = true},
          {6, 10, 0, {{"sum_fak", "100"}}},
          {3, 10, 0, {{"sum_fak", "-1"}, {"sum_lim", "8"}}},
          {3, 20, 2000},
          {3, 30, 2100, {{"sum_fak", "9"}}}},
         {{3, 10, "sum_fak", "-1.00"},
          {3, 10, "sum_fin", "3.00"},
          {3, 20, "sum_fak", "7.00"},
          {3, 30, "sum_fak", "9.00"},
          {3, 10, "sum_lim", "8.00"}}},
        {"form2 type 4 takes the budget class",
         form2Layout(),
         4,
         {{1, 10, 0, {{"sum_fin", "1"}}},
          {2, 10, 0, {{"sum_fin", "2"}}},
          {7, 10, 0, {{"sum_fin", "4"}}},
          {4, 10, 0}},
         {{4, 10, "sum_fin", "5.00"}}},
        {"form2 type 5 takes the special class",
         form2Layout(),
         5,
         {{1, 10, 0, {{"sum_fin", "1"}}}, {2, 10, 0, {{"sum_fin", "2"}}}, {5, 10, 0}},
         {{5, 10, "sum_fin", "2.00"}}},
        {"form2 in currency: currency remainder rolled up, hryvnia remainder of the rolled-up amounts",
         form2vLayout(),
         1,
         form2Chain(1,
                    {{"sum_ostn", "10"},
                     {"sum_fin", "5"},
                     {"sum_kas", "3"},
                     {"sum_ostn_v", "1"},
                     {"sum_fin_v", "2"},
                     {"sum_kas_v", "1"},
                     {"sum_kur", "4"}},
                    {{"sum_ostn_v", "1"}, {"sum_kur", "-1"}}),
         {{1, 50, "sum_ostkr", "12.00"},
          {1, 50, "sum_ostk_v", "6.00"},
          {1, 60, "sum_ostk_v", "0.00"},
          {1, 40, "sum_fin_v", "2.00"},
          {1, 40, "sum_ostk_v", "6.00"},
          {1, 40, "sum_ostkr", "12.00"},
          {1, 10, "sum_ostkr", "12.00"}}},
        {"form2 in currency type 3",
         form2vLayout(),
         3,
         {{1, 10, 0, {{"sum_kur", "5"}}}, {2, 10, 0, {{"sum_kur", "6"}}}, {3, 10, 0}},
         {{3, 10, "sum_kur", "11.00"}}},
        {"form2 in currency type 4 is an ordinary report",
         form2vLayout(),
         4,
         {{1, 10, 0, {{"sum_kur", "5"}}}, {4, 10, 0, {{"sum_ostn", "2"}}}},
         {{4, 10, "sum_kur", "0.00"}, {4, 10, "sum_ostkr", "2.00"}}},
        {"form41 total row from rows 11 to 60, zal kept",
         form41Layout(),
         1,
         {{1, 10, 0, {{"zal", "7"}}},
          {1,
           20,
           2110,
           {{"ostn", "10"}, {"finans", "100"}, {"rasx", "30"}, {"zal", "2"}, {"pzal", "1"}, {"ostkr", "5"}}},
          {1, 30, 2120, {{"finans", "50"}, {"rasx", "-1"}, {"ostkr", "6"}}}},
         {{1, 10, "zal", "7.00"},
          {1, 10, "finans", "150.00"},
          {1, 10, "rasx", "30.00"},
          {1, 10, "ostkr", "11.00"},
          {1, 20, "ostkr", "81.00"},
          {1, 30, "ostkr", "50.00"}}},
        {"form41 total row keeps its formula balance when rows 11 to 60 hold none",
         form41Layout(),
         1,
         {{1, 10, 0, {{"zal", "7"}}},
          {1, 20, 2110, {{"ostn", "10"}, {"finans", "100"}, {"rasx", "30"}, {"zal", "2"}, {"pzal", "1"}}}},
         {{1, 10, "ostkr", "86.00"}, {1, 20, "ostkr", "81.00"}}},
        {"form41 row 70 gives row 10 its expenditure",
         form41Layout(),
         1,
         {{1, 10, 0, {{"zal", "7"}}},
          {1, 20, 2110, {{"ostn", "10"}, {"finans", "100"}, {"rasx", "30"}, {"zal", "2"}, {"pzal", "1"}}},
          {1, 30, 2120, {{"finans", "50"}}},
          {1, 70, 0, {{"rasx", "20"}}}},
         {{1, 10, "ostkr", "146.00"}, {1, 10, "rasx", "30.00"}}},
        {"form41 total kind without currency",
         form41Layout(),
         1,
         {{.type = 1, .nstr = 10, .cells = {{"finans", "10"}}},
          {.type = 1, .nstr = 10, .cells = {{"finans", "20"}}, .tp = 2},
          {.type = 1, .nstr = 10, .cells = {{"finans", "40"}}, .tp = 4},
          {.type = 2, .nstr = 10, .cells = {{"finans", "80"}}},
          {.type = 1, .nstr = 10, .cells = {}, .tp = 3}},
         {{.type = 1, .nstr = 10, .field = "finans", .value = "30.00", .tp = 3}},
         {.f4Mat = "2"},
         3,
         2},
        {"form41 total kind with currency",
         form41Layout(),
         1,
         {{.type = 1, .nstr = 10, .cells = {{"finans", "10"}}},
          {.type = 1, .nstr = 10, .cells = {{"finans", "40"}}, .tp = 4},
          {.type = 1, .nstr = 10, .cells = {}, .tp = 3}},
         {{.type = 1, .nstr = 10, .field = "finans", .value = "50.00", .tp = 3}},
         {.f4Mat = "2"},
         3,
         1},
        {"form41 currency option has no effect without the currency kind",
         form41Layout(),
         1,
         {{.type = 1, .nstr = 10, .cells = {{"finans", "10"}}},
          {.type = 1, .nstr = 10, .cells = {{"finans", "40"}}, .tp = 4},
          {.type = 1, .nstr = 10, .cells = {}, .tp = 3}},
         {{.type = 1, .nstr = 10, .field = "finans", .value = "50.00", .tp = 3}},
         {.f4Mat = "1"},
         3,
         2},
        {"form41 type 3 takes the window's material kind only",
         form41Layout(),
         3,
         {{.type = 1, .nstr = 10, .cells = {{"fakt", "10"}}},
          {.type = 2, .nstr = 10, .cells = {{"fakt", "5"}}},
          {.type = 1, .nstr = 10, .cells = {{"fakt", "40"}}, .tp = 2},
          {.type = 3, .nstr = 10}},
         {{3, 10, "fakt", "15.00"}}},
        {"form41 type 5 takes the special class of its kind",
         form41Layout(),
         5,
         {{.type = 1, .nstr = 10, .cells = {{"fakt", "10"}}},
          {.type = 2, .nstr = 10, .cells = {{"fakt", "5"}}, .oderg = true},
          {.type = 2, .nstr = 10, .cells = {{"fakt", "40"}}, .tp = 2},
          {.type = 5, .nstr = 10}},
         {{5, 10, "fakt", "5.00"}}},
        {"form42 row 10 takes the receipts above 0 and its end balance from row 60",
         form42Layout(),
         1,
         {{1, 10, 1, {{"ostn", "100"}, {"finans", "-1"}, {"fakt", "4"}}},
          {1, 20, 2, {{"zat", "5"}, {"finans", "5"}, {"fakt", "-3"}}},
          {1, 30, 3, {{"zat", "-1"}, {"finans", "7"}}},
          {1, 60, 0},
          {1, 100, 2000},
          {1, 120, 2110},
          {1, 130, 2111, {{"rasx", "30"}, {"fakt", "12"}}}},
         {{1, 10, "zat", "5.00"},
          {1, 10, "finans", "12.00"},
          {1, 10, "ostn", "100.00"},
          {1, 10, "fakt", "4.00"},
          {1, 10, "ostkr", "82.00"},
          {1, 30, "zat", "-1.00"},
          {1, 60, "rasx", "30.00"},
          {1, 120, "fakt", "12.00"}}},
        {"form42 row 20 keeps its typed cells over the roll-up; no row 60, no end balance",
         form42Layout(),
         1,
         {{1, 10, 1, {{"ostkr", "50"}}}, {1, 20, 10, {{"finans", "5"}}}, {1, 30, 3, {{"finans", "7"}}}},
         {{1, 20, "finans", "5.00"}, {1, 10, "finans", "12.00"}, {1, 10, "ostkr", "50.00"}}},
        {"form42 type 3 takes the window's recipients flag and material kind",
         form42Layout(),
         3,
         {{.type = 1, .nstr = 10, .cells = {{"fakt", "10"}}},
          {.type = 2, .nstr = 10, .cells = {{"fakt", "5"}}},
          {.type = 1, .nstr = 10, .cells = {{"fakt", "40"}}, .oderg = true},
          {.type = 1, .nstr = 10, .cells = {{"fakt", "80"}}, .tp = 2},
          {.type = 3, .nstr = 10}},
         {{3, 10, "fakt", "15.00"}}},
        {"form44 row 10 takes rows 20 and 30 and its end balance, other end balances crossed",
         form44Layout(),
         1,
         {{1, 10, 1, {{"f1", "999"}, {"f2", "100"}, {"f3", "10"}, {"f4", "-1"}, {"f7r", "5"}}},
          {1, 20, 2, {{"f1", "50"}, {"f4", "40"}}},
          {1, 30, 3, {{"f1", "-1"}, {"f4", "25"}}},
          {1, 40, 0},
          {1, 50, 2000},
          {1, 60, 2100},
          {1, 70, 2110},
          {1, 80, 2111, {{"f5", "30"}, {"f6", "12"}, {"f7r", "7"}}}},
         {{1, 10, "f1", "50.00"},
          {1, 10, "f4", "65.00"},
          {1, 10, "f7r", "125.00"},
          {1, 30, "f1", "-1.00"},
          {1, 40, "f4", "0.00"},
          {1, 40, "f5", "30.00"},
          {1, 50, "f6", "12.00"},
          {1, 20, "f7r", "-1.00"},
          {1, 80, "f7r", "-1.00"}}},
        {"form44 sum of all types keeps row 20 and takes both recipients flags",
         form44Layout(),
         3,
         {{.type = 1, .nstr = 20, .kekv = 2, .cells = {{"f4", "10"}}},
          {.type = 2, .nstr = 20, .kekv = 2, .cells = {{"f4", "5"}}, .oderg = true},
          {.type = 1, .nstr = 30, .kekv = 3, .cells = {{"f4", "7"}}},
          {.type = 2, .nstr = 30, .kekv = 3, .cells = {{"f4", "3"}}, .oderg = true},
          {.type = 6, .nstr = 30, .kekv = 3, .cells = {{"f4", "100"}}},
          {.type = 3, .nstr = 10, .kekv = 1},
          {.type = 3, .nstr = 20, .kekv = 2, .cells = {{"f4", "1"}}},
          {.type = 3, .nstr = 30, .kekv = 3}},
         {{3, 20, "f4", "1.00"}, {3, 30, "f4", "10.00"}, {3, 10, "f4", "11.00"}}},
        {"form45 without plan replacement rolls the limit up; KEKV 5000 is row 10's less the protected",
         form45Layout(),
         1,
         {{1, 10, 0},
          {1, 20, 2000},
          {1, 30, 2100},
          {1, 40, 2110},
          {1, 50, 2111, {{"sum_lim", "100"}, {"sum_fin", "500"}, {"sum_kas", "200"}}},
          {1, 60, 2112, {{"sum_lim", "20"}, {"sum_kas", "-1"}}},
          {1, 70, 2120, {{"sum_lim", "30"}}},
          {1, 80, 2200},
          {1, 90, 2210, {{"sum_lim", "40"}}},
          {1, 650, 5000, {{"sum_lim", "999"}}}},
         {{1, 50, "sum_ostkr", "300.00"},
          {1, 60, "sum_ostkr", "0.00"},
          {1, 20, "sum_lim", "190.00"},
          {1, 10, "sum_lim", "190.00"},
          {1, 10, "sum_ostkr", "300.00"},
          {1, 650, "sum_lim", "40.00"}},
         {.planRepl = 0}},
        {"form45 with plan replacement: row 10's limit is every class report's other limits",
         form45Layout(),
         1,
         {{1, 10, 0},
          {1, 40, 2110, {{"sum_lim", "50"}}},
          {1, 50, 2111, {{"sum_lim", "100"}}},
          {.type = 2, .nstr = 50, .kekv = 2111, .cells = {{"sum_lim", "7"}}, .oderg = true},
          {.type = 6, .nstr = 10, .kekv = 0, .cells = {{"sum_lim", "2"}}},
          {.type = 6, .nstr = 50, .kekv = 2111, .cells = {{"sum_lim", "1000"}}},
          {.type = 5, .nstr = 10, .kekv = 0, .cells = {{"sum_lim", "9"}}}},
         {{1, 10, "sum_lim", "157.00"},
          {1, 40, "sum_lim", "50.00"},
          {6, 10, "sum_lim", "2.00"},
          {5, 10, "sum_lim", "9.00"}},
         {.planRepl = 1}},
        {"form45 sum of all types adds the budget and the special-account reports",
         form45Layout(),
         3,
         {{.type = 1, .nstr = 50, .kekv = 2111, .cells = {{"sum_fin", "10"}}},
          {.type = 2, .nstr = 50, .kekv = 2111, .cells = {{"sum_fin", "5"}}, .oderg = true},
          {.type = 3, .nstr = 50, .kekv = 2111}},
         {{3, 50, "sum_fin", "15.00"}}},
        {"form42 total kind without currency",
         form42Layout(),
         1,
         {{.type = 1, .nstr = 10, .cells = {{"finans", "10"}}},
          {.type = 1, .nstr = 10, .cells = {{"finans", "20"}}, .tp = 2},
          {.type = 1, .nstr = 10, .cells = {{"finans", "40"}}, .tp = 4},
          {.type = 1, .nstr = 10, .cells = {}, .tp = 3}},
         {{.type = 1, .nstr = 10, .field = "finans", .value = "30.00", .tp = 3}},
         {.f4Mat = "2"},
         3,
         2},
    };
    // Row 10 of Form 4-2 ends at 100 + 12 - 30 = 82: its ostn, its finans from 5 + 7, and the rasx
    // that row 60 gathers from KEKV 2111. With no row 60 its typed 50 stays. In Form 4-4 row 10's
    // f7r is f2 - f3 + f4 - f5 = 100 - 10 + 65 - 30 = 125, and rows 20 and 80 get a cross there.
    // Form 4-5 without plan replacement puts 100 + 20 + 30 + 40 = 190 into row 10's limit, and
    // KEKV 5000 gets this less 2110 and 2120: 190 - 120 - 30 = 40.
    return cases;
}

// The limit cases show how far one total reaches. Form 2 opened on type 1 writes 10 + 20 + 100 =
// 130 into row 10 of types 1 and 2; the 5 typed in row 10 does not count, and types 6 and 4 and
// the other KPK keep their figures. Opened on type 6 it leaves type 1 at 5. Form 4-5 with plan
// replacement gets 50 + 100 + 7 = 157, where the 50 of 2110 counts beside the 100 of 2111.
TEST(TreasuryTotals, CasesOfEachForm) {
    for (const TotalCase& c : totalCases()) {
        SCOPED_TRACE(c.name);
        // A new database for each case, so that no row of one case gets into the totals of the
        // next.
        TreasuryDb db;
        db.add(c.formDecl, c.rows);
        auto form = db.form(c.formDecl, c.windowType, c.env, kKpk, c.tp);
        // Has to come before DoSum, since it decides which kinds a tp 3 total adds up.
        form->setValutaOption(c.valuta);
        form->DoSum();
        for (const Cell& e : c.expected) {
            // One case checks several cells, so a failure must name the cell as well as the case.
            SCOPED_TRACE(e.field + " of row " + std::to_string(e.nstr));
            // The cell is read from the table, not from the form, so this also proves that the
            // total was stored.
            EXPECT_EQ(db.cell(c.formDecl, e), e.value);
        }
    }
}

// The installed row book of each form: every amount reaches row 10 once, and KEKV 3000 holds only
// the codes the book puts inside it (the lending has its own 4000 line in Forms 2 and 4-5).
TEST(TreasuryTotals, InstalledBooksCountEachAmountOnce) {
    struct Case {
        const TreasuryLayout& form;
        // Column of the zachto table that holds this form's row number for a KEKV; entries with 0
        // there are left out of the report.
        const char* bookColumn;
        const char* cell;
        // The remaining rows of the book go in without amounts, so each figure in them comes from
        // the total.
        std::map<std::int64_t, const char*> typed;     // KEKV: amount
        std::map<std::int64_t, const char*> expected;  // KEKV (0: row 10): total
    };
    // Form 7-1 must give 1 + 100 + 20 = 121 in 2200 and 2000, 3 in 3000, and 124 in row 10. An
    // amount that reached row 10 by two ways would make it larger: if the 20 of KEKV 4111 counted
    // in both 3000 and 4000, Form 2 would end at 47 instead of 7 + 20 = 27.
    const Case cases[] = {
        {reports::treasury::form71Layout(),
         "rad7km1",
         "f1",
         {{2210, "1"}, {2240, "100"}, {2280, "20"}, {3150, "3"}},
         {{2200, "121.00"}, {2000, "121.00"}, {3000, "3.00"}, {0, "124.00"}}},
        {form45Layout(),
         "rad45k",
         "sum_kas",
         {{3110, "7"}, {4111, "20"}},
         {{3000, "7.00"}, {4000, "20.00"}, {0, "27.00"}}},
        {form2Layout(),
         "rad2k",
         "sum_kas",
         {{3110, "7"}, {4111, "20"}},
         {{3000, "7.00"}, {4000, "20.00"}, {0, "27.00"}}},
    };
    // Opened read-only because these are the installed data: the test takes the row book from here
    // and does its totals in a TreasuryDb of its own.
    db::Container installed(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.formName);
        // Serves twice: to notice a KEKV that was already taken, and to find the row where an
        // expected total stands.
        std::map<std::int64_t, std::int64_t> nstr;  // KEKV: its row
        std::vector<Row> rows;
        for (const db::Record& r :
             db::Table::stored(installed, "zachto").fetch({.where = std::string(c.bookColumn) + " <> 0"})) {
            const std::int64_t kekv = framework::report::wholeOf(r["kekv"]);
            const std::int64_t row = framework::report::wholeOf(r[c.bookColumn]);
            // Where the book lists a KEKV more than once, the first entry fetched is used. The
            // report then has one row for each KEKV, and a typed amount goes in once.
            if (nstr.contains(kekv)) continue;
            nstr[kekv] = row;
            rows.push_back({1, row, kekv});
            if (c.typed.contains(kekv)) rows.back().cells = {{c.cell, c.typed.at(kekv)}};
        }
        TreasuryDb db;
        // Form 7-1 gets the form7km_1 table as well; the other two forms do without it.
        if (&c.form == &reports::treasury::form71Layout()) db.addTable(reports::treasury::form7km_1());
        db.add(c.form, rows);
        db.form(c.form, 1, {.planRepl = 1})->DoSum();
        // Key 0 means row 10. For any other KEKV nstr.at throws if the book has no row for it, so
        // a line lost from the book fails the test.
        for (const auto& [kekv, total] : c.expected)
            EXPECT_EQ(db.cell(c.form, {1, kekv == 0 ? 10 : nstr.at(kekv), c.cell, ""}), total) << kekv;
    }
}

// One "+" gives the final figures: a second one changes no cell.
TEST(TreasuryTotals, SecondTotalChangesNothing) {
    for (const TreasuryLayout* each : {&form2Layout(), &form2vLayout()}) {
        const TreasuryLayout& formDecl = *each;
        SCOPED_TRACE(formDecl.formName);
        TreasuryDb db;
        // The crossed sum_kas is part of the check: a second total must neither count the -1 nor
        // wipe it out.
        std::map<std::string, std::string> c2112 = {{"sum_fin", "50"}, {"sum_kas", "-1"}};
        // Gives the currency remainder of 2112 something to work on as well: 3 + 2 = 5.
        if (&formDecl == &form2vLayout()) c2112.insert({{"sum_ostn_v", "3"}, {"sum_kur", "2"}});
        db.add(formDecl, form2Chain(1, {{"sum_ostn", "10"}, {"sum_fin", "100"}, {"sum_kas", "40"}}, c2112));
        auto form = db.form(formDecl, 1);
        form->DoSum();
        // A copy of the whole table after the first total; the second total overwrites the same
        // rows, so it has to be taken now.
        const std::vector<db::Record> first = db.table(formDecl).fetch();
        form->DoSum();
        const std::vector<db::Record> second = db.table(formDecl).fetch();
        // ASSERT, because the loop below indexes the second result by the size of the first.
        ASSERT_EQ(first.size(), second.size());
        // Compares each field, not just the amounts, so a changed key or row number would show up
        // too.
        for (std::size_t i = 0; i < first.size(); ++i)
            for (std::size_t f = 0; f < first[i].size(); ++f) EXPECT_EQ(first[i].at(f), second[i].at(f));
    }
}

// With tp 3 and f4Mat "2", the chosen option must stand in vuz.ini once the total has run. One
// empty row of tp 3 is enough, as the test looks at the setting and not at the sums.
TEST(TreasuryTotals, Form41TotalKindKeepsTheCurrencyOption) {
    TreasuryDb db;
    db.add(form41Layout(), {{.type = 1, .nstr = 10, .tp = 3}});
    auto form = db.form(form41Layout(), 1, {.f4Mat = "2"}, kKpk, 3);
    form->setValutaOption(2);
    form->DoSum();
    EXPECT_EQ(text::ReadFileIni(db.dir / "vuz.ini", "OTHER", "4_1_valuta"), "2");
}

// Form 4-2 has its own key in the same section. The check that 4_1_valuta is still absent proves
// that the two forms don't overwrite each other's choice.
TEST(TreasuryTotals, Form42TotalKindKeepsItsOwnCurrencyOption) {
    TreasuryDb db;
    db.add(form42Layout(), {{.type = 1, .nstr = 10, .tp = 3}});
    auto form = db.form(form42Layout(), 1, {.f4Mat = "2"}, kKpk, 3);
    form->setValutaOption(2);
    form->DoSum();
    EXPECT_EQ(text::ReadFileIni(db.dir / "vuz.ini", "OTHER", "4_2_valuta"), "2");
    EXPECT_FALSE(text::ReadFileIni(db.dir / "vuz.ini", "OTHER", "4_1_valuta"));
}

// A value still being typed in a cell would be left out of a total or a rounding if it were not
// stored first, so both operations must call the commit callback.
TEST(TreasuryTotals, CommitsTheEditedCellFirstInEveryForm) {
    for (const TreasuryLayout* each : {&form2Layout(), &form2vLayout(), &form41Layout()}) {
        const TreasuryLayout& formDecl = *each;
        TreasuryDb db;
        // No rows are stored: the callback has to be called even when the report is empty.
        auto form = db.form(formDecl, 1);
        int commits = 0;
        form->setCommitEdit([&] { ++commits; });
        form->DoSum();
        form->do_round(0);
        // One call from DoSum and one from do_round; a second commit inside either operation would
        // fail here too.
        EXPECT_EQ(commits, 2);
    }
}

// A write refused half way through a total or a zeroing leaves the whole report as it was: the
// remainders are not kept without their roll-up, the zeroed cells not without their crosses.
TEST(TreasuryTotals, RefusedWriteHalfWayChangesNothing) {
    struct Case {
        const char* name;
        const char* refusal;  // when the trigger refuses an update of form2
        // Takes the form as a parameter, because each case gets its form only after its database
        // has been set up.
        std::function<void(reports::treasury::TreasuryForm&)> run;
        // Cells of row 50 (KEKV 2111), the one row of the chain that starts with amounts.
        std::map<std::string, std::string> row50;
        // Cells that the operation changes, or would change, before or at the refused write; they
        // must still hold their earlier values.
        std::vector<Cell> unchanged;
    };
    // In the first case the total would give row 50 a remainder of 100 + 50 - 30 = 120, and the
    // trigger then refuses the roll-up into row 10; a remainder left at 0.00 shows that the
    // earlier write was undone. In the second the zeroing would clear the 5 in sum_zat, and the
    // refusal comes when -1 is written back to sum_kas.
    const Case cases[] = {
        {"total: the roll-up into row 10",
         "UPDATE OF sum_zat ON form2 WHEN NEW.nstr = 10",
         [](auto& f) { f.DoSum(); },
         {{"sum_zat", "5"}, {"sum_ostn", "100"}, {"sum_fin", "50"}, {"sum_kas", "30"}},
         {{1, 50, "sum_ostkr", "0.00"}, {1, 10, "sum_zat", "0.00"}}},
        {"zeroing: the cross set again",
         "UPDATE OF sum_kas ON form2 WHEN NEW.sum_kas < 0",
         [](auto& f) { f.set_null(); },
         {{"sum_zat", "5"}, {"sum_kas", "-1"}},
         {{1, 50, "sum_zat", "5.00"}, {1, 50, "sum_kas", "-1.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreasuryDb db;
        // The zeroing case needs a stored cross: an entry for form2 here, and under it the column
        // and the range of rows that are crossed.
        const std::int64_t info = db.vuzInfo->insert({{"c_tbl_name", "form2"}});
        // The range begins and ends at 50, so just the sum_kas cell of row 50 is crossed. The
        // entry is tied to the form by the pkey of the record inserted above, which is why that
        // one goes in first.
        db.corrForX->insert({{"p_vuz_info", std::string(db.vuzInfo->get(info)->operator[]("pkey").text())},
                             {"c_col_n", "sum_kas"},
                             {"n_str_beg", 50},
                             {"n_str_end", 50}});
        db.add(form2Layout(), form2Chain(1, c.row50, {}));
        // Stored triggers are off on the program's connections: this one is switched back on to fail a write.
        sqlite3_db_config(db.db.handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
        // RAISE(ABORT) undoes the refused statement but leaves an open transaction and its earlier
        // writes in place. Undoing those is therefore up to the form, and that is what the case
        // tests.
        db::testing::rawSql(db.db, std::string("CREATE TRIGGER refuse BEFORE ") + c.refusal +
                                       " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        auto form = db.form(form2Layout(), 1);
        // The refusal must reach the caller as an exception and not be swallowed; which type it
        // has is left open.
        EXPECT_ANY_THROW(c.run(*form));
        for (const Cell& e : c.unchanged) {
            SCOPED_TRACE(e.field + " of row " + std::to_string(e.nstr));
            EXPECT_EQ(db.cell(form2Layout(), e), e.value);
        }
    }
}

// The report with KPK -1 holds the sum of the others of the same type and oderg. Row 10 becomes 5
// + 7 = 12: its earlier 99 is replaced, not added, and the two amounts of 1000 stay out, one for
// its type and one for its oderg. In row 20 the crossed cell adds nothing, which leaves 3.
TEST(TreasuryAllKpk, SumsEveryKpkOfTheReport) {
    TreasuryDb db;
    db.add(form2Layout(), {{.type = 1, .nstr = 10, .cells = {{"sum_fin", "5"}}},
                           {.type = 1, .nstr = 20, .kekv = 2000, .cells = {{"sum_fin", "-1"}}},
                           {.type = 1, .nstr = 10, .cells = {{"sum_fin", "7"}}, .kpk = 1011020},
                           {.type = 1, .nstr = 20, .kekv = 2000, .cells = {{"sum_fin", "3"}}, .kpk = 1011020},
                           {.type = 2, .nstr = 10, .cells = {{"sum_fin", "1000"}}},
                           {.type = 1, .nstr = 10, .cells = {{"sum_fin", "1000"}}, .oderg = true},
                           {.type = 1, .nstr = 10, .cells = {{"sum_fin", "99"}}, .kpk = -1},
                           {.type = 1, .nstr = 20, .kekv = 2000, .cells = {}, .kpk = -1},
                           {.type = 1, .nstr = 30, .kekv = 2100, .cells = {{"sum_fin", "4"}}, .kpk = -1},
                           {.type = 1, .nstr = 40, .kekv = 2110, .cells = {{"sum_fak", "-1"}}, .kpk = -1}});
    // Opened on KPK -1, so the sums are written into the summary rows.
    auto form = db.form(form2Layout(), 1, {}, -1);
    form->do_sum_for_all_kpk();
    // Row 30 has no counterpart in a single KPK, so its old 4 goes back to 0. The cross in row 40
    // stays, and the last entry checks that the source row still holds its own 5.
    const std::vector<Cell> expected = {{1, 10, "sum_fin", "12.00", -1},
                                        {1, 20, "sum_fin", "3.00", -1},
                                        {1, 30, "sum_fin", "0.00", -1},
                                        {1, 40, "sum_fak", "-1.00", -1},
                                        {1, 10, "sum_fin", "5.00"}};
    for (const Cell& e : expected) EXPECT_EQ(db.cell(form2Layout(), e), e.value) << e.nstr;
}

TEST(TreasuryAllKpk, Form41TakesItsMaterialKindAndRecipientsFlag) {
    TreasuryDb db;
    // Of the three source rows just the first matches the opened report. The 7 differs in tp and
    // the 9 in oderg; taking either along would give 12 or 14 instead of 5.
    db.add(form41Layout(), {{.type = 4, .nstr = 10, .cells = {{"fakt", "5"}}},
                            {.type = 4, .nstr = 10, .cells = {{"fakt", "7"}}, .tp = 2},
                            {.type = 4, .nstr = 10, .cells = {{"fakt", "9"}}, .oderg = true},
                            {.type = 4, .nstr = 10, .cells = {}, .kpk = -1}});
    auto form = db.form(form41Layout(), 4, {}, -1);
    form->do_sum_for_all_kpk();
    EXPECT_EQ(db.cell(form41Layout(), {4, 10, "fakt", "", -1}), "5.00");
}

// Form 4-2 likewise, with its second end balance summed and a crossed cell of the all-KPK row kept.
TEST(TreasuryAllKpk, Form42TakesItsMaterialKindAndRecipientsFlag) {
    TreasuryDb db;
    // ostk becomes 5 + 6 = 11 from the two KPK; the 7 of tp 2 and the 9 with oderg stay out, and
    // the 100 of the summary row is overwritten. The fakt of 2 does not replace the cross in that
    // row.
    db.add(form42Layout(), {{.type = 1, .nstr = 120, .cells = {{"ostk", "5"}, {"fakt", "2"}}},
                            {.type = 1, .nstr = 120, .cells = {{"ostk", "6"}}, .kpk = 1011020},
                            {.type = 1, .nstr = 120, .cells = {{"ostk", "7"}}, .tp = 2},
                            {.type = 1, .nstr = 120, .cells = {{"ostk", "9"}}, .oderg = true},
                            {.type = 1, .nstr = 120, .cells = {{"ostk", "100"}, {"fakt", "-1"}}, .kpk = -1}});
    auto form = db.form(form42Layout(), 1, {}, -1);
    form->do_sum_for_all_kpk();
    EXPECT_EQ(db.cell(form42Layout(), {1, 120, "ostk", "", -1}), "11.00");
    EXPECT_EQ(db.cell(form42Layout(), {1, 120, "fakt", "", -1}), "-1.00");
}

// Form 4-4 takes its stored amount along and every recipients flag of its own; Form 4-5 the recipients
// flag up to type 3 only.
TEST(TreasuryAllKpk, Forms44And45TakeTheirRecipientsFlags) {
    struct Case {
        const TreasuryLayout& form;
        std::int64_t type;
        const char* field;
        // Expected amount of the summary row, given the same three source rows in every case.
        const char* sum;
    };
    // Sources are 5 without oderg and 9 with it. At type 5 Form 4-4 takes the first alone, while
    // Form 4-5 takes both, 5 + 9 = 14; at type 1 Form 4-5 is back to 5.
    for (const Case& c : {Case{form44Layout(), 5, "f7", "5.00"}, Case{form45Layout(), 5, "sum_fin", "14.00"},
                          Case{form45Layout(), 1, "sum_fin", "5.00"}}) {
        SCOPED_TRACE(c.form.formName + " " + std::to_string(c.type));
        TreasuryDb db;
        // The 100 already in the summary row would show up in the result if the sum were added to
        // it instead of replacing it.
        db.add(c.form, {{.type = c.type, .nstr = 50, .cells = {{c.field, "5"}}},
                        {.type = c.type, .nstr = 50, .cells = {{c.field, "9"}}, .oderg = true},
                        {.type = c.type, .nstr = 50, .cells = {{c.field, "100"}}, .kpk = -1}});
        auto form = db.form(c.form, c.type, {}, -1);
        form->do_sum_for_all_kpk();
        EXPECT_EQ(db.cell(c.form, {c.type, 50, c.field, "", -1}), c.sum);
    }
}

// mergeRow takes a subordinate report's row into the own one if both have the same row number. The
// return value says whether the rows matched, not whether an amount changed: merging into a
// crossed cell returns true and leaves the -1.
TEST(TreasuryMerge, SubordinateRowCases) {
    struct MergeCase {
        const char* name;
        std::int64_t targetNstr, sourceNstr;
        const char* target;
        const char* source;
        // 0 adds the subordinate amount and 1 subtracts it.
        int op;
        bool merged;
        const char* result;
    };
    const MergeCase cases[] = {
        {"adds", 20, 20, "10", "5", 0, true, "15.00"},
        {"subtracts", 20, 20, "10", "5", 1, true, "5.00"},
        {"another row number", 20, 30, "10", "5", 0, false, "10.00"},
        {"crossed own cell stays", 20, 20, "-1", "5", 0, true, "-1.00"},
        {"crossed subordinate cell keeps the own value", 20, 20, "10", "-1", 0, true, "10.00"},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreasuryDb db;
        // The own row is of type 1 and the subordinate one of type 2, so the type does not stop a
        // merge. Both hold 1 in sum_ostkr; if that cell were merged, the result would be 2 or 0.
        db.add(form2Layout(), {{1, c.targetNstr, 2000, {{"sum_fak", c.target}, {"sum_ostkr", "1"}}},
                               {2, c.sourceNstr, 2000, {{"sum_fak", c.source}, {"sum_ostkr", "1"}}}});
        auto form = db.form(form2Layout(), 1);
        // rows[0] is the own row and rows[1] the subordinate one, in the order they were added.
        std::vector<db::Record> rows = db.form2->fetch();
        EXPECT_EQ(form->mergeRow(rows[0], rows[1], c.op), c.merged);
        // Read from the record in memory, as mergeRow works on that and the test stores nothing
        // afterwards.
        EXPECT_EQ(framework::report::amountOf(rows[0]["sum_fak"]).toString(2), c.result);
        // Form 2 leaves the closing balance out of the merge.
        EXPECT_EQ(framework::report::amountOf(rows[0]["sum_ostkr"]).toString(2), "1.00");
    }
}

// Form 4-2 merges its second end balance too, and only rows of the same material kind.
TEST(TreasuryMerge, Form42MergesRowsOfOneMaterialKind) {
    // Kind 1 is the one the own row has, kind 2 a foreign one; apart from that the two runs are
    // the same.
    for (std::int64_t sourceKind : {1, 2}) {
        SCOPED_TRACE(sourceKind);
        TreasuryDb db;
        db.add(form42Layout(),
               {{.type = 1, .nstr = 120, .kekv = 2111, .cells = {{"ostk", "10"}, {"ostkr", "3"}}},
                {.type = 2,
                 .nstr = 120,
                 .kekv = 2111,
                 .cells = {{"ostk", "5"}, {"ostkr", "4"}},
                 .tp = sourceKind}});
        auto form = db.form(form42Layout(), 1);
        std::vector<db::Record> rows = db.form42->fetch();
        // A match gives ostk 10 + 5 = 15 and ostkr 3 + 4 = 7. With another kind mergeRow returns
        // false and the own row must keep 10 and 3, although row number and KEKV agree.
        const bool sameKind = sourceKind == 1;
        EXPECT_EQ(form->mergeRow(rows[0], rows[1], 0), sameKind);
        EXPECT_EQ(framework::report::amountOf(rows[0]["ostk"]).toString(2), sameKind ? "15.00" : "10.00");
        EXPECT_EQ(framework::report::amountOf(rows[0]["ostkr"]).toString(2), sameKind ? "7.00" : "3.00");
    }
}

// The counterpart to Form 2, where sum_ostkr stays out of the merge: the currency form adds it, 1
// + 2 = 3.
TEST(TreasuryMerge, CurrencyFormMergesItsClosingBalance) {
    TreasuryDb db;
    db.add(form2vLayout(), {{1, 20, 2000, {{"sum_ostkr", "1"}}}, {2, 20, 2000, {{"sum_ostkr", "2"}}}});
    auto form = db.form(form2vLayout(), 1);
    std::vector<db::Record> rows = db.form2v->fetch();
    // ASSERT, since the amount below says nothing if the rows were not merged.
    ASSERT_TRUE(form->mergeRow(rows[0], rows[1], 0));
    EXPECT_EQ(framework::report::amountOf(rows[0]["sum_ostkr"]).toString(2), "3.00");
}

}  // namespace
}  // namespace pelt::test
