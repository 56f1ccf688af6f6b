// The replacement print's copy: codes moved by the pairs, the roll-up rebuilt, cross marks and limits.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "reports/treasury/core/treasury_fixture.h"
#include "reports/treasury/prints/replacement_print.h"
#include "schema/reference_books.h"

namespace pelt::reports::treasury::prints {
namespace {

using test::TreasuryDb;

// A Form 2 row with sum_kas and sum_fak given, the other amounts 0.
FormPrintRow row(const TreasuryLayout& formDecl, std::int64_t nstr, std::int64_t kekv, const std::string& kas,
                 const std::string& fak = "0") {
    // Every print field starts at 0 before the two given amounts are set, so sums over the other
    // columns stay 0. Both texts must be valid numbers, because the parsed result is dereferenced
    // unchecked.
    FormPrintRow r{.cname = "рядок", .nstr = nstr, .kpk = test::kKpk, .kekv = kekv};
    for (const std::string& f : formDecl.prints.fields) r.amounts[f] = 0;
    r.amounts["sum_kas"] = *db::Decimal::parse(kas);
    r.amounts["sum_fak"] = *db::Decimal::parse(fak);
    return r;
}

// 0 is the one-digit total row; 2280 rolls 2281 and 2282 up; 2200 rolls 2210 and 2280 up.
std::vector<FormPrintRow> stored(const TreasuryLayout& formDecl = form2Layout()) {
    // The stored totals already agree with their parts: 100 and 50 make 150, and 10 more makes
    // 160. Without pairs, rebuilding must therefore give the same amounts.
    return {row(formDecl, 10, 0, "160"),        row(formDecl, 20, 2000, "160"),
            row(formDecl, 30, 2200, "160"),     row(formDecl, 40, 2210, "10"),
            row(formDecl, 50, 2280, "150"),     row(formDecl, 60, 2281, "100", "-1"),
            row(formDecl, 70, 2282, "50", "30")};
}

// Keyed by code alone, so when a code has several rows the last one wins; tests with repeated
// codes look at the rows by index instead. Amounts become text with two decimals.
std::map<std::int64_t, std::string> column(const std::vector<FormPrintRow>& rows, const std::string& field) {
    std::map<std::int64_t, std::string> out;
    for (const FormPrintRow& r : rows) out[r.kekv] = r.amounts.at(field).toString(2);
    return out;
}

// The cases show the order of work: pairs run one after another, each emptying its source, and the
// rolled-up codes are then summed anew from their parts. In a chain, 2281 first gives 100 to 2282,
// whose 150 then goes to 2210 and makes 160. In the reverse order 2210 gets only 50, and the 100
// stays in 2282. The one-digit code 0 is not rebuilt, so it holds 160 even when 2283 has no row
// and the 50 drops out of 2000. An amount moved into 2280 is lost likewise, because 2280 is summed
// from 2281 and 2282.
TEST(ReplacementCopy, MovesAmountsAlongPairsAndRebuildsTheRollUp) {
    struct Case {
        std::string name;
        std::vector<KekvPair> pairs;
        std::map<std::int64_t, std::string> kas;
    };
    const std::vector<Case> cases = {
        {"no pairs",
         {},
         {{0, "160.00"},
          {2000, "160.00"},
          {2200, "160.00"},
          {2210, "10.00"},
          {2280, "150.00"},
          {2281, "100.00"},
          {2282, "50.00"}}},
        {"into a sibling",
         {{2282, 2281}},
         {{0, "160.00"},
          {2000, "160.00"},
          {2200, "160.00"},
          {2210, "10.00"},
          {2280, "150.00"},
          {2281, "150.00"},
          {2282, "0.00"}}},
        {"into another branch",
         {{2282, 2210}},
         {{0, "160.00"},
          {2000, "160.00"},
          {2200, "160.00"},
          {2210, "60.00"},
          {2280, "100.00"},
          {2281, "100.00"},
          {2282, "0.00"}}},
        {"into a code without a row",
         {{2282, 2283}},
         {{0, "160.00"},
          {2000, "110.00"},
          {2200, "110.00"},
          {2210, "10.00"},
          {2280, "100.00"},
          {2281, "100.00"},
          {2282, "0.00"}}},
        {"into a rolled-up code",
         {{2210, 2280}},
         {{0, "160.00"},
          {2000, "150.00"},
          {2200, "150.00"},
          {2210, "0.00"},
          {2280, "150.00"},
          {2281, "100.00"},
          {2282, "50.00"}}},
        {"chain in stored order",
         {{2281, 2282}, {2282, 2210}},
         {{0, "160.00"},
          {2000, "160.00"},
          {2200, "160.00"},
          {2210, "160.00"},
          {2280, "0.00"},
          {2281, "0.00"},
          {2282, "0.00"}}},
        {"chain against stored order",
         {{2282, 2210}, {2281, 2282}},
         {{0, "160.00"},
          {2000, "160.00"},
          {2200, "160.00"},
          {2210, "60.00"},
          {2280, "100.00"},
          {2281, "0.00"},
          {2282, "100.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole maps are compared, so a row added for a target such as 2283 would fail as well as
        // a wrong amount. Each case starts from new stored rows.
        EXPECT_EQ(column(replacementCopy(form2Layout(), stored(), c.pairs), "sum_kas"), c.kas);
    }
}

TEST(ReplacementCopy, CrossMarkReturnsOnlyWhereTheCopyHoldsZero) {
    // 2282's actual 30 moves into 2281, which was crossed: it prints the amount; 2282 is crossed again
    // only where it was crossed before, so its 0 stays 0.
    const auto moved = column(replacementCopy(form2Layout(), stored(), {{2282, 2281}}), "sum_fak");
    // The crossed cell counts as 0, not as -1: 0 and 30 make 30, not 29.
    EXPECT_EQ(moved.at(2281), "30.00");
    EXPECT_EQ(moved.at(2282), "0.00");
    // Without pairs 2281 rebuilds to 0 (a crossed cell adds nothing) and is crossed again.
    const auto plain = column(replacementCopy(form2Layout(), stored(), {}), "sum_fak");
    EXPECT_EQ(plain.at(2281), "-1.00");
    // The parent sums 0 and 30; the cross returned to 2281 does not lower it to 29.
    EXPECT_EQ(plain.at(2280), "30.00");
}

TEST(ReplacementCopy, Form2LimitRule) {
    // Numbers the rows 10, 20, 30 and so on in the order given, so the first pair becomes row 10,
    // whose limit the rule starts from.
    auto limits = [](std::vector<std::pair<std::int64_t, std::string>> cells) {
        std::vector<FormPrintRow> rows;
        std::int64_t nstr = 10;
        for (const auto& [kekv, lim] : cells) {
            FormPrintRow r = row(form2Layout(), nstr, kekv, "0");
            r.amounts["sum_lim"] = *db::Decimal::parse(lim);
            rows.push_back(r);
            nstr += 10;
        }
        return rows;
    };
    // Row 10 holds the limit 1000; 2110 gets 300 from 2111, 2120 holds 100, 2270 gets 50 from 2275.
    std::vector<FormPrintRow> rows = limits({{0, "1000"},
                                             {2100, "0"},
                                             {2110, "0"},
                                             {2111, "300"},
                                             {2120, "100"},
                                             {2270, "0"},
                                             {2275, "50"},
                                             {5000, "-1"}});
    const auto lim = column(replacementCopy(form2Layout(), rows, {}), "sum_lim");
    // 1000 less 300, 100 and 50. The stored -1 is replaced, because the computed amount is not
    // zero.
    EXPECT_EQ(lim.at(5000), "550.00");
    // The unit code loses its limit only after 2110 has been summed from it; clearing it earlier
    // would leave 2110 at 0 and make 5000 too large by 300.
    EXPECT_EQ(lim.at(2111), "0.00");
    EXPECT_EQ(lim.at(2110), "300.00");
    EXPECT_EQ(lim.at(2270), "50.00");  // rolled up from 2275, which then loses its own limit
    EXPECT_EQ(lim.at(2275), "0.00");

    // The rule leaves 0 in this cell, and a cell that was crossed before and now holds 0 is
    // crossed again.
    rows[3].amounts["sum_lim"] = -1;  // a crossed 2111 keeps its cross
    EXPECT_EQ(column(replacementCopy(form2Layout(), rows, {}), "sum_lim").at(2111), "-1.00");
    // Form 4-1 and Form 2 in currency have no limit rule.
    FormPrintRow v = row(form2vLayout(), 10, 2111, "0");
    // The same code 2111 lost its limit in Form 2; here the 5 must come through unchanged.
    v.amounts["sum_lim"] = 5;
    EXPECT_EQ(column(replacementCopy(form2vLayout(), {v}, {}), "sum_lim").at(2111), "5.00");
}

TEST(ReplacementCopy, CurrencyCellsStayAsStoredOnTheirRow) {
    std::vector<FormPrintRow> rows = stored(form2vLayout());
    for (FormPrintRow& r : rows) r.amounts["sum_kas_v"] = r.kekv;  // any distinct value
    // The pair moves the ordinary amounts, so this checks that one call treats the two kinds of
    // column differently.
    const std::vector<FormPrintRow> copy = replacementCopy(form2vLayout(), rows, {{2282, 2281}});
    // Compared by position, which also requires the copy to keep the order of the rows. As the
    // value is the row's own code, a moved or summed cell would differ.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(copy[i].amounts.at("sum_kas_v"), rows[i].amounts.at("sum_kas_v")) << rows[i].kekv;
    // 100 and the 50 from 2282: the pair did take effect in the ordinary column.
    EXPECT_EQ(column(copy, "sum_kas").at(2281), "150.00");
}

TEST(ReplacementCopy, Form41TakesTheCrossFromTheSameCodeAndRowNumber) {
    auto cell = [](std::int64_t nstr, std::int64_t kekv, db::Decimal zat) {
        FormPrintRow r{.nstr = nstr, .kekv = kekv};
        for (const std::string& f : form41Layout().prints.fields) r.amounts[f] = 0;
        r.amounts["zat"] = zat;
        return r;
    };
    // Two rows of code 2111; only the one numbered 40 was crossed.
    const std::vector<FormPrintRow> rows = {cell(30, 2111, 0), cell(40, 2111, -1)};
    const std::vector<FormPrintRow> copy = replacementCopy(form41Layout(), rows, {});
    // Row 30 shares the code but was not crossed, so its 0 stays 0. The rows are read by index
    // because a map by code would hide this one.
    EXPECT_EQ(copy[0].amounts.at("zat").toString(2), "0.00");
    EXPECT_EQ(copy[1].amounts.at("zat").toString(2), "-1.00");
}

// A row of `formDecl` with every printed amount 0 but those given.
FormPrintRow cells(const TreasuryLayout& formDecl, std::int64_t nstr, std::int64_t kekv,
                   std::map<std::string, db::Decimal> given) {
    // The given amounts are written over the zeros, and a field outside the form's print fields
    // would be added as well. The name stays empty, as these tests find rows by code or position.
    FormPrintRow r{.nstr = nstr, .kpk = test::kKpk, .kekv = kekv};
    for (const std::string& f : formDecl.prints.fields) r.amounts[f] = 0;
    for (const auto& [f, v] : given) r.amounts[f] = v;
    return r;
}

// Form 4-5: a pair across branches moves the amounts between the groups; the limit column keeps only
// the protected codes and prints row 10's limit less theirs under 5000.
TEST(ReplacementCopy, Form45MovesAcrossBranchesWithItsLimitRule) {
    // Rows of two branches, 2000 and 3000, under one total row, so that a pair can carry an amount
    // from one branch to the other.
    const TreasuryLayout& f = form45Layout();
    const std::vector<FormPrintRow> rows = {cells(f, 10, 0, {{"sum_kas", 15}, {"sum_lim", 1000}}),
                                            cells(f, 20, 2000, {{"sum_kas", 15}}),
                                            cells(f, 50, 2111, {{"sum_lim", 300}}),
                                            cells(f, 80, 2200, {{"sum_kas", 10}}),
                                            cells(f, 90, 2210, {{"sum_kas", 10}}),
                                            cells(f, 230, 2281, {{"sum_lim", 20}}),
                                            cells(f, 240, 2282, {{"sum_lim", 30}}),
                                            cells(f, 370, 3000, {{"sum_kas", 5}}),
                                            cells(f, 380, 3100, {{"sum_kas", 5}}),
                                            cells(f, 390, 3110, {{"sum_kas", 5}}),
                                            cells(f, 650, 5000, {{"sum_lim", -1}})};
    const std::vector<FormPrintRow> copy = replacementCopy(f, rows, {{2210, 3110}});
    // 2210 gives its 10 to 3110, which makes 15 there and in 3100 and 3000, while 2200 and 2000
    // fall to 0. Row 0 holds 15 before and after.
    const std::map<std::int64_t, std::string> kas = {
        {0, "15.00"},   {2000, "0.00"},  {2111, "0.00"},  {2200, "0.00"},  {2210, "0.00"}, {2281, "0.00"},
        {2282, "0.00"}, {3000, "15.00"}, {3100, "15.00"}, {3110, "15.00"}, {5000, "0.00"}};
    EXPECT_EQ(column(copy, "sum_kas"), kas);
    const auto lim = column(copy, "sum_lim");
    // 2111 is not on this form's list, so its 300 is cleared and is not taken off under 5000
    // either.
    EXPECT_EQ(lim.at(2111), "0.00");
    EXPECT_EQ(lim.at(2281), "20.00");
    EXPECT_EQ(lim.at(2282), "30.00");
    // 1000 less 20 and 30, in place of the stored -1.
    EXPECT_EQ(lim.at(5000), "950.00");
}

// Form 4-4: every amount moves, the stored one beside the grid's included; the rows with one-digit
// codes keep what they hold.
TEST(ReplacementCopy, Form44MovesEveryAmountAndKeepsItsTopRows) {
    const TreasuryLayout& f = form44Layout();
    // Codes 1 and 2 hold amounts that no lower row could produce, so rebuilding them from the rows
    // below would show up as a loss.
    const std::vector<FormPrintRow> rows = {cells(f, 10, 1, {{"f1", 50}, {"f7r", 125}}),
                                            cells(f, 20, 2, {{"f4", 40}}),
                                            cells(f, 50, 2000, {{"f5", 11}}),
                                            cells(f, 110, 2200, {{"f5", 11}}),
                                            cells(f, 120, 2210, {{"f5", 10}, {"f7", 3}}),
                                            cells(f, 150, 2240, {{"f5", 1}})};
    const std::vector<FormPrintRow> copy = replacementCopy(f, rows, {{2210, 2240}});
    // 2240 gets 10 on top of its own 1. Both codes lie under 2200, so 2200 and 2000 stay at 11,
    // and nothing of it reaches codes 1 and 2.
    EXPECT_EQ(
        column(copy, "f5"),
        (std::map<std::int64_t, std::string>{
            {1, "0.00"}, {2, "0.00"}, {2000, "11.00"}, {2200, "11.00"}, {2210, "0.00"}, {2240, "11.00"}}));
    EXPECT_EQ(column(copy, "f7").at(2240), "3.00");
    // The 125 stands in a one-digit row, which neither the pair nor the roll-up touches.
    EXPECT_EQ(column(copy, "f7r").at(1), "125.00");
    EXPECT_EQ(column(copy, "f4").at(2), "40.00");
}

TEST(KekvPairs, OnlyLivePairsOfTheReportsKpkInStoredOrder) {
    TreasuryDb t;
    db::ensureTable(t.db, schema::zam_kekv());
    db::Table pairs(t.db, schema::zam_kekv());
    // Stored first and therefore expected first. The order matters because replacementCopy applies
    // pairs one after another.
    pairs.insert({{"kpk", std::to_string(test::kKpk)}, {"chto_kekv", 2282}, {"nachto_kekv", 2281}});
    // Belongs to another kpk and must be left out.
    pairs.insert({{"kpk", "2222222"}, {"chto_kekv", 2210}, {"nachto_kekv", 2281}});
    // The record is kept so that it can be marked deleted after the next insert, which puts a
    // deleted pair between two live ones.
    const auto gone =
        pairs.insert({{"kpk", std::to_string(test::kKpk)}, {"chto_kekv", 2210}, {"nachto_kekv", 2240}});
    // The leading blank in the stored kpk must not keep the pair from matching.
    pairs.insert({{"kpk", " " + std::to_string(test::kKpk)}, {"chto_kekv", 2281}, {"nachto_kekv", 2210}});
    pairs.markDeleted(gone);
    const std::vector<KekvPair> found = kekvPairs(pairs, test::kKpk);
    // Stops the test if the count is wrong, because the checks below index into the result.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].chto_kekv, 2282);
    EXPECT_EQ(found[1].chto_kekv, 2281);
    EXPECT_EQ(found[1].nachto_kekv, 2210);
}

}  // namespace
}  // namespace pelt::reports::treasury::prints

namespace pelt::reports::treasury::prints {
namespace {

// Form 4-3 keeps its limit line apart and takes a cross mark from any stored row of the code; Form 4-2
// prints a negative amount as it stands; Form 4-3.1 moves its currency cells with the rest.
TEST(ReplacementCopy, Forms42To431) {
    // Code 2111 stands in rows 50 and 55, only the second of them crossed in rasx. The 7 stored
    // under 5000 must give way to the computed rest.
    const std::vector<FormPrintRow> form43 = {
        cells(form43Layout(), 10, 0, {{"lim", 900}}),
        cells(form43Layout(), 20, 2000, {}),
        cells(form43Layout(), 30, 2100, {}),
        cells(form43Layout(), 40, 2110, {}),
        cells(form43Layout(), 50, 2111, {{"lim", 300}, {"rasx", 0}}),
        cells(form43Layout(), 55, 2111, {{"rasx", -1}}),  // the same code once more, crossed
        cells(form43Layout(), 60, 2120, {{"lim", 100}}),
        cells(form43Layout(), 230, 2281, {{"lim", 40}}),
        cells(form43Layout(), 650, 5000, {{"lim", 7}})};
    const auto lim = column(replacementCopy(form43Layout(), form43, {}), "lim");
    // Both rows of 2111 print the code's total, and 2110 counts it once for each.
    EXPECT_EQ(lim.at(2110), "600.00");
    EXPECT_EQ(lim.at(5000), "160.00");  // 900 less 2110 (600), 2120 (100) and 2281 (40)
    // A code on the form's list keeps its limit and is still taken off under 5000.
    EXPECT_EQ(lim.at(2281), "40.00");
    const std::vector<FormPrintRow> copy43 = replacementCopy(form43Layout(), form43, {});
    EXPECT_EQ(copy43[4].amounts.at("lim").toString(2), "0.00");  // a unit code off the list
    // Row 50 itself held 0 here; the cross comes from row 55 of the same code. Form 4-1 differs in
    // also asking for the same row number.
    EXPECT_EQ(copy43[4].amounts.at("rasx").toString(2), "-1.00");

    const std::vector<FormPrintRow> form42 = {cells(form42Layout(), 120, 2110, {}),
                                              cells(form42Layout(), 130, 2111, {{"fakt", -250}}),
                                              cells(form42Layout(), 140, 2112, {{"fakt", 50}})};
    const auto fakt = column(replacementCopy(form42Layout(), form42, {{2112, 2111}}), "fakt");
    // -250 and 50 make -200: only -1 marks a cross, so other negative amounts are added as they
    // are.
    EXPECT_EQ(fakt.at(2111), "-200.00");
    EXPECT_EQ(fakt.at(2112), "0.00");
    // The parent is rebuilt from -200 and the emptied 2112, so the negative sum goes up unchanged.
    EXPECT_EQ(fakt.at(2110), "-200.00");

    const std::vector<FormPrintRow> form431 = {
        cells(form431Layout(), 40, 2110, {}), cells(form431Layout(), 50, 2111, {{"ostn_c", 10}}),
        cells(form431Layout(), 60, 2112, {{"ostn_c", 5}, {"ostn", 2}})};
    const std::vector<FormPrintRow> copy431 = replacementCopy(form431Layout(), form431, {{2112, 2111}});
    // 10 and 5 make 15. In Form 2 in currency, by contrast, the currency cells stay on their rows.
    EXPECT_EQ(column(copy431, "ostn_c").at(2111), "15.00");
    // The target held 0 in this column and takes over the 2, so one pair moves both columns.
    EXPECT_EQ(column(copy431, "ostn").at(2111), "2.00");
    EXPECT_EQ(column(copy431, "ostn_c").at(2112), "0.00");
}

// Form 4-3.1's currency code is printed as the row's own: neither moved by a pair nor summed upwards.
TEST(ReplacementCopy, CurrencyCodeStaysOnItsRow) {
    // Both rows carry a currency code and an amount, so a single pair shows which of the two
    // columns moves.
    const std::vector<FormPrintRow> rows = {
        cells(form431Layout(), 100, 2200, {}),
        cells(form431Layout(), 110, 2210, {{"nkodval", 840}, {"rasx_c", 3}}),
        cells(form431Layout(), 140, 2240, {{"nkodval", 978}, {"rasx_c", 4}})};
    const std::vector<FormPrintRow> copy = replacementCopy(form431Layout(), rows, {{2240, 2210}});
    // Summed like an amount, the code would become 1818 on 2210 and on 2200. Instead 2240 keeps
    // its code although its amounts have moved away, and 2200 stays at 0.
    EXPECT_EQ(column(copy, "nkodval"),
              (std::map<std::int64_t, std::string>{{2200, "0.00"}, {2210, "840.00"}, {2240, "978.00"}}));
    // The 4 from 2240 joins the 3 already there, so the amount moves even though the two rows have
    // different currency codes.
    EXPECT_EQ(column(copy, "rasx_c").at(2210), "7.00");
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
