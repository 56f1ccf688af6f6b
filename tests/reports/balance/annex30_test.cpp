/*
 * Checks an annex whose rows are identified by row number together with KEKV, the row with KEKV 0
 * being a total. The total takes only amounts above zero from the KEKV rows below it, so negative
 * amounts and the cross mark -1 add nothing. Further tests merge subordinates, sum the programmes
 * into the report for all of them (kpk -1), and build the type 3 report from other report types.
 * Each one stores rows with row(), runs one operation on the opened form and compares cells read
 * by cell().
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reports/balance/annex30.h"
#include "reports/balance/annex_tree.h"
#include "schema/reference_books.h"

namespace pelt::reports::balance {
namespace {

const framework::report::ReportIdentity kReport{
    .ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1, .dm = 0, .mk = 3};
const db::DateText kDate{"2026-12-31"};

class Annex30 : public ::testing::Test, protected test::AnnexTree {
protected:
    std::unique_ptr<framework::annex::AnnexForm> open(std::int64_t type = 1) {
        framework::report::ReportIdentity id = kReport;
        id.naditp = type;
        return AnnexTree::open(annex30(), id, annex30Hooks());
    }
    // Only the named columns are stored. The defaults, programme -1 and type 1, place the row in
    // the very report that open() opens.
    void row(const std::string& org, std::int64_t nstr, std::int64_t kekv,
             std::map<std::string, const char*> cells, std::int64_t kpk = -1, std::int64_t type = 1) {
        db::FieldValues values{{"datvz", kDate}, {"p_adi_tp", type}, {"kpk", kpk},  {"d_m", 0},
                               {"m_k", 3},       {"nstr", nstr},     {"kekv", kekv}};
        for (const auto& [field, amount] : cells) values.emplace_back(field, *db::Decimal::parse(amount));
        table(org, "form_dod30").insert(values);
    }
    // KEKV has to be part of the condition because one row number can occur under several KEKVs.
    // The programme is fixed at -1, so source rows of single programmes are never read back.
    std::string cell(std::int64_t nstr, std::int64_t kekv, const char* field, std::int64_t type = 1) {
        framework::report::ReportCondition rows;
        rows.add("datvz", kDate).add("p_adi_tp", type).add("kpk", -1).add("nstr", nstr).add("kekv", kekv);
        return amount("form_dod30", rows, field);
    }
};

TEST_F(Annex30, TotalRowSumsTheAmountsAboveZeroOfTheKekvRowsBelowIt) {
    row("A", 5, 2800, {{"fin", "1000"}});
    row("A", 10, 0, {{"fin", "7"}, {"total", "9"}, {"all_k", "-1"}, {"sum_zat", "3"}});
    row("A", 20, 2110, {{"fin", "100"}, {"all_k", "4"}, {"sum_zat", "-1"}});
    row("A", 30, 2120, {{"fin", "-5"}, {"sum_zat", "-3"}});
    row("A", 40, 2210, {{"fin", "-1"}, {"total", "0"}});
    open()->DoSum();
    struct Case {
        const char* field;
        const char* expected;
    };
    // In fin only the 100 of row 20 counts: -5 and -1 are skipped, and the 1000 of row 5 stands
    // before the total. In sum_zat both detail amounts are negative, so the stale 3 gives way to
    // 0.
    for (const Case& c : std::initializer_list<Case>{
             {"fin", "100.00"},   // negative and crossed amounts add nothing; row 5 lies above the total
             {"all_k", "-1.00"},  // a crossed total cell stays
             {"total", "0.00"},   // nothing above 0: 0, not the stale 9
             {"sum_zat", "0.00"},
         })
        EXPECT_EQ(cell(10, 0, c.field), c.expected) << c.field;
}

TEST_F(Annex30, SubordinatesMergeByKekvAndRowNumber) {
    // Row number 20 occurs twice in A under different KEKVs, and the subordinates share either the
    // number or the KEKV with it. Only A1's row agrees in both, so only 1 + 10 = 11 changes.
    row("A", 20, 2110, {{"fin", "1"}});
    row("A", 20, 2120, {{"fin", "2"}});
    row("A1", 20, 2110, {{"fin", "10"}});
    row("A2", 20, 2210, {{"fin", "50"}});
    row("A2", 30, 2110, {{"fin", "70"}});
    auto form = open();
    form->do_sum_uorg(0);
    EXPECT_EQ(cell(20, 2110, "fin"), "11.00");
    EXPECT_EQ(cell(20, 2120, "fin"), "2.00");
    EXPECT_EQ(cell(20, 2210, "fin"), "none") << "a KEKV the report lacks changes nothing";
    EXPECT_TRUE(form->l_uorg_sum);
}

TEST_F(Annex30, AllProgrammesReportSumsEachRowOverTheProgrammes) {
    // The typed 99 is replaced by 10 + 5 = 15, while the cross in zf_k outlasts the sum 3 + 3.
    row("A", 20, 2110, {{"fin", "99"}, {"zf_k", "-1"}});
    row("A", 20, 2110, {{"fin", "10"}, {"zf_k", "3"}}, 1);
    row("A", 20, 2110, {{"fin", "5"}, {"zf_k", "3"}}, 2);
    open()->do_sum_for_all_kpk();
    EXPECT_EQ(cell(20, 2110, "fin"), "15.00");
    EXPECT_EQ(cell(20, 2110, "zf_k"), "-1.00");
}

TEST_F(Annex30, TypeThreeSumsTheReportsOfTheOtherClasses) {
    // Maps each report type (uid) to its class (tp). Type 4 has class 0 and type 3 is the report
    // being built, so types 1, 2 and 5 are left to sum.
    db::Table types(table("A", "zachto").container(), schema::adi_tp());
    for (const auto& [uid, tp] : std::map<int, int>{{1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 4}})
        types.insert(db::FieldValues{{"uid", uid}, {"tp", tp}});
    row("A", 10, 0, {{"fin", "0"}, {"zf_k", "-1"}}, -1, 3);
    row("A", 20, 2110, {{"fin", "99"}, {"zf_k", "99"}}, -1, 3);
    for (const int type : {1, 2, 4, 5}) {
        row("A", 10, 0, {{"fin", "1"}, {"zf_k", "1"}}, -1, type);
        row("A", 20, 2110, {{"fin", "10"}, {"zf_k", "10"}}, -1, type);
    }
    row("A", 20, 2110, {{"fin", "500"}}, 7, 1);
    open(3)->DoSum();
    EXPECT_EQ(cell(20, 2110, "fin", 3), "30.00") << "types 1, 2 and 5; class 0 and other programmes left out";
    // A roll-up of row 20 would have put 30 into the total row; 3 x 1 = 3 shows that the value
    // comes from row 10 of the other types.
    EXPECT_EQ(cell(10, 0, "fin", 3), "3.00") << "the other types' rows replace the total row's roll-up";
    EXPECT_EQ(cell(10, 0, "zf_k", 3), "-1.00");
}

}  // namespace
}  // namespace pelt::reports::balance
