#include "framework/consolidation/consolidation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "framework/consolidation/parent_cross_marks.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/consolidation/tree_fixture.h"
#include "platform/db/transaction.h"
#include "schema/system_tables.h"

namespace pelt::framework::consolidation {
namespace {

using test::kDate;
using test::kKpk;

// nstr -> (s1, s2, is_sum) of the report's rows, amounts as text.
using Snapshot = std::map<std::int64_t, std::tuple<std::string, std::string, bool>>;

class Consolidation : public ::testing::Test, protected test::OrgTreeFixture {
protected:
    db::Table& reportOf(const std::string& org) {
        auto& slot = open_[org];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(*slot.db, test::smallReport());
            slot.pairs = std::make_unique<db::Table>(db::Table::stored(*slot.db, "zam_kekv"));
        }
        return *slot.table;
    }
    void row(const std::string& org, std::int64_t nstr, std::int64_t kekv, const char* s1, const char* s2,
             db::Value date = kDate) {
        reportOf(org).insert(db::FieldValues{{"datvz", date},
                                             {"kpk", kKpk},
                                             {"kekv", kekv},
                                             {"nstr", nstr},
                                             {"p_adi_tp", 1},
                                             {"s1", *db::Decimal::parse(s1)},
                                             {"s2", *db::Decimal::parse(s2)}});
    }
    Snapshot snapshot(const std::string& org) {
        Snapshot rows;
        for (const db::Record& r : reportOf(org).fetch(condition().toQuery(test::smallReport())))
            rows[r["nstr"].decimal().mantissa()] = {r["s1"].decimal().toString(),
                                                    r["s2"].decimal().toString(), r["is_sum"].logical()};
        return rows;
    }
    OpenReport openAt(const std::string& org) {
        reportOf(org);
        return {.report = *open_[org].table,
                .zamKekv = open_[org].pairs.get(),
                .selection = {.condition = condition(), .withPairs = true, .nkpk = kKpk}};
    }
    db::Table& pairsOf(const std::string& org) {
        reportOf(org);
        return *open_[org].pairs;
    }
    ConsolidationResult sumAt(const std::string& org, int op) {
        OpenReport open = openAt(org);
        return do_sum_uorg(treeAt(org), open, hook_, op);
    }
    ConsolidationResult carryFrom(const std::string& org) {
        OpenReport open = openAt(org);
        return do_sum_org_all(treeAt(org), open, hook_);
    }

    // A: 1, 2, 3 with its own amounts; A1 and A2 share row 2.
    void fillA() {
        row("A", 1, 2110, "1.00", "0");
        row("A", 2, 2111, "2.00", "-1");
        row("A", 3, 2112, "3.00", "0");
        row("A1", 1, 2110, "10.10", "5");
        row("A1", 2, 2111, "20.20", "-1");
        row("A2", 2, 2111, "0.05", "-1");
        row("A2", 3, 2112, "300", "1.11");
        row("A2", 3, 2112, "999", "999", db::DateText{"2026-09-01"});
    }

private:
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table, pairs;
    };
    std::map<std::string, Handles> open_;
    RowHook hook_ = SameRowSum({"s1", "s2"});
};

TEST_F(Consolidation, AddingSumsTheSubordinatesRowsExactlyAndLeavesCrossMarks) {
    fillA();
    const ConsolidationResult result = sumAt("A", 0);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.unmatched.empty());
    const Snapshot expected = {
        {1, {"11.10", "5.00", true}}, {2, {"22.25", "-1.00", true}}, {3, {"303.00", "1.11", true}}};
    EXPECT_EQ(snapshot("A"), expected);
    EXPECT_TRUE(is_uorg_sum(reportOf("A"), condition()));
}

TEST_F(Consolidation, SubtractingAfterAddingRestoresTheReport) {
    fillA();
    const Snapshot before = snapshot("A");
    sumAt("A", 0);
    sumAt("A", 1);
    EXPECT_EQ(snapshot("A"), before);
    EXPECT_FALSE(is_uorg_sum(reportOf("A"), condition()));
}

TEST_F(Consolidation, NothingHappensWithoutSubordinatesOrRows) {
    row("A1", 1, 2110, "1", "1");
    const Snapshot before = snapshot("A1");
    EXPECT_FALSE(sumAt("A1", 0).changed);
    EXPECT_EQ(snapshot("A1"), before);
    row("A1", 1, 2110, "5", "5");
    EXPECT_FALSE(sumAt("A", 0).changed);  // A shows no row of the report
    EXPECT_TRUE(snapshot("A").empty());
}

TEST_F(Consolidation, RowsNoReportRowTakesAreListed) {
    fillA();
    row("A2", 9, 2800, "4", "4");
    const ConsolidationResult result = sumAt("A", 0);
    ASSERT_EQ(result.unmatched.size(), 1u);
    EXPECT_EQ(result.unmatched[0].org, "A2");
    EXPECT_EQ(result.unmatched[0].nstr, 9);
    EXPECT_EQ(result.unmatched[0].kekv, 2800);
    EXPECT_NE(result.message().find("A2: рядок 9, КЕКВ 2800"), std::string::npos);
}

TEST_F(Consolidation, ReplacementPairsOfTheReportKpkMoveASubordinatesRow) {
    fillA();
    row("A2", 1, 2110, "7", "0");
    setting("A2", "ZAM_K", " 1");
    pairsOf("A2").insert(db::FieldValues{{"kpk", "110170"}, {"chto_kekv", 2111}, {"nachto_kekv", 2112}});
    pairsOf("A2").insert(db::FieldValues{{"kpk", "999"}, {"chto_kekv", 2110}, {"nachto_kekv", 2112}});
    sumAt("A", 0);
    const Snapshot expected = {
        {1, {"18.10", "5.00", true}}, {2, {"22.20", "-1.00", true}}, {3, {"303.05", "1.11", true}}};
    EXPECT_EQ(snapshot("A"), expected);
}

TEST_F(Consolidation, CarryingUpRebuildsEveryAncestorFromItsChildren) {
    fillA();
    row("B", 1, 2110, "100", "0");
    row("B", 4, 2800, "50", "0");
    row("R", 1, 2110, "777", "777");
    const Snapshot a1 = snapshot("A1");
    const Snapshot expectedA = {
        {1, {"10.10", "5.00", true}}, {2, {"20.25", "-1.00", true}}, {3, {"300.00", "1.11", true}}};
    const Snapshot expectedR = {{1, {"110.10", "5.00", true}},
                                {2, {"20.25", "-1.00", true}},
                                {3, {"300.00", "1.11", true}},
                                {4, {"50.00", "0.00", true}}};
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(carryFrom("A1").changed);
        EXPECT_EQ(snapshot("A"), expectedA) << "pass " << pass;
        EXPECT_EQ(snapshot("R"), expectedR) << "pass " << pass;
    }
    EXPECT_EQ(snapshot("A1"), a1);
    EXPECT_FALSE(carryFrom("R").changed);
}

TEST_F(Consolidation, ALockedAncestorStopsTheCarryWithoutWritingAnything) {
    fillA();
    row("R", 1, 2110, "777", "777");
    const Snapshot a = snapshot("A");
    const Snapshot r = snapshot("R");
    {
        db::Container other(reportDb("R"));
        db::Transaction holding(other);
        db::Table(other, test::smallReport()).insert(db::FieldValues{{"nstr", 50}});
        try {
            carryFrom("A1");
            FAIL() << "the carry went through a locked database";
        } catch (const ConsolidationError& e) {
            EXPECT_NE(std::string(e.what()).find("«R»"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(snapshot("A"), a);
    EXPECT_EQ(snapshot("R"), r);
}

TEST_F(Consolidation, AMissingSubordinateDatabaseStopsAddingWithItsName) {
    fillA();
    const Snapshot before = snapshot("A");
    std::filesystem::remove(reportDb("A2"));
    try {
        sumAt("A", 0);
        FAIL() << "adding went on without A2";
    } catch (const ConsolidationError& e) {
        EXPECT_NE(std::string(e.what()).find("«A2»"), std::string::npos) << e.what();
    }
    EXPECT_EQ(snapshot("A"), before);
}

TEST_F(Consolidation, CrossMarksGoIntoTheParentsCopyByTheParentFoldersRules) {
    db::Table vuzInfo(*system, schema::vuz_info());
    const std::string catalogue(
        vuzInfo.get(vuzInfo.insert(db::FieldValues{{"c_tbl_name", "FORM7 "}}))->operator[]("pkey").text());
    db::Table(*system, schema::corr_for_x())
        .insert(db::FieldValues{{"p_vuz_info", catalogue},
                                {"c_col_n", "s2"},
                                {"n_str_beg", 2},
                                {"n_str_end", 3},
                                {"period", -1}});
    for (const char* org : {"R", "A"}) {
        row(org, 1, 2110, "1", "1");
        row(org, 2, 2111, "2", "2");
    }
    const Snapshot ownA = snapshot("A");
    EXPECT_EQ(do_corr_for_x_parent(treeAt("A"), reportOf("A"), condition(), 0, {}), 1);
    const Snapshot markedR = {{1, {"1.00", "1.00", false}}, {2, {"2.00", "-1.00", false}}};
    EXPECT_EQ(snapshot("R"), markedR);
    EXPECT_EQ(snapshot("A"), ownA);

    row("R", 3, 2112, "3", "3");
    EXPECT_EQ(do_corr_for_x_parent(treeAt("R"), reportOf("R"), condition(), 0, {}), 1);  // the root's own
    // A's folder has no report catalogue of its own.
    EXPECT_THROW(do_corr_for_x_parent(treeAt("A1"), reportOf("A1"), condition(), 0, {}), ConsolidationError);
}

}  // namespace
}  // namespace pelt::framework::consolidation
