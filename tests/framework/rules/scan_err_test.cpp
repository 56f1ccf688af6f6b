/*
 * Runs DoScanErr over rules and report rows and checks its result and the text it appends for
 * rules that fail. A rule compares two sides, each a signed sum of references to table, field and
 * row; a reference to a missing row counts as 0. The tests store rows and rules through RulesDb,
 * then scan and compare the list. Since a failure prints both computed amounts, rows are given
 * distinct sums so that the printed number tells which row was read. Table families differ in the
 * tests a row must pass, and most cases here pin those differences.
 */
#include "framework/rules/scan_err.h"

#include <gtest/gtest.h>

#include "framework/rules/rules_fixture.h"

namespace pelt::framework::rules {
namespace {

// The text must be a valid decimal, as the parse result is dereferenced unchecked.
db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

// A side over a row that does not exist: 0.
constexpr const char* kZero = "[form2;sum_kas;999]";

class ScanErrTest : public ::testing::Test {
protected:
    // Runs the quarter's (or the year's) rules for 31/03/2024, kpk 100, type 1.
    bool scan(int isPer = kQuarterPeriod, BudgetSettings settings = {}) {
        // DoScanErr appends to the list, so it is emptied to keep a second scan in the same test
        // apart from the first.
        list.clear();
        // The period kind picks the rule table as well as being passed on to the scan.
        const db::Table rules = fx.table(ruleTableName(isPer));
        return DoScanErr(list, rules, fx.db, {.date = {2024, 3, 31}, .kpk = 100, .adiTp = 1, .isPer = isPer},
                         settings);
    }

    test::RulesDb fx;
    std::string list;
};

TEST_F(ScanErrTest, EmptyRuleTableAndMissingRowsHold) {
    EXPECT_TRUE(scan());
    // Neither table has a row 10, so the rule compares 0 with 0 and holds.
    fx.rule("[form2;sum_kas;10]", "[form42;rasx;10]");
    EXPECT_TRUE(scan());
    EXPECT_EQ(list, "");
}

TEST_F(ScanErrTest, FailedRuleLineAndSignedSums) {
    fx.row("form2", {{"nstr", 10}, {"sum_kas", amount("1000.5")}, {"sum_fak", amount("234")}});
    fx.row("form2", {{"nstr", 20}, {"sum_kas", amount("1200")}, {"sum_fak", amount("-1")}});
    // Left is 1000.50 + 234 = 1234.50, right is 1200.00, so the rule fails. Its description is
    // printed trimmed, then the amounts with two decimals, then a space and a carriage return.
    fx.rule("[form2;sum_kas;10] + [form2;sum_fak;10]", "[form2;sum_kas;20]", "  Рядок 10 = рядок 20  ");
    // The cross mark counts as 0: 1200 - 0 == 1200.
    fx.rule("[form2;sum_kas;20]-[form2;sum_fak;20]", "[form2;sum_kas;20]");
    // This rule would fail with 1000.50 against 1200.00; being marked deleted, it must add no
    // line.
    const std::int64_t deleted = fx.rule("[form2;sum_kas;10]", "[form2;sum_kas;20]");
    fx.table("is_err_month").markDeleted(deleted);

    EXPECT_FALSE(scan());
    EXPECT_EQ(list, "Рядок 10 = рядок 20 (1234.50 <> 1200.00) \r");

    // Text already in the list has to stay in front of the new lines.
    std::string kept = "до ";
    EXPECT_FALSE(DoScanErr(kept, fx.table("is_err_month"), fx.db,
                           {.date = {2024, 3, 31}, .kpk = 100, .adiTp = 1}, {}));
    EXPECT_TRUE(kept.starts_with("до Рядок 10"));
}

TEST_F(ScanErrTest, TreasuryRowsMatchDateKpkBudgetPeriodAndFixedType) {
    // Only the last row matches every test; the others differ in one field each or are deleted.
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("1")}, {"datvz", db::DateText{"2024-03-30"}}});
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("2")}, {"kpk", 200}});
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("3")}, {"d_m", 2}});
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("4")}, {"m_k", 3}});
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("5")}, {"p_adi_tp", 2}});
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("6")}});
    // Record 6 is the sixth row added above, in a table that started empty. It matches in all
    // fields, so only the deletion mark keeps 6.00 out.
    fx.table("form2").markDeleted(6);
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("7")}});
    // This row matches as well as the one before it. The result 7.00 shows that the first match is
    // taken, with no summing to 15.00.
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("8")}});
    // A rule of type 2 does not move a table of fixed type 1; the upper-case name is the same family.
    fx.rule("[FORM2;sum_kas;1]", kZero, "", 2);
    // The rule asks for type 2, whose row holds 5.00, but form2 is read with type 1 regardless and
    // gives 7.00.
    EXPECT_FALSE(scan());
    EXPECT_NE(list.find("(7.00 <> "), std::string::npos) << list;

    // Local budget reads d_m 2.
    EXPECT_FALSE(scan(kQuarterPeriod, {.gOrMBud = 1}));
    // 3.00 is the sum of the row stored with d_m 2, the only one of that budget kind.
    EXPECT_NE(list.find("(3.00 <> "), std::string::npos) << list;
}

TEST_F(ScanErrTest, EffectiveTypeSelectsRowsOfOtherTables) {
    fx.row("f_other", {{"nstr", 5}, {"sum_kas", amount("10")}, {"p_adi_tp", 1}, {"d_m", 2}, {"m_k", 3}});
    // The first row has d_m 2 and m_k 3 and is still found, so budget and period kind do not
    // restrict this table.
    fx.row("f_other", {{"nstr", 5}, {"sum_kas", amount("20")}, {"p_adi_tp", 2}});
    fx.rule("[f_other;sum_kas;5]", "[f_other;sum_kas;0]", "тип запуску");
    // The rule above has type 0 and takes type 1 from the run, giving 10.00. This one has its own
    // type 2, which wins over the run's and gives 20.00. Row 0 does not exist, so the right side
    // is 0.
    fx.rule("[f_other;sum_kas;5]", "[f_other;sum_kas;0]", "тип ув'язки", 2);
    EXPECT_FALSE(scan());
    EXPECT_EQ(list, "тип запуску (10.00 <> 0.00) \rтип ув'язки (20.00 <> 0.00) \r");
}

TEST_F(ScanErrTest, YearChecksAnnualRulesAgainstPeriodKindThree) {
    fx.row("form2", {{"nstr", 1}, {"sum_kas", amount("5")}, {"m_k", 3}});
    fx.rule("[form2;sum_kas;1]", kZero, "квартал");
    fx.rule("[form2;sum_kas;1]", kZero, "рік", 0, "is_err_year");
    // The quarter's rule looks for m_k 1 and finds no row, so it compares 0 with 0 and holds,
    // although the year's rule on the same row fails.
    EXPECT_TRUE(scan(kQuarterPeriod));
    // A period kind of 7 is treated like the year: same rule table, same rows with m_k 3.
    for (int isPer : {kYearPeriod, 7}) {
        EXPECT_FALSE(scan(isPer));
        EXPECT_EQ(list, "рік (5.00 <> 0.00) \r");
    }
}

TEST_F(ScanErrTest, FamiliesWithRowBookSumsAndMaterialKind) {
    auto book = fx.table("bal_spr");
    // Balance rows carry the book's pkey in p_bal_spr, and the book turns that key into the row
    // number a rule names.
    book.insert({{"pkey", "L10"}, {"nstr", 10}});
    book.insert({{"pkey", "L20"}, {"nstr", 20}});
    // Balance: type 1 whatever the rule, any KPK, the row number through the book; a missing line is 0.
    fx.row("balance", {{"p_bal_spr", "L20"}, {"end", amount("50")}, {"kpk", 999}});
    fx.row("balance", {{"p_bal_spr", "L10"}, {"end", amount("40")}, {"p_adi_tp", 2}});
    fx.row("balance", {{"p_bal_spr", "L10"}, {"end", amount("30")}, {"kpk", 999}});
    // GONE is not in the book, so its row number is 0 and the reference to balance row 0 picks up
    // this 7.
    fx.row("balance", {{"p_bal_spr", "GONE"}, {"end", amount("7")}});
    // form7kd sums every matching row without recipients.
    fx.row("form7kd", {{"nstr", 1}, {"f1", amount("1.25")}});
    fx.row("form7kd", {{"nstr", 1}, {"f1", amount("2.25")}});
    fx.row("form7kd", {{"nstr", 1}, {"f1", amount("100")}, {"oderg", true}});
    // form42: type 2 and tp by F4_MAT.
    fx.row("form42", {{"nstr", 1}, {"rasx", amount("11")}, {"p_adi_tp", 2}, {"tp", 1}});
    fx.row("form42", {{"nstr", 1}, {"rasx", amount("33")}, {"p_adi_tp", 2}, {"tp", 3}});
    fx.rule("[balance;end;10]", "[balance;end;20]-[balance;end;0]", "баланс", 2);
    fx.rule("[form7kd;f1;1]", kZero, "7кд");
    fx.rule("[form42;rasx;1]", kZero, "42");
    EXPECT_FALSE(scan());
    // Balance left is 30, as the row of 40 has type 2; right is 50 - 7 = 43. form7kd adds 1.25 +
    // 2.25 = 3.50 and leaves out the 100 flagged oderg. form42 reads type 2 although the rule and
    // the run do not ask for it, and the default setting takes tp 1.
    EXPECT_EQ(list, "баланс (30.00 <> 43.00) \r7кд (3.50 <> 0.00) \r42 (11.00 <> 0.00) \r");
    EXPECT_FALSE(scan(kQuarterPeriod, {.f4MatZero = false}));
    // With f4MatZero off the same rule reads the row with tp 3, hence 33.00.
    EXPECT_NE(list.find("42 (33.00 <> "), std::string::npos) << list;
}

TEST_F(ScanErrTest, RowNumbersCompareAsTheirFieldStoresThem) {
    using namespace db::fields;
    // nstr is a text field here, unlike in the other tables. The table has no d_m or m_k, so row()
    // leaves those defaults out.
    db::ensureTable(fx.db, {.name = "f_text",
                            .fields = {C("pkey", 10), D("datvz"), N("kpk", 8, 0), C("nstr", 10),
                                       N("p_adi_tp", 5, 0), N("sum_kas", 16, 2)},
                            .primaryTag = db::TagDecl("pkey"),
                            .generatedKey = "pkey"});
    // Text "05" is not row 5; the first row of those that are counts, in any letter case of the name.
    fx.row("f_text", {{"nstr", "05"}, {"sum_kas", amount("2")}});
    fx.row("f_text", {{"nstr", "5"}, {"sum_kas", amount("1")}});
    fx.row("f_text", {{"nstr", "5"}, {"sum_kas", amount("4")}});
    fx.rule("[f_text;sum_kas;5]", kZero, "текст");
    // The 05 in the rule is parsed to the number 5, so both references mean row 5 and the sum is 1
    // + 1 = 2.00. The stored text "05" is not matched by either.
    fx.rule("[F_TEXT;sum_kas;5] + [f_text;sum_kas;05]", kZero, "двічі");
    EXPECT_FALSE(scan());
    EXPECT_EQ(list, "текст (1.00 <> 0.00) \rдвічі (2.00 <> 0.00) \r");
}

TEST_F(ScanErrTest, UnevaluableRulesAreListedWithTheirReason) {
    fx.rule("[nosuch;sum_kas;1]", "[form2;sum_kas;1]", "таблиця");
    fx.rule("[form2;nosuch;1]", "[form2;sum_kas;1]", "поле");
    fx.rule("[form2;cname;1]", "[form2;sum_kas;1]", "текст");
    // The minus inside the brackets splits the block, leaving "sum" as the field name; the message
    // therefore names sum and not sum-kas.
    fx.rule("[form2;sum_kas;1]", "[form2;sum-kas;1]", "мінус");
    std::vector<std::string> progress;
    // The progress callback gets one text per rule and an empty one at the end.
    const bool ok = DoScanErr(list, fx.table("is_err_month"), fx.db, {.date = {2024, 3, 31}}, {},
                              [&](std::string_view text) { progress.emplace_back(text); });
    // A rule that cannot be evaluated counts as failed, and the scan goes on to the next one, so
    // all four appear in the list.
    EXPECT_FALSE(ok);
    EXPECT_EQ(list,
              "таблиця (помилка в ув'язці: ліва частина: немає таблиці «nosuch») \r"
              "поле (помилка в ув'язці: ліва частина: у таблиці «form2» немає поля «nosuch») \r"
              "текст (помилка в ув'язці: ліва частина: поле «cname» таблиці «form2» не числове) \r"
              "мінус (помилка в ув'язці: права частина: у таблиці «form2» немає поля «sum») \r");
    EXPECT_EQ(progress, (std::vector<std::string>{"Запись 1", "Запись 2", "Запись 3", "Запись 4", ""}));
}

}  // namespace
}  // namespace pelt::framework::rules
