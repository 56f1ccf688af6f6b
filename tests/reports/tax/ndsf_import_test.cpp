/*
 * Tests the monthly income tax import from setting texts to stored declaration rows. The first
 * tests call the calculation alone: employeeRun splits one employee's income and tax by kind, and
 * the settings reader turns box texts into values. The fixture tests write payroll tables into a
 * folder, create a declaration, run the import and read back row sums, header fields and ini
 * entries. The row book must be filled before a declaration is created, because the declaration's
 * rows are copied from it, and the payroll tables must be written before the run that reads them.
 */
#include <sys/file.h>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/imports/payroll_files.h"
#include "platform/dbf/writer.h"
#include "platform/text/case_fold.h"
#include "platform/text/ini_file.h"
#include "reports/tax/ndsf_import.h"
#include "reports/tax/ndsf_import_passes.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "support/payroll_folder.h"

namespace pelt::reports::tax {
namespace {

using framework::imports::PayrollRecord;
using framework::imports::PayrollRow;

// The text has to be a valid decimal, because the parse result is dereferenced without a check.
db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }
dbf::Value num(const char* text) { return amt(text); }
dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}
dbf::Value str(const char* s) { return std::string(s); }

// The per-kind taxes of one employee run.
struct KindCase {
    const char* what;
    IncomeTaxPass pass;
    const char* sfonda;  // the tax row's allowance amount
    // Expected in the order employeeRun returns them: the covered kinds ascending, then the main
    // kind with what is left of the tax.
    std::vector<KindTax> kinds;
};

// The final flag is true for 6102 and 6103, whose kinds the allowance covers, and false for 6001,
// the code of the main kind. Code 700 is listed in taxCodes, so its line brings tax withheld and
// not income.
IncomeTaxLookups kindLookups() {
    IncomeTaxLookups l;
    l.codes = {{6001, {true, 101, true, false}},
               {6102, {true, 102, true, true}},
               {6103, {true, 103, true, true}},
               {700, {true, 0, false, false}}};
    for (std::size_t kind : {101, 102, 103}) l.percents[kind] = amt("15");
    l.taxCodes = {700};
    return l;
}

TEST(IncomeTaxRun, TheAllowanceCoversTheKindsInAscendingOrder) {
    // Main kind 101 (2000), kinds 102 (600) and 103 (700) covered by the allowance, 15 % each; tax
    // withheld 500.
    const KindCase cases[] = {
        // F = 1000: kind 102 takes 600 of it, kind 103 pays (700 - 400) x 15 % = 45, main 500 - 45.
        {"allowance 1000, accrued",
         IncomeTaxPass::Accrued,
         "1000",
         {{102, amt("600"), amt("0")}, {103, amt("700"), amt("45")}, {101, amt("2000"), amt("455")}}},
        // The paid pass takes F from the covered taxable sums K = 1300 when no code 681 was paid.
        {"allowance 1000, paid",
         IncomeTaxPass::Paid,
         "1000",
         {{102, amt("0"), amt("0")}, {103, amt("0"), amt("0")}, {101, amt("0"), amt("500")}}},
        // No allowance amount: the accrued pass also takes K.
        {"no allowance, accrued",
         IncomeTaxPass::Accrued,
         "0",
         {{102, amt("600"), amt("0")}, {103, amt("700"), amt("0")}, {101, amt("2000"), amt("500")}}},
    };
    const IncomeTaxLookups lookups = kindLookups();
    for (const KindCase& c : cases) {
        // Both amounts of a line are equal, so a difference between the accrued and the paid
        // result comes from the pass and not from the input. In the third case F becomes 600 + 700
        // = 1300, which covers both kinds in full, and the main kind keeps 500 - 0 = 500.
        const std::vector<AccrualLine> lines = {{6001, amt("2000"), amt("2000"), {}},
                                                {6102, amt("600"), amt("600"), {}},
                                                {6103, amt("700"), amt("700"), {}},
                                                {700, amt("500"), amt("500"), amt(c.sfonda)}};
        const EmployeeTaxes run = employeeRun(c.pass, lookups, {}, lines);
        EXPECT_EQ(run.main, 101) << c.what;
        ASSERT_EQ(run.kinds.size(), c.kinds.size()) << c.what;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(run.kinds[i].kind, c.kinds[i].kind) << c.what;
            EXPECT_EQ(run.kinds[i].income, c.kinds[i].income) << c.what << " kind " << c.kinds[i].kind;
            EXPECT_EQ(run.kinds[i].tax, c.kinds[i].tax) << c.what << " kind " << c.kinds[i].kind;
        }
    }
}

TEST(IncomeTaxRun, TheMainKindFollowsTheBaseCodeOrTheKindOfEmployment) {
    struct MainCase {
        std::int64_t vidr;
        std::optional<std::int64_t> base;
        std::int64_t main;
    };
    IncomeTaxLookups lookups;
    lookups.codes = {{6050, {true, 0, true, false}},    // kind "01": below 101
                     {6190, {true, 190, true, false}},  // a kind above 180
                     {105, {true, 105, true, false}},
                     {1, {true, 0, true, false}}};
    // Without a base code vidr decides: 0 gives 101 and 2 gives 102. A base code found in the
    // lookups wins over vidr: with vidr 2, code 105 gives 105, and code 1, whose kind 0 lies below
    // 101, gives 101 and not 102.
    const MainCase cases[] = {
        {0, std::nullopt, 101},
        {2, std::nullopt, 102},
        {2, 105, 105},  // a base code of kind 105 whatever vidr is
        {2, 1, 101},    // a base code whose kind is below 101
        {0, 777, 101},  // a base code missing from the code file
    };
    for (const MainCase& c : cases) {
        // Both incomes count under the main kind: a kind below 101 and one above 180.
        const EmployeeTaxes run =
            employeeRun(IncomeTaxPass::Accrued, lookups, {c.vidr, c.base},
                        {{6050, amt("100"), amt("100"), {}}, {6190, amt("30"), amt("30"), {}}});
        EXPECT_EQ(run.main, c.main) << c.vidr;
        ASSERT_EQ(run.kinds.size(), 1u) << c.vidr;
        EXPECT_EQ(run.kinds[0].kind, c.main);
        EXPECT_EQ(run.kinds[0].income, amt("130"));
    }
}

TEST(IncomeTaxImportSettings, BoxesAreReadAndABadOneIsNamed) {
    std::vector<std::string> values(incomeTaxImportDecl().boxes.size());
    values[0] = "01/03/2011";
    values[1] = "12.5";
    // Items are read as numbers, so 0700 becomes 700, and the blank item at the end adds nothing.
    // A box holding just a blank item gives an empty list.
    values[12] = "0700,  12,    ,";
    values[13] = "    ,";
    values[14] = "  1  3";
    auto read = readIncomeTaxImportSettings(values);
    ASSERT_TRUE(std::holds_alternative<IncomeTaxImportSettings>(read));
    const auto& s = std::get<IncomeTaxImportSettings>(read);
    EXPECT_EQ(s.months[0], (text::Date{2011, 3, 1}));
    EXPECT_TRUE(s.months[1].isEmpty());
    EXPECT_EQ(s.percents[0], amt("12.5"));
    EXPECT_EQ(s.taxCodes, (std::vector<std::int64_t>{700, 12}));
    EXPECT_TRUE(s.sickCodes.empty());
    EXPECT_EQ(s.sources, (std::vector<std::int64_t>{1, 3}));

    values[12] = "07a0,";
    auto bad = readIncomeTaxImportSettings(values);
    ASSERT_TRUE(std::holds_alternative<std::string>(bad));
    EXPECT_NE(std::get<std::string>(bad).find("под нал."), std::string::npos);
    // The bad list is cleared first, which leaves the date as the one value to refuse: 31 February
    // has the right form but is no calendar day.
    values[12].clear();
    values[0] = "31/02/2011";
    bad = readIncomeTaxImportSettings(values);
    ASSERT_TRUE(std::holds_alternative<std::string>(bad));
    EXPECT_NE(std::get<std::string>(bad).find("Місяць"), std::string::npos);
}

// When the next month is shorter its last day is taken, so 31 January 2011 gives 28 February and
// no day in March. December moves the year on.
TEST(IncomeTaxImportSettings, OneMonthOnIsTheSameDayOrTheMonthsLast) {
    EXPECT_EQ(monthAfter({2011, 3, 1}), (text::Date{2011, 4, 1}));
    EXPECT_EQ(monthAfter({2011, 1, 31}), (text::Date{2011, 2, 28}));
    EXPECT_EQ(monthAfter({2011, 12, 15}), (text::Date{2012, 1, 15}));
}

PayrollRow pay(int kdo, int tbn, int code, dbf::Value date, const char* smp, const char* sfonda = "0") {
    return {{"kdo", num(std::to_string(kdo).c_str())},
            {"tbn", num(std::to_string(tbn).c_str())},
            {"kdnu", num(std::to_string(code).c_str())},
            {"datvz", date},
            {"smp", num(smp)},
            {"sfonda", num(sfonda)}};
}
PayrollRow code(int kdnu, const char* kind, const char* bs = "", const char* ss = "") {
    return {{"kdnu", num(std::to_string(kdnu).c_str())},
            {"oznaka", str(kind)},
            {"upod", num("1")},
            {"bs", str(bs)},
            {"ss", str(ss)}};
}

// Holds the report tables and settings for one import. Member order matters: tables is built from
// heads, rows and book, so it has to follow them. run hands over values as it stands, so a test
// changes a setting by changing its element before the call; asked counts how often the import put
// the sick leave question.
struct IncomeTaxImport : test::PayrollFolderFixture {
    db::Table heads = table(ndsfMainTable());
    db::Table rows = table(ndsfAddTable());
    db::Table book = table(*schema::reportSchema().find("ndsf_spr"));
    db::Table nal = table(schema::nal());
    IncomeTaxTables tables{heads, rows, book};
    std::vector<std::string> values = std::vector<std::string>(incomeTaxImportDecl().boxes.size());
    int asked = 0;
    bool answer = true;

    IncomeTaxImport() {
        // The book has to be filled before declaration is called, since createIncomeTax copies its
        // rows. The codes are distinct, which lets sums use them as keys.
        for (const char* c : {"01", "02", "03", "04", "05", "06", "07", "08", "14", "15"})
            book.insert(
                db::FieldValues{{"nstr", c}, {"gr", db::Decimal(1)}, {"cname", std::string("Рядок ") + c}});
        values[0] = "01/03/2011";
        values[1] = "50";
        values[12] = "0700,0681,    ,";
        values[13] = "0800,    ,";
        write("stabn", {{{{"kdo", num("1")}, {"tbn", num("10")}, {"vidr", num("0")}}}});
        write("oznaka", {{{{"oznaka", str("101")}, {"proc_pod", num("15")}}}});
        write("snu", {{code(6001, "101")}, {code(700, "")}, {code(681, "")}, {code(800, "", "651", "01")}});
        // The import stops on a table it cannot find, so the remaining ones are created empty and
        // a test writes just those it is about.
        emptyTables({"nak", "uchet", "bacnak", "sotd", "svp", "backup", "ostatok", "pos", "orgi", "balans"});
    }
    std::int64_t declaration(int group, text::Date from = {2011, 3, 1}, text::Date to = {2011, 3, 31}) {
        return createIncomeTax(tables, from, to, group, {});
    }
    IncomeTaxImportOutcome run(std::int64_t recno, std::int64_t headGroup = 0) {
        return importIncomeTax(tables, nal, recno, values,
                               {.vuzIni = ini, .headGroup = headGroup, .sickLeavePaid = [this] {
                                    ++asked;
                                    return answer;
                                }});
    }
    std::map<std::string, db::Decimal> sums(std::int64_t recno) {
        std::map<std::string, db::Decimal> out;
        for (const db::Record& r : incomeTaxRows(rows, (*heads.get(recno))["pkey"].text()))
            out[rowCode(r)] = r["summe"].decimal();
        return out;
    }
    std::string head(std::int64_t recno, const char* field) {
        return std::string((*heads.get(recno))[field].text());
    }
    void writeMonth() {
        // Income within March is 2000 and 1000 here plus 100 in bacnak. The 999 is dated 1 April
        // and the 5000 carries the flag true; neither enters the expected row 01.
        write("nak", {{pay(1, 10, 6001, day(2011, 3, 1), "2000")},
                      {pay(1, 10, 700, day(2011, 3, 1), "300")},
                      {pay(1, 10, 6001, day(2011, 3, 15), "1000")},
                      {pay(1, 10, 6001, day(2011, 4, 1), "999")},
                      {pay(1, 10, 6001, day(2011, 3, 1), "5000"), true},
                      {pay(1, 10, 681, day(2011, 3, 1), "40")}});
        write("bacnak",
              {{pay(1, 20, 6001, day(2011, 3, 1), "100")}, {pay(1, 20, 700, day(2011, 3, 1), "10")}});
        // One register record counts: year 2011, period 1, stat 5. The others miss on one point:
        // 111 on stat, 77 on period, 66 on year. The one that counts adds 1000 to row 01, 150 to
        // row 03 and 180 to row 04.
        write("uchet",
              {{{{"rik", num("2011")}, {"period", num("1")}, {"stat", num("0")}, {"s_dox", num("111")}}},
               {{{"rik", num("2011")},
                 {"period", num("1")},
                 {"stat", num("5")},
                 {"s_dox", num("1000")},
                 {"v_tax", num("150")},
                 {"s_tax", num("180")}}},
               {{{"rik", num("2011")}, {"period", num("2")}, {"stat", num("5")}, {"s_dox", num("77")}}},
               {{{"rik", num("2010")}, {"period", num("1")}, {"stat", num("5")}, {"s_dox", num("66")}}}});
        // In order: 200 on 651 01 with a March datareg goes to row 05, 50 on 651 with an April
        // datareg goes to row 06, 999 on 652 goes nowhere, and 3000 with accounts 661 and 311
        // makes row 02. The last, 77 with accounts 661 and 651 and no datareg, enters neither row
        // 02 nor row 05.
        write("balans", {{{{"datareg", day(2011, 3, 1)},
                           {"data", day(2011, 3, 10)},
                           {"bskre", str("651")},
                           {"sskre", str("01")},
                           {"summe", num("200")}}},
                         {{{"datareg", day(2011, 4, 1)},
                           {"data", day(2011, 4, 10)},
                           {"bskre", str("651")},
                           {"summe", num("50")}}},
                         {{{"datareg", day(2011, 3, 1)}, {"bskre", str("652")}, {"summe", num("999")}}},
                         {{{"data", day(2011, 3, 1)},
                           {"bsdeb", str("661")},
                           {"bskre", str("311")},
                           {"summe", num("3000")}}},
                         {{{"data", day(2011, 3, 1)},
                           {"bsdeb", str("661")},
                           {"bskre", str("651")},
                           {"summe", num("77")}}}});
        // Both balances are dated 1 April, one month after the import month. Row 14 takes the 60
        // of sick leave code 800 after a yes, and the 900 on account 661 after a no.
        write("ostatok", {{{{"datareg", day(2011, 4, 1)},
                            {"kdo", num("1")},
                            {"kdnu", num("800")},
                            {"summekre", num("60")}}},
                          {{{"datareg", day(2011, 4, 1)},
                            {"kdo", num("1")},
                            {"bs", str("661")},
                            {"auto", str("z")},
                            {"summekre", num("900")}}}});
        // Two offices are stored for group 0. The header is expected to show the later one, with
        // the blanks around its name trimmed.
        nal.insert(
            db::FieldValues{{"gr", db::Decimal(0)}, {"cname", "ДПІ стара"}, {"edrpou", db::Decimal(111)}});
        nal.insert(db::FieldValues{
            {"gr", db::Decimal(0)}, {"cname", " ДПІ у Дніпрі "}, {"edrpou", db::Decimal(2650)}});
    }
};

// Row 01 is 2000 + 1000 + 100 + 1000 = 4100, row 03 is 150 + 20 + 5 + 150 = 325, and row 04 is 300
// + 40 + 10 + 180 = 530. Row 07 is row 03 plus 05 less 06: 325 + 200 - 50 = 475 after a yes, and
// 325 after a no, which leaves 05 and 06 at zero.
TEST_F(IncomeTaxImport, AMonthGivesTheRowsAndASecondRunTheSame) {
    writeMonth();
    struct AnswerCase {
        bool yes;
        std::map<std::string, db::Decimal> rows;
    };
    // Accrued: current 2000 + 1000 of kind 101 and tax 300 + 40; dismissed 100 and 10. Paid: the rows of
    // 1 March at 50 %: 150 + 20 + 5. Register outside the selection: 1000, 150, 180.
    const AnswerCase cases[] = {
        {true,
         {{"01", amt("4100")},
          {"02", amt("3000")},
          {"03", amt("325")},
          {"04", amt("530")},
          {"05", amt("200")},
          {"06", amt("50")},
          {"07", amt("475")},
          {"08", amt("40")},
          {"14", amt("60")},
          {"15", amt("0")}}},
        {false,
         {{"01", amt("4100")},
          {"02", amt("3000")},
          {"03", amt("325")},
          {"04", amt("530")},
          {"05", amt("0")},
          {"06", amt("0")},
          {"07", amt("325")},
          {"08", amt("40")},
          {"14", amt("900")},
          {"15", amt("0")}}},
    };
    // These have to exist before the imports, which write the number of other declarations of the
    // period into h26. The first case finds this one; the second also finds the first case's
    // declaration, hence 2.
    declaration(0);  // another declaration of the same period
    declaration(0, {2011, 4, 1}, {2011, 4, 30});
    for (const AnswerCase& c : cases) {
        answer = c.yes;
        const auto recno = declaration(0);
        // The second run must replace the sums and not add to them; otherwise row 01 would grow
        // from 4100 to 8200.
        for (int time = 1; time <= 2; ++time) {
            const auto outcome = run(recno);
            ASSERT_TRUE(outcome.done()) << outcome.text;
            EXPECT_EQ(sums(recno), c.rows) << "answer " << c.yes << ", run " << time;
            EXPECT_EQ(head(recno, "h24"), "ДПІ у Дніпрі");
            EXPECT_EQ(head(recno, "h25"), "2650");
        }
        EXPECT_EQ(head(recno, "h26"), c.yes ? "1" : "2");  // the other declarations of March
    }
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(text::ReadFileIni(ini, "other", "pmes1"), "50");
    EXPECT_EQ(text::ReadFileIni(ini, "other", "podnal"), "0700,0681,    ,");
}

TEST_F(IncomeTaxImport, PercentIsKeptAsTypedAndNoMonthTakesOnlyTheFirstQuartersRegister) {
    writeMonth();
    // This is the blank form of the date box. Without a month, payroll lines, postings and
    // balances give nothing, so rows 02 and 14 are zero and the register alone fills 01, 03 and
    // 04. Its 150 arrives unchanged: the 12.5 percent is not applied to it.
    values[0] = "  /  /    ";
    values[1] = "12.5";
    const auto recno = declaration(0);
    ASSERT_TRUE(run(recno).done());
    const auto s = sums(recno);
    EXPECT_EQ(s.at("01"), amt("1000"));
    EXPECT_EQ(s.at("03"), amt("150"));
    EXPECT_EQ(s.at("04"), amt("180"));
    EXPECT_EQ(s.at("02"), amt("0"));
    EXPECT_EQ(s.at("14"), amt("0"));
    EXPECT_EQ(text::ReadFileIni(ini, "other", "pmes1"), "12.5");
}

TEST_F(IncomeTaxImport, AGroupTakesItsDepartmentsItemByItem) {
    // Group 3 holds department 11; department 1 is of group 4. Code 12 is no tax code of "0112,".
    values[12] = "0112,0700,";
    write("sotd", {{{{"kdo", num("11")}, {"faki", num("3")}}}, {{{"kdo", num("1")}, {"faki", num("4")}}}});
    // Department 11 has income 800 and tax 120, of which 50 percent is 60. The 7 of code 12 stays
    // out, because a search for the text 12 inside 0112 must not count as a match. The 40 of code
    // 681 stays out of row 04, because this test's list lacks that code.
    write("nak", {{pay(1, 10, 6001, day(2011, 3, 1), "2000")},
                  {pay(1, 10, 700, day(2011, 3, 1), "300")},
                  {pay(11, 5, 6001, day(2011, 3, 1), "800")},
                  {pay(11, 5, 700, day(2011, 3, 1), "120")},
                  {pay(11, 5, 12, day(2011, 3, 1), "7")},
                  {pay(11, 5, 681, day(2011, 3, 1), "40")}});
    write("snu", {{code(6001, "101")}, {code(700, "")}, {code(12, "")}, {code(681, "")}});
    // The address is found in steps: the group's first orgi record gives kpos 7, and that number
    // picks the pos record. The pos table stores 8 first, so taking its first record would give
    // the wrong address.
    write("orgi", {{{{"faki", num("3")}, {"kpos", num("7")}}}, {{{"faki", num("3")}, {"kpos", num("8")}}}});
    write("pos", {{{{"kpos", num("8")}, {"adres", str("Другая")}}},
                  {{{"kpos", num("7")}, {"adres", str("  вул. Шевченка, 1 ")}}}});
    nal.insert(db::FieldValues{{"gr", db::Decimal(3)}, {"cname", "ДПІ групи"}, {"edrpou", db::Decimal(77)}});
    const auto recno = declaration(3);
    ASSERT_TRUE(run(recno).done());
    const auto s = sums(recno);
    EXPECT_EQ(s.at("01"), amt("800"));
    EXPECT_EQ(s.at("04"), amt("120"));
    EXPECT_EQ(s.at("03"), amt("60"));
    EXPECT_EQ(s.at("08"), amt("0"));  // the head unit's group is 0
    EXPECT_EQ(head(recno, "h15"), "вул. Шевченка, 1");
    EXPECT_EQ(head(recno, "h24"), "ДПІ групи");
    EXPECT_EQ(head(recno, "h26"), "");

    // As the head unit's group: row 08 takes the code-681 accruals of department 11 alone.
    ASSERT_TRUE(run(recno, 3).done());
    EXPECT_EQ(sums(recno).at("08"), amt("40"));
    // No other declaration exists for this period, so the count is 0. In the run before, where
    // group 3 was not the head unit's, the field stayed empty.
    EXPECT_EQ(head(recno, "h26"), "0");
}

TEST_F(IncomeTaxImport, ASickLeaveSubAccountWithALetterAgreesAcrossCodePages) {
    writeMonth();
    // Code 800's account 651 "0Б" kept in 1251; the postings, in 866, credit 651 "0Б" with 30 on 1 March.
    const auto& fields = framework::imports::payrollTable("snu").fields;
    // The table is written by hand to give it a code page different from that of the postings. The
    // letter Б is one byte in 1251 and another in 866, so comparing raw bytes would miss the 30
    // expected in row 05.
    dbf::Writer snu(framework::imports::payrollFile(vorlen, "snu"), fields,
                    dbf::WriteOptions(text::CodePage::Cp1251));
    for (const PayrollRow& row :
         {code(6001, "101"), code(700, ""), code(681, ""), code(800, "", "651", "0Б")}) {
        // append takes values by position, so they are first placed by field name, compared
        // without regard to case. Fields that the row does not name keep a default value.
        std::vector<dbf::Value> record(fields.size());
        for (const auto& [name, value] : row)
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (text::equalsIgnoreCase(fields[i].name, name)) record[i] = value;
        snu.append(record);
    }
    snu.finish();
    write(
        "balans",
        {{{{"datareg", day(2011, 3, 1)}, {"bskre", str("651")}, {"sskre", str("01")}, {"summe", num("200")}}},
         {{{"datareg", day(2011, 3, 1)}, {"bskre", str("651")}, {"sskre", str("0Б")}, {"summe", num("30")}}},
         {{{"datareg", day(2011, 4, 1)}, {"bskre", str("651")}, {"summe", num("50")}}}});
    const auto recno = declaration(0);
    ASSERT_TRUE(run(recno).done());
    const auto s = sums(recno);
    EXPECT_EQ(s.at("05"), amt("30"));  // "65101" does not agree with "6510Б"
    EXPECT_EQ(s.at("06"), amt("50"));  // "651" agrees as far as it reaches
}

TEST_F(IncomeTaxImport, AMissingLockedOrDamagedTableChangesNothingAndNamesIt) {
    writeMonth();
    const auto recno = declaration(0);
    // A nonzero amount is put into the first row, so that a run which cleared or rewrote the rows
    // before stopping would show in the comparison.
    rows.update(incomeTaxRows(rows, head(recno, "pkey"))[0].recno(), {{"summe", amt("12.34")}});
    const auto before = sums(recno);
    // A stop must come before anything is changed: the message names the cause, the sums stay, the
    // settings are not saved and the question is not asked. The cause is removed after a case, or
    // the next run could stop on it again.
    const auto expectStop = [&](const std::string& text) {
        const auto outcome = run(recno);
        EXPECT_FALSE(outcome.done());
        EXPECT_NE(outcome.text.find(text), std::string::npos) << outcome.text;
        EXPECT_EQ(sums(recno), before);
        EXPECT_FALSE(text::ReadFileIni(ini, "other", "mes1").has_value());
        EXPECT_EQ(asked, 0);
    };
    const auto svp = framework::imports::payrollFile(vorlen, "svp");
    std::filesystem::remove(svp);
    expectStop("Невозможно найти файл svp.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_SVP=путь)");
    write("svp", {});

    // flock belongs to the open file description, so the import, opening the file anew, meets the
    // lock even within the same process. Closing fd below releases it.
    const int fd = ::open(framework::imports::payrollFile(vorlen, "orgi").c_str(), O_RDWR);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    expectStop("Нет доступа к файлу orgi.dbf!");
    ::close(fd);

    test::writeBytes(framework::imports::payrollFile(vorlen, "uchet"), "not a table");
    expectStop("uchet");
    write("uchet", {});

    // This table is well formed but has KOD where the field oznaka is expected, so the stop comes
    // from the field check and not from reading the file.
    dbf::Writer lacking(
        framework::imports::payrollFile(vorlen, "oznaka"),
        {{"KOD", dbf::FieldType::Character, 3, 0}, {"PROC_POD", dbf::FieldType::Numeric, 6, 2}});
    lacking.finish();
    expectStop("поля oznaka");
    write("oznaka", {});

    // A value that cannot be read, in a table handed over record by record and in one read whole.
    for (const auto& [alias, stored, record] : {std::tuple{"nak", "2000.00", ": запис 1, поле SMP"},
                                                std::tuple{"balans", "3000.00", ": запис 4, поле SUMME"}}) {
        const auto file = framework::imports::payrollFile(vorlen, alias);
        const std::string good = test::readBytes(file);
        std::string bad = good;
        // Two characters replace two, so record lengths and offsets stay as they were: 2000.00 and
        // 3000.00 both become 2x00.00. The first match is the one changed, in record 1 of nak and
        // record 4 of balans, which the expected messages name.
        bad.replace(bad.find(stored), 2, "2x");
        test::writeBytes(file, bad);
        expectStop(file.filename().string() + record);
        test::writeBytes(file, good);
    }

    // This case comes last because the bad setting is not put back. The tables are readable again,
    // so the refusal comes from the box.
    values[13] = "08x0,";
    expectStop("больн.");
}

}  // namespace
}  // namespace pelt::reports::tax
