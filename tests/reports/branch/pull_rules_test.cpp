/*
 * Checks the rules that pull figures from one report table into another. The first tests read a
 * rule's two texts without a database: the left one names the target field and row, the right one
 * the signed terms to sum. The later tests store rules in is_connect, fill the report tables and
 * run the pull for one form and date, then read the targets back by record number. Rules run in
 * stored order and may read what an earlier one wrote, so the order of the rule() calls decides
 * the expected figures.
 */
#include <gtest/gtest.h>

#include "branch_fixture.h"
#include "platform/db/db_error.h"
#include "reports/branch/pull_rules.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;
using Status = PulledRule::Status;

// The stored rows take their date from this text and the pull takes kDay, so the two must name the
// same day, or no row would match.
constexpr const char* kDate = "2026-03-31";
constexpr const char* kOtherDate = "2026-02-28";
constexpr text::Date kDay{2026, 3, 31};

// The window must be one that has a form: findPullForm gives nullptr for others, such as
// work_zvit, and the result is dereferenced here.
const PullForm& form(std::string_view window) { return *findPullForm(window); }

// The members after status are compared just for rules that apply, so the other cases leave them
// at their defaults.
struct ReadCase {
    const char* expr1;
    const char* expr2;
    Status status;
    const char* field = "";
    int row = 0;
    std::vector<PullTerm> terms = {};
};

TEST(PullRuleText, ReadByPositions) {
    // A sign belongs to the term before it: in the first case "+" after row 5 adds it and the
    // closing "-" subtracts row 6. Blanks are dropped inside a term, but one before the target's
    // table makes the rule another form's. One unclosed bracket spoils the whole rule, even with a
    // good term ahead of it. The field nstr exists in tep_zvit, yet it is refused as a target.
    const std::vector<ReadCase> cases = {
        {"[TEP_ZVIT;sum_plan;10]",
         "[ZATR_VUZ;psum_all;5]+[zatr_vuz;FSUM_ALL;6]-",
         Status::Applies,
         "sum_plan",
         10,
         {{"zatr_vuz", "psum_all", 5, false}, {"zatr_vuz", "fsum_all", 6, true}}},
        // lower case selects, blanks around the target's field and row are ignored, anything after "]" too
        {"[tep_zvit; SUM_ZVIT ; 07 ] rest", "", Status::Applies, "sum_zvit", 7},
        // the sign is the character right after the term: a blank before "-" adds
        {"[TEP_ZVIT;zal;1]",
         "[ ZATR_VUZ ; psum_all ; 05 ] -[MARKA_VUZ;v_p_vaga;2]-",
         Status::Applies,
         "zal",
         1,
         {{"zatr_vuz", "psum_all", 5, false}, {"marka_vuz", "v_p_vaga", 2, true}}},
        {"[ZATR_VUZ;psum_all;1]", "", Status::OtherForm},
        {"[ TEP_ZVIT;sum_plan;1]", "", Status::OtherForm},
        {"[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all;5][ZATR_VUZ;fsum_all;6", Status::Unbalanced},
        {"[TEP_ZVIT;sum_plan;1]", "[WORK_ZVIT;sum_plan;1]", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;zatr_spr;1]", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;nosuch;1]", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all;1a]", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all;-1]", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all]", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all;5];[ZATR_VUZ;fsum_all;6]", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all;5;6]", Status::Unresolved},
        {"[TEP_ZVIT;nstr;1]", "", Status::Unresolved},
        {"[TEP_ZVIT;tep_spr;1]", "", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan]", "", Status::Unresolved},
        {"[TEP_ZVIT;sum_plan;x]", "", Status::Unresolved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expr1) + " = " + c.expr2);
        const auto rule = readRule(form("tep_zvit"), c.expr1, c.expr2);
        EXPECT_EQ(rule.status, c.status);
        if (c.status == Status::Unresolved) {
            EXPECT_FALSE(rule.reason.empty());
        }
        if (c.status != Status::Applies) continue;
        EXPECT_EQ(rule.field, c.field);
        EXPECT_EQ(rule.row, c.row);
        // Stops the case on a wrong count, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(rule.terms.size(), c.terms.size());
        for (std::size_t i = 0; i < c.terms.size(); ++i) {
            EXPECT_EQ(rule.terms[i].table, c.terms[i].table);
            EXPECT_EQ(rule.terms[i].field, c.terms[i].field);
            EXPECT_EQ(rule.terms[i].row, c.terms[i].row);
            EXPECT_EQ(rule.terms[i].subtract, c.terms[i].subtract);
        }
    }
}

// The prefix is a table name and can differ from the window: marka_zvit answers to marka_vuz. It
// must match whole, so ZATR_PLAN_VUZ is not taken for zatr_vuz.
TEST(PullRuleText, EachFormTakesItsOwnPrefix) {
    EXPECT_EQ(readRule(form("zatr_plan_vuz"), "[zatr_plan_vuz;n1;3]", "").status, Status::Applies);
    EXPECT_EQ(readRule(form("zatr_vuz"), "[ZATR_VUZ;fproc_post;3]", "").status, Status::Applies);
    EXPECT_EQ(readRule(form("marka_zvit"), "[marka_vuz;t_f_kal;3]", "").status, Status::Applies);
    EXPECT_EQ(readRule(form("zatr_vuz"), "[ZATR_PLAN_VUZ;n1;3]", "").status, Status::OtherForm);
    EXPECT_EQ(findPullForm("work_zvit"), nullptr);
}

class PullTest : public ::testing::Test {
protected:
    // Declared before org, which lives inside it: members are destroyed in reverse order, so the
    // folder outlasts the database.
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};

    std::int64_t put(const char* table, db::FieldValues values) {
        return db::Table::stored(org.db(), table).insert(values);
    }
    // A deleted rule is stored first and then marked, so it keeps its place in the table and the
    // pull has to skip it.
    void rule(const char* expr1, const char* expr2, bool deleted = false) {
        const auto recno = put("is_connect", {{"expr1", expr1}, {"expr2", expr2}});
        if (deleted) db::Table::stored(org.db(), "is_connect").markDeleted(recno);
    }
    // Reads by record number, since several rows here share nstr and date; the record must exist.
    db::Decimal value(const char* table, std::int64_t recno, const char* field) {
        return (*db::Table::stored(org.db(), table).get(recno))[field].decimal();
    }
};

TEST_F(PullTest, RulesApplyInStoredOrderOverTheRowsOfTheDate) {
    // Rows with the same number and date are summed: 100.00 + 20.50 = 120.50. The 999 of the other
    // date stays out, as does the deleted 1000 below.
    put("zatr_vuz", {{"nstr", 5}, {"datvz", day(kDate)}, {"psum_all", amount("100.00")}});
    put("zatr_vuz", {{"nstr", 5}, {"datvz", day(kDate)}, {"psum_all", amount("20.50")}});
    put("zatr_vuz", {{"nstr", 5}, {"datvz", day(kOtherDate)}, {"psum_all", amount("999")}});
    const auto cost6 = put("zatr_vuz", {{"nstr", 6}, {"datvz", day(kDate)}, {"fsum_all", amount("30.25")}});
    const auto gone = put("zatr_vuz", {{"nstr", 6}, {"datvz", day(kDate)}, {"fsum_all", amount("1000")}});
    db::Table::stored(org.db(), "zatr_vuz").markDeleted(gone);
    put("zatr_plan_vuz", {{"nstr", 3}, {"datvz", day(kDate)}, {"n1", amount("0.125")}});
    // The 5 in zal is there to survive the unbalanced rule. The next row has the same number and
    // date, and both must receive the results.
    const auto first10 = put("tep_zvit", {{"nstr", 10}, {"datvz", day(kDate)}, {"zal", amount("5")}});
    const auto second10 = put("tep_zvit", {{"nstr", 10}, {"datvz", day(kDate)}});
    const auto other10 =
        put("tep_zvit", {{"nstr", 10}, {"datvz", day(kOtherDate)}, {"sum_plan", amount("3")}});
    // The 4 must outlive a deleted rule, while the 9 must be replaced by 0, because a rule without
    // terms still writes.
    const auto row11 = put(
        "tep_zvit", {{"nstr", 11}, {"datvz", day(kDate)}, {"zal", amount("4")}, {"ppyt_vaga", amount("9")}});

    rule("[TEP_ZVIT;sum_plan;10]", "[ZATR_VUZ;psum_all;5]+[ZATR_VUZ;fsum_all;6]-");  // 120.50 - 30.25
    // Reads sum_plan after the rule above has written 90.25 into both rows numbered 10, hence the
    // 2: -30.25 + 180.50 = 150.25. In the opposite order the sum would still be empty.
    rule("[tep_zvit;sum_zvit;10]", "[ZATR_VUZ;fsum_all;6]-[TEP_ZVIT;sum_plan;10]");  // -30.25 + 2 * 90.25
    rule("[TEP_ZVIT;ppyt_vaga;11]", "");                                             // no terms: 0
    rule("[TEP_ZVIT;sum_plan;11]", "");                                              // 0, then
    // The blank before "-" makes the term add, so the result is 120.50 and not -120.50.
    rule("[TEP_ZVIT;sum_plan;11]", "[ZATR_VUZ;psum_all;5] -");                       // 120.50 wins
    rule("[TEP_ZVIT;zal;10]", "[ZATR_VUZ;psum_all;5][ZATR_VUZ;fsum_all;6");          // unbalanced
    rule("[TEP_ZVIT;zal;11]", "[ZATR_VUZ;psum_all;5]", true);                        // deleted
    rule("[ZATR_VUZ;psum_all;6]", "[TEP_ZVIT;sum_plan;11]");                         // another form's
    rule("[TEP_ZVIT;vp_p;10]", "[WORK_ZVIT;sum_plan;1]");                            // listed
    rule("[TEP_ZVIT;vp_a;99]", "[ZATR_VUZ;psum_all;5]");                             // no such row
    rule("[TEP_ZVIT;vp_v;10]", "[ZATR_VUZ;psum_all;5]-[ZATR_VUZ;fsum_all;6]-");      // -120.50 - 30.25
    rule("[TEP_ZVIT;vr_p;11]", "[ZATR_PLAN_VUZ;n1;3]-");                             // -0.125

    const auto result = pull(org.db(), form("tep_zvit"), kDay);

    // Of the twelve rules, the unbalanced, the deleted, the other form's and the unresolved one
    // drop out. The rule for row 99 counts as applied although it finds no row to write.
    EXPECT_EQ(result.applied, 8);
    // The unbalanced rule is passed over without being listed; just the one naming WORK_ZVIT is
    // reported.
    ASSERT_EQ(result.unresolved.size(), 1u);
    EXPECT_EQ(result.unresolved[0].expr1, "[TEP_ZVIT;vp_p;10]");
    EXPECT_NE(unresolvedMessage(result.unresolved).find("[WORK_ZVIT;sum_plan;1]"), std::string::npos);
    for (const auto recno : {first10, second10}) {
        SCOPED_TRACE(recno);
        EXPECT_EQ(value("tep_zvit", recno, "sum_plan"), amount("90.25"));
        EXPECT_EQ(value("tep_zvit", recno, "sum_zvit"), amount("150.25"));
        EXPECT_EQ(value("tep_zvit", recno, "vp_v"), amount("-150.75"));
        EXPECT_EQ(value("tep_zvit", recno, "vp_p"), amount("0"));
    }
    EXPECT_EQ(value("tep_zvit", first10, "zal"), amount("5"));
    EXPECT_EQ(value("tep_zvit", other10, "sum_plan"), amount("3"));
    EXPECT_EQ(value("tep_zvit", row11, "sum_plan"), amount("120.50"));
    EXPECT_EQ(value("tep_zvit", row11, "zal"), amount("4"));
    EXPECT_EQ(value("tep_zvit", row11, "ppyt_vaga"), amount("0"));
    // The source holds 0.125 and the target keeps two decimals, so the half is rounded away from
    // zero.
    EXPECT_EQ(value("tep_zvit", row11, "vr_p"), amount("-0.13"));
    // Would be 120.50 if the rule aimed at ZATR_VUZ had run in this form's pull.
    EXPECT_EQ(value("zatr_vuz", cost6, "psum_all"), amount("0"));

    // a second press gives the same figures: every target is replaced, not added to
    pull(org.db(), form("tep_zvit"), kDay);
    EXPECT_EQ(value("tep_zvit", first10, "sum_plan"), amount("90.25"));
    // Stays the same because the first rule rewrites sum_plan before this sum reads it again.
    EXPECT_EQ(value("tep_zvit", first10, "sum_zvit"), amount("150.25"));
}

// In this form the target's number is looked up in marka_spr.nstr_plan, and the brand's pkey then
// leads to its marka_vuz row of the date. Row 30 gives B1, while the source term's 2 is a plain
// nstr and finds B2's 12.5.
TEST_F(PullTest, BrandReportWritesTheFirstRowOfTheBrandOfThePlanRow) {
    put("marka_spr", {{"pkey", "B1"}, {"nstr", 1}, {"nstr_plan", 30}});
    put("marka_spr", {{"pkey", "B2"}, {"nstr", 2}, {"nstr_plan", 40}});
    const auto gone = put("marka_spr", {{"pkey", "B3"}, {"nstr", 3}, {"nstr_plan", 50}});
    db::Table::stored(org.db(), "marka_spr").markDeleted(gone);
    put("marka_vuz",
        {{"marka_spr", "B2"}, {"nstr", 2}, {"datvz", day(kDate)}, {"v_f_obsyag", amount("12.5")}});
    // Stored ahead of B1's rows of the date, so taking the first row without checking the date
    // would hit this one.
    const auto otherDay = put("marka_vuz", {{"marka_spr", "B1"}, {"nstr", 1}, {"datvz", day(kOtherDate)}});
    const auto first = put("marka_vuz", {{"marka_spr", "B1"}, {"nstr", 1}, {"datvz", day(kDate)}});
    const auto second = put("marka_vuz", {{"marka_spr", "B1"}, {"nstr", 1}, {"datvz", day(kDate)}});
    // This row itself is live; it must stay at 0 because its brand is deleted in marka_spr.
    const auto marked = put("marka_vuz", {{"marka_spr", "B3"}, {"nstr", 3}, {"datvz", day(kDate)}});

    rule("[marka_vuz;v_p_obsyag;30]", "[MARKA_VUZ;v_f_obsyag;2]");  // by nstr_plan; the source by nstr
    rule("[MARKA_VUZ;v_p_vaga;50]", "[MARKA_VUZ;v_f_obsyag;2]");    // the brand is marked
    rule("[MARKA_VUZ;v_p_vaga;1]", "[MARKA_VUZ;v_f_obsyag;2]");     // no brand plans row 1
    const auto result = pull(org.db(), form("marka_zvit"), kDay);

    // All three rules count, though the last two find no brand and write nothing.
    EXPECT_EQ(result.applied, 3);
    EXPECT_EQ(value("marka_vuz", first, "v_p_obsyag"), amount("12.5"));
    // Unlike tep_zvit, where both matching rows are written, a second row of the same brand and
    // date is left alone.
    EXPECT_EQ(value("marka_vuz", second, "v_p_obsyag"), amount("0"));
    EXPECT_EQ(value("marka_vuz", otherDay, "v_p_obsyag"), amount("0"));
    EXPECT_EQ(value("marka_vuz", marked, "v_p_vaga"), amount("0"));
    EXPECT_EQ(value("marka_vuz", first, "v_p_vaga"), amount("0"));
}

TEST_F(PullTest, AMissingTableLeavesEveryTargetAsItWas) {
    const auto row = put("tep_zvit", {{"nstr", 1}, {"datvz", day(kDate)}, {"sum_plan", amount("7")}});
    put("zatr_vuz", {{"nstr", 5}, {"datvz", day(kDate)}, {"psum_all", amount("100")}});
    rule("[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all;5]");
    rule("[TEP_ZVIT;sum_zvit;1]", "[MARKA_PLAN_VUZ;f_pvg1_1;1]");
    // Dropped after the rules are stored, so the second rule names a known table that is absent
    // from the database. That raises an error instead of adding to the unresolved list.
    org.db().dropTable("marka_plan_vuz");

    EXPECT_THROW(pull(org.db(), form("tep_zvit"), kDay), db::DbError);
    // The first rule does not need the dropped table and alone would have written 100; the old 7
    // shows that a failed pull leaves no partial result.
    EXPECT_EQ(value("tep_zvit", row, "sum_plan"), amount("7"));
}

}  // namespace
}  // namespace pelt::reports::branch
