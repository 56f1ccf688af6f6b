/*
 * Tests the strrax import, which fills one quarterly record from the payroll folder and writes its
 * bank transfers as month rows into ppk15, tied to the record by pkey. The pure split of withheld
 * contributions is tested first, because the import applies it month by month. The other tests
 * share one folder for the second quarter of 2026 and look at what a run replaces, what it keeps
 * and what a stop leaves untouched. One test mixes imports with strraxSum, since both change the
 * same section four cells and rely on the amounts stored in plus_added.
 */
#include "reports/payroll/funds/strrax_import.h"
#include "fund_fixture.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/funds/strrax_report.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::imports::PayrollRow;
using test::amt;
using test::day;
using test::num;
using Cells = std::vector<std::pair<const char*, const char*>>;

PayrollRow moved(dbf::Value data, const char* ndoc, const char* debit, const char* ssdeb, const char* credit,
                 const char* sskre, const char* summe) {
    return {{"ndoc", num(ndoc)},
            {"data", data},
            {"datareg", data},
            {"bsdeb", std::string(debit)},
            {"ssdeb", std::string(ssdeb)},
            {"bskre", std::string(credit)},
            {"sskre", std::string(sskre)},
            {"summe", num(summe)}};
}

PayrollRow accrued(const char* ndoc, const char* cena, dbf::Value data, dbf::Value datareg, const char* kol,
                   const char* summe, const char* kdodeb = "1", const char* kdokre = "1") {
    // Unlike a transfer, an accrual row names no accounts; it is recognised by ndoc and cena and
    // placed by its departments.
    return {{"ndoc", num(ndoc)}, {"cena", num(cena)},   {"data", data},          {"datareg", datareg},
            {"kol", num(kol)},   {"summe", num(summe)}, {"kdodeb", num(kdodeb)}, {"kdokre", num(kdokre)}};
}

// tBs, tSs, nFaki, ndoc2, ndoc3, fu_kdnu, fk_kdnu, n1 to n8.
std::vector<std::string> settings() {
    // Read by position: index 10 is n4, which a later test spoils. n2 is empty, so iv_32 and iv_42
    // come out zero.
    return {"651", "01", "", "7", "8", "700", "701", "41", "", "43", "44", "", "", "47", ""};
}

TEST(StrraxSplit, TheWithheldContributionsAddUpToW) {
    struct Case {
        const char *W, *B;
        WithheldSplit expected;
    };
    // x1 is the part of base B charged at 1 percent, x05 the part at 0.5 percent. For 80 on 10000,
    // half a percent of the whole base gives 50; the missing 30 is another half percent of 6000,
    // so c1 is 60 and c05 is 20. When W exceeds 1 percent of B (120 over 100) it goes whole to c1,
    // and when it is below 0.5 percent (30 under 50) whole to c05. With a zero base W still ends
    // up in c1, so nothing withheld gets lost.
    const Case cases[] = {
        {"80", "10000", {amt("6000"), amt("4000"), amt("60"), amt("20")}},
        {"120", "10000", {amt("10000"), amt("0"), amt("120"), amt("0")}},
        {"30", "10000", {amt("0"), amt("10000"), amt("0"), amt("30")}},
        {"0", "10000", {amt("0"), amt("10000"), amt("0"), amt("0")}},
        {"40", "0", {amt("0"), amt("0"), amt("40"), amt("0")}},
    };
    for (const Case& c : cases) {
        const WithheldSplit s = splitWithheld(amt(c.W), amt(c.B));
        EXPECT_EQ(s.x1, c.expected.x1) << c.W;
        EXPECT_EQ(s.x05, c.expected.x05) << c.W;
        EXPECT_EQ(s.c1, c.expected.c1) << c.W;
        EXPECT_EQ(s.c05, c.expected.c05) << c.W;
    }
}

struct StrraxImport : test::FundFixture {
    db::Table strrax = table(strraxTable());
    db::Table ppk15 = table(ppk15Table());
    std::int64_t q2 = 0;
    std::string key;

    void SetUp() override {
        framework::record_set::RecordSet set(strrax);
        q2 = *set.create(2026, 2);
        key = std::string(set.record(q2)["pkey"].text());
        // The import has to clear a1, iv_36 and iv_46, but leave the 77, 11 and 5 in the cells for
        // which it takes no base.
        strrax.update(q2, {{"a1", amt("9")},
                           {"iv_36", amt("9")},
                           {"iv_46", amt("9")},
                           {"n2fot2", amt("77")},
                           {"n1fot5", amt("11")},
                           {"n3vn2", amt("5")}});
        ppk15.insert(db::FieldValues{{"pkey_strrax", key}, {"nd", "ручний"}, {"nd_summe", amt("5")}});
        ppk15.insert(db::FieldValues{{"pkey_strrax", "OTHER"}, {"nd", "інший звіт"}, {"nd_summe", amt("1")}});
        // a15 is 100 + 100 + 50 + 70 = 320 inside the quarter, while a9 reaches back to February:
        // 500 + 500 = 1000. April's r1fot2 is 150 + 5 = 155. Department 9 is not in sotd: its 45
        // reaches r2fot2, but its base of 3000 leaves n2fot2 at 77. The withheld 80 and 10 are
        // split over bases of 10000 for April and 2000 + 3000 for May; 10 is under half a percent
        // of 5000, so r2vn5 takes it whole.
        write(
            "balans",
            {{moved(day(2026, 4, 10), "12", "651", "01", "311", "01", "100")},
             {moved(day(2026, 4, 10), "12", "651", "01", "311", "01", "100")},  // the same again counts again
             {moved(day(2026, 4, 20), "15", "651", "01", "311", "01", "50")},
             {moved(day(2026, 5, 5), "20", "651", "01", "311", "01", "70")},
             {moved(day(2026, 6, 1), "30", "651", "02", "311", "01", "40")},  // another subaccount
             {moved(day(2026, 2, 3), "81", "311", "01", "651", "01", "500")},
             {moved(day(2026, 2, 3), "81", "311", "01", "651", "01", "500")},
             {moved(day(2026, 7, 1), "82", "311", "01", "651", "01", "900")},  // after the quarter
             {accrued("41", "0", day(2026, 4, 9), day(2026, 4, 1), "5", "250")},
             {accrued("41", "0", day(2026, 7, 9), day(2026, 7, 1), "6", "600")},
             {accrued("43", "0", day(2026, 5, 9), day(2026, 5, 1), "10", "1000")},
             {accrued("44", "0", day(2026, 6, 9), day(2026, 6, 1), "1", "3000")},
             {accrued("47", "0", day(2026, 5, 9), day(2026, 5, 1), "0", "60")},
             {accrued("99992", "0.015", day(2026, 4, 28), day(2026, 4, 1), "10000", "150")},
             {accrued("699992", "0.015", day(2026, 4, 28), day(2026, 4, 1), "0", "5")},
             {accrued("99992", "0.014", day(2026, 5, 28), day(2026, 5, 1), "2000", "28", "1", "2")},
             {accrued("99992", "0.015", day(2026, 5, 28), day(2026, 5, 1), "3000", "45", "9", "9")},
             {accrued("99992", "0.005", day(2026, 4, 28), day(2026, 4, 1), "4000", "20")},
             {accrued("99992", "0.015", day(2026, 3, 30), day(2026, 4, 1), "999", "9")},  // posted before
             {accrued("366", "0", day(2026, 4, 28), day(2026, 4, 1), "0", "80")},
             {accrued("367", "0", day(2026, 5, 28), day(2026, 5, 1), "0", "10")}});
        // The repeated operation 7 must not double its transfers; a15 stays at 320.
        write("oper", {{{{"op", num("7")}, {"bsdeb", std::string("651")}, {"bskre", std::string("311")}}},
                       {{{"op", num("7")}, {"bsdeb", std::string("651")}, {"bskre", std::string("311")}}},
                       {{{"op", num("8")}, {"bsdeb", std::string("311")}, {"bskre", std::string("651")}}}});
        write("ostatok", {{test::balance("651", "01", day(2026, 1, 1), "300", "100")}});
        write("sotd", {{{{"kdo", num("1")}, {"faki", num("3")}}}, {{{"kdo", num("2")}, {"faki", num("3")}}}});
        // Written even though they are empty, since a missing file such as backup stops the
        // import.
        emptyTables({"snu", "promzar", "stabn", "nak", "bacnak", "backup"});
    }
    void expect(const Cells& cells) {
        for (const auto& [field, value] : cells) EXPECT_EQ(test::cellOf(strrax, q2, field), value) << field;
    }
    std::vector<std::pair<std::string, std::string>> payments() {
        std::vector<std::pair<std::string, std::string>> rows;
        // No sort order is asked for, and callers compare the order too, so a row that outlives an
        // import is expected ahead of the newly written ones.
        for (const auto& r :
             ppk15.fetch({.where = "pkey_strrax = :k", .params = {{"k", key, "pkey_strrax"}}}))
            rows.emplace_back(r["nd"].text(), r["nd_summe"].toString());
        return rows;
    }
};

// a14_4 joins two codes: 1000 of 43 and 60 of 47, the latter with no days of its own.
const Cells kImported = {
    {"a1", "0.00"},       {"a13", "200.00"},      {"a9", "1000.00"},    {"a15", "320.00"},
    {"iv_36", "0.00"},    {"iv_46", "0.00"},      {"iv_31", "5.00"},    {"iv_41", "250.00"},
    {"iv_32", "0.00"},    {"iv_42", "0.00"},      {"iv_33", "10.00"},   {"iv_43", "1000.00"},
    {"iv_38", "1.00"},    {"iv_48", "3000.00"},   {"a14_3", "250.00"},  {"a14_4", "1060.00"},
    {"a14_5", "3000.00"}, {"n1fot2", "10000.00"}, {"r1fot2", "155.00"}, {"n2fot2", "77.00"},
    {"r2fot2", "45.00"},  {"n2fot4", "2000.00"},  {"r2fot4", "28.00"},  {"n1fot5", "11.00"},
    {"n1vn2", "6000.00"}, {"n1vn5", "4000.00"},   {"r1vn2", "60.00"},   {"r1vn5", "20.00"},
    {"n2vn2", "0.00"},    {"n2vn5", "5000.00"},   {"r2vn2", "0.00"},    {"r2vn5", "10.00"},
    {"n3vn2", "5.00"}};

TEST_F(StrraxImport, EveryStepFillsItsCellsAndThePaymentRowsAreReplaced) {
    const auto before = test::folderBytes(vorlen);
    // The second round starts from the results of the first, so added-up cells or doubled payment
    // rows would show. Document 12 occurs twice in April: its number is named once, but both
    // amounts count, 100 + 100 + 50 = 250.
    for (int run = 0; run < 2; ++run) {
        const FundImportResult result = importStrrax(strrax, ppk15, q2, settings(), amt("0"), ini);
        ASSERT_FALSE(result.stop) << result.stop->text;
        expect(kImported);
        EXPECT_EQ(payments(), (std::vector<std::pair<std::string, std::string>>{{"Квітень№12№15", "250.00"},
                                                                                {"Травень№20", "70.00"}}));
    }
    EXPECT_EQ(ppk15.count({.where = "pkey_strrax = 'OTHER'"}), 1);
    EXPECT_EQ(test::folderBytes(vorlen), before);
    EXPECT_EQ(text::ReadFileIni(ini, "strrax", "n7"), "47");
    EXPECT_EQ(text::ReadFileIni(ini, "strrax", "fu_kdnu"), "700");
}

TEST_F(StrraxImport, UtogOneFillsTheHalfPercentColumn) {
    // With 1 the posting at rate 0.005 fills n1fot5 and r1fot5; with 0 the same posting leaves
    // n1fot5 at its old 11.
    ASSERT_FALSE(importStrrax(strrax, ppk15, q2, settings(), amt("1"), ini).stop);
    expect({{"n1fot5", "4000.00"}, {"r1fot5", "20.00"}});
}

TEST_F(StrraxImport, AStoppedImportLeavesTheRecordAndItsPaymentRows) {
    const auto record = test::cellsOf(*strrax.get(q2));
    std::vector<std::string> values = settings();
    // Two different stops follow: a code that is no number while the files are complete, then a
    // missing file with good settings. Both must come before the first write, so the record, the
    // payment row and the ini file are compared after the second.
    values[10] = "1,x";  // n4
    const FundImportResult result = importStrrax(strrax, ppk15, q2, values, amt("0"), ini);
    ASSERT_TRUE(result.stop);
    EXPECT_NE(result.stop->text.find("\"n4\""), std::string::npos) << result.stop->text;
    std::filesystem::remove(framework::imports::payrollFile(vorlen, "backup"));
    EXPECT_TRUE(importStrrax(strrax, ppk15, q2, settings(), amt("0"), ini).stop);
    EXPECT_EQ(test::cellsOf(*strrax.get(q2)), record);
    EXPECT_EQ(payments(), (std::vector<std::pair<std::string, std::string>>{{"ручний", "5.00"}}));
    EXPECT_EQ(text::ReadFileIni(ini, "strrax", "n7"), std::nullopt);
}

// Q1 holds 100 in iv_41, 10 days in iv_31 and 7 in iv_36; the import gives Q2 250 and 5 days. Plus adds
// Q1 once (iv_36 then folds into iv_35); minus and every import take back exactly what plus added.
TEST_F(StrraxImport, WhatPlusAddedIsTakenBackByMinusAndBeforeAnImport) {
    struct Case {
        const char* steps;  // I import, + plus, - minus, c Q1 corrected to 40, d Q1 deleted
        const char *iv41, *iv31, *iv35;
        bool added;
    };
    // Minus has to use the stored amounts, not Q1 as it stands: in I+c- it takes 350 back to 250,
    // where subtracting the corrected 40 would give 310, and in I+d- there is no Q1 left to read.
    // A new plus does read Q1 again, so I+-c+ ends at 250 + 40 = 290. In I+II- the first import
    // after the plus already takes the 100 back, and the following import and minus must not take
    // it again.
    const Case cases[] = {
        {"I+I+", "350.00", "15.00", "7.00", true},  {"I+I-", "250.00", "5.00", "0.00", false},
        {"I+c-", "250.00", "5.00", "0.00", false},  {"I+d-", "250.00", "5.00", "0.00", false},
        {"I+-+", "350.00", "15.00", "7.00", true},  {"I+-c+", "290.00", "15.00", "7.00", true},
        {"I+II-", "250.00", "5.00", "0.00", false},
    };
    framework::record_set::RecordSet set(strrax);
    for (const Case& c : cases) {
        // Q1 is made anew for a case because the one before may have corrected or deleted it. The
        // tested record stays, so its mark, stored amounts and folded iv_35 are reset by hand
        // below.
        for (const auto& line : set.list())
            if (line.key != key) set.remove(line.key);
        const std::int64_t q1 = *set.create(2026, 1);
        strrax.update(q1, {{"iv_41", amt("100")}, {"iv_31", amt("10")}, {"iv_36", amt("7")}});
        strrax.update(q2, {{"is_plus", false}, {"plus_added", std::string()}, {"iv_35", amt("0")}});
        for (const char step : std::string_view(c.steps)) {
            switch (step) {
                case 'I':
                    ASSERT_FALSE(importStrrax(strrax, ppk15, q2, settings(), amt("0"), ini).stop);
                    break;
                case '+':
                case '-':
                    strraxSum(set, q2, ppk15, step == '+' ? SectionFour::Add : SectionFour::TakeBack);
                    break;
                case 'c':
                    strrax.update(q1, {{"iv_41", amt("40")}});
                    break;
                default:
                    set.remove(std::string(set.record(q1)["pkey"].text()));
            }
        }
        expect({{"iv_41", c.iv41}, {"iv_31", c.iv31}, {"iv_35", c.iv35}});
        EXPECT_EQ((*strrax.get(q2))["is_plus"].logical(), c.added) << c.steps;
    }
}

TEST_F(StrraxImport, APaymentRowTypedByHandOutlivesTheImport) {
    // typed is what keeps this row; the month rows written by the first run lack that protection
    // and are replaced by the second.
    ppk15.insert(db::FieldValues{
        {"pkey_strrax", key}, {"nd", "Червень№901"}, {"nd_summe", amt("12")}, {"typed", true}});
    for (int run = 0; run < 2; ++run)
        ASSERT_FALSE(importStrrax(strrax, ppk15, q2, settings(), amt("0"), ini).stop);
    // The untyped "ручний" row of the fixture is replaced, the typed one stays.
    EXPECT_EQ(payments(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Червень№901", "12.00"}, {"Квітень№12№15", "250.00"}, {"Травень№20", "70.00"}}));
}

TEST_F(StrraxImport, DocumentNumbersThatDoNotFitTheRowAreNamed) {
    // Fifty transfers of April: "Квітень" and 41 numbers "№10001".. fill the 254 characters.
    std::vector<framework::imports::PayrollRecord> rows;
    // Gathers the numbers the message has to name: the month takes 7 characters and 41 numbers of
    // 6 take 246, so 10042 is the first that does not fit whole.
    std::string lost;
    for (int n = 10001; n <= 10050; ++n) {
        rows.push_back({moved(day(2026, 4, 10), std::to_string(n).c_str(), "651", "01", "311", "01", "1")});
        if (n >= 10042) lost += "№" + std::to_string(n);
    }
    rows.push_back({moved(day(2026, 5, 5), "20", "651", "01", "311", "01", "70")});
    write("balans", rows);
    const FundImportResult result = importStrrax(strrax, ppk15, q2, settings(), amt("0"), ini);
    ASSERT_FALSE(result.stop);
    const auto reply = replyOf(result);
    EXPECT_TRUE(reply.done);
    EXPECT_EQ(reply.message,
              "Рядок «Квітень» платіжних документів довший за 254 знаки; до нього не ввійшли: " + lost);
    EXPECT_EQ(test::cellOf(strrax, q2, "a15"), "120.00");  // every transfer counts
    EXPECT_EQ(payments().size(), 2u);
    // size() counts bytes, and the Cyrillic letters and № take more than one, so the length is put
    // together from its pieces. The final № is character 254, after 7 + 246; the digits of 10042
    // are cut off.
    EXPECT_EQ(payments()[0].first.size(),
              std::string("Квітень").size() + 41 * std::string("№10001").size() + std::string("№").size());
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
