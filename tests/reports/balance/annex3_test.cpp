/*
 * Checks the annex through its form, without a window. Each test writes rows with row() straight
 * into an organisation's table, opens a form over them with open(), runs a totalling or merging
 * call and reads the stored cells back with cell(). Amounts travel as text, and -1 stands for a
 * crossed cell, so the cases show where a cross counts as nothing and where it must survive. Rows
 * belong to type 1 unless a test passes another.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reports/balance/annex3.h"
#include "reports/balance/annex_tree.h"
#include "schema/reference_books.h"

namespace pelt::reports::balance {
namespace {

const framework::report::ReportIdentity kReport{.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1};
const db::DateText kDate{"2026-12-31"};

class Annex3 : public ::testing::Test, protected test::AnnexTree {
protected:
    // The name hides the base's open(), hence the qualified call below. kReport is const, so the
    // type is set on a copy.
    std::unique_ptr<framework::annex::AnnexForm> open(std::int64_t type = 1) {
        framework::report::ReportIdentity id = kReport;
        id.naditp = type;
        return AnnexTree::open(annex3(), id, annex3Hooks());
    }
    // The row gets KPK -1, the same as kReport's nkpk, so it belongs to the report that open()
    // gives for the same type.
    void row(const std::string& org, std::int64_t nstr, std::map<std::string, const char*> cells,
             std::int64_t type = 1) {
        db::FieldValues values{{"datvz", kDate}, {"p_adi_tp", type}, {"kpk", -1}, {"nstr", nstr}};
        for (const auto& [field, amount] : cells) values.emplace_back(field, *db::Decimal::parse(amount));
        table(org, "dod_groshi_y").insert(values);
    }
    // Reads organisation "A" alone, whichever organisation a test wrote to. The text has two
    // decimals, or is "none" when no row matches.
    std::string cell(std::int64_t nstr, const char* field, std::int64_t type = 1) {
        framework::report::ReportCondition rows;
        rows.add("datvz", kDate).add("p_adi_tp", type).add("nstr", nstr);
        return amount("dod_groshi_y", rows, field);
    }
};

TEST_F(Annex3, TotalsGroupsFromTheirDetailsAndEveryClosingBalance) {
    row("A", 100, {{"c1", "99"}, {"c2", "50"}});
    row("A", 101, {{"c3", "10"}, {"c1", "4"}});
    row("A", 102, {{"c3", "5"}, {"c1", "-1"}});
    row("A", 201, {{"c3", "1000"}});  // its group row 200 is absent
    // Row 210 takes c3 from 211 and 214, 2 + 6 = 8, but keeps its own c1 of 77 although 211 holds
    // 3.
    row("A", 210, {{"c1", "77"}, {"c3", "8"}});
    row("A", 211, {{"c3", "2"}, {"c1", "3"}});
    row("A", 214, {{"c3", "6"}});
    row("A", 300, {{"c3", "-1"}, {"c5", "4"}});
    // Row 300 keeps its crossed c3, yet the 7 from here still reaches row 400: 15 + 7 = 22.
    row("A", 301, {{"c3", "7"}, {"c5", "2"}});
    row("A", 400, {{"c6", "-1"}});
    row("A", 500, {{"c1", "20"}, {"c2", "3"}, {"c7", "-1"}, {"c3", "5"}, {"c5", "2"}, {"c6", "999"}});
    open()->DoSum();
    struct Case {
        std::int64_t nstr;
        const char* field;
        const char* expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {100, "c3", "15.00"},
             {100, "c1", "4.00"},   // a crossed detail counts 0
             {100, "c2", "0.00"},   // a zero total replaces the stale 50
             {100, "c6", "19.00"},  // 4 - 0 + 0 + 15 - 0
             {210, "c3", "8.00"},   // receipts only
             {210, "c1", "77.00"},
             {300, "c3", "-1.00"},  // a crossed total cell stays
             {300, "c5", "2.00"},
             {300, "c6", "-2.00"},  // 0 - 0 + 0 + 0 (crossed) - 2
             {400, "c3", "22.00"},  // 100 and 300, whose total counts though unwritten; 200 is absent
             {400, "c5", "2.00"},
             {400, "c6", "-1.00"},  // crossed: kept
             {500, "c6", "20.00"},  // 20 - 3 + 0 (crossed) + 5 - 2, the typed 999 overwritten
             {201, "c6", "1000.00"},
         })
        EXPECT_EQ(cell(c.nstr, c.field), c.expected) << c.nstr << " " << c.field;
}

TEST_F(Annex3, ListedRowsCarryTheAllProgrammeKpkAndTypeThreeSumsTheOtherTypes) {
    db::Table& book = table("A", "zachto");
    for (const auto& [nstr, name] : std::map<int, const char*>{{100, "Усього ЗФ"}, {101, "Казначейство"}})
        book.insert(db::FieldValues{{"cname", name}, {"groshiy", nstr}});
    db::Table types(book.container(), schema::adi_tp());
    for (const auto& [uid, tp] : std::map<int, int>{{1, 1}, {2, 2}, {3, 3}, {4, 0}})
        types.insert(db::FieldValues{{"uid", uid}, {"tp", tp}});
    // Types 1 and 2 give 10 + 10 = 20 in c1. Type 4 has tp 0 and must add nothing, or c1 would be
    // 30.
    for (const int type : {1, 2, 4}) row("A", 101, {{"c1", "10"}, {"c6", "1"}, {"c4", "5"}}, type);

    auto form = open(3);
    form->insert_list();
    framework::report::ReportCondition listed;
    listed.add("datvz", kDate).add("p_adi_tp", 3).add("kpk", -1);
    EXPECT_EQ(table("A", "dod_groshi_y").count(listed.toQuery(table("A", "dod_groshi_y").decl())), 2);
    form->DoSum();
    EXPECT_EQ(cell(101, "c1", 3), "20.00") << "types 1 and 2; class 0 left out";
    // 1 + 1 = 2; worked out from the row's other cells it would be 20.
    EXPECT_EQ(cell(101, "c6", 3), "2.00") << "the closing balance is summed too";
    EXPECT_EQ(cell(101, "c4", 3), "0.00") << "the exchange difference is not";
    // Row 100 stays at 0 although 101 now holds 20, so for type 3 the groups are not totalled from
    // their details.
    EXPECT_EQ(cell(100, "c1", 3), "0.00");
}

TEST_F(Annex3, SubordinatesMergeByRowNumberWithoutTotalling) {
    row("A", 100, {{"c1", "1"}});
    row("A", 101, {{"c1", "1"}, {"c3", "-1"}, {"c5", "3"}, {"c4", "2"}});
    row("A1", 101, {{"c1", "10"}, {"c3", "10"}, {"c5", "-1"}, {"c4", "10"}});
    row("A2", 101, {{"c1", "100"}});
    row("A2", 999, {{"c1", "7"}});
    auto form = open();
    form->do_sum_uorg(0);
    EXPECT_EQ(cell(101, "c1"), "111.00");
    EXPECT_EQ(cell(101, "c3"), "-1.00") << "an own cross stays";
    EXPECT_EQ(cell(101, "c5"), "3.00") << "a subordinate's cross adds nothing";
    EXPECT_EQ(cell(101, "c4"), "2.00") << "the exchange difference is not merged";
    EXPECT_EQ(cell(100, "c1"), "1.00") << "no totalling follows";
    // Row 999 exists in A2 alone: the merge fills rows that "A" already has and adds none.
    EXPECT_EQ(cell(999, "c1"), "none");
    EXPECT_TRUE(form->l_uorg_sum);
    // Argument 1 takes the merge of argument 0 back: c1 returns from 1 + 10 + 100 = 111 to the own
    // 1.
    form->do_sum_uorg(1);
    EXPECT_EQ(cell(101, "c1"), "1.00");
    EXPECT_FALSE(form->l_uorg_sum);
}

}  // namespace
}  // namespace pelt::reports::balance
