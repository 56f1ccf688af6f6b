/*
 * Checks an annex with a fixed list of nine codes, kept in one table for two kinds of debt that dk
 * tells apart: 1 for annex 20 and 2 for annex 21. Tests type rows for several organisations, open
 * the form for one of them, then seed it, merge the subordinates or push the report up, and
 * compare the rows as a string. Queries and edits have to carry dk, or one annex would change the
 * other's rows.
 */
#include "reports/annexes/kpk/annex20.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/kpk/kpk_fixture.h"

namespace pelt::reports::annexes::kpk {
namespace {

using framework::annex::AnnexForm;

constexpr std::int64_t kKpk = 1101;

class Annex20 : public KpkAnnexFixture {
protected:
    db::Table& table(const std::string& org) { return KpkAnnexFixture::table(org, "d_21"); }
    std::unique_ptr<AnnexForm> open(std::int64_t dk = 1, const std::string& org = "A") {
        return KpkAnnexFixture::open(annex20(dk), {}, kKpk, org);
    }
    // The default date is the fixture's report date, so such a row belongs to the open report;
    // another date places it in a different one. The numbers 10, 20 and 50 passed by the tests put
    // typed rows at their place among the seeded ones when sorted by nstr, while 0 puts a row
    // first.
    void row(const std::string& org, std::int64_t kekv, const char* n1, std::int64_t dk = 1,
             std::int64_t nstr = 0, const char* date = "2026-09-30") {
        table(org).insert(db::FieldValues{{"datvz", db::DateText{date}},
                                          {"dk", dk},
                                          {"p_adi_tp", 1},
                                          {"kpk", kKpk},
                                          {"kekv", kekv},
                                          {"nstr", nstr},
                                          {"s1", "причина"},
                                          {"n1", *db::Decimal::parse(n1)}});
    }
    // "kekv:n1" of the report in row-number order, "+" for a consolidated row.
    std::string rows(const std::string& org = "A", std::int64_t dk = 1) {
        // Leaving dk out would mix both annexes into one string, since they share date, programme
        // and type.
        framework::report::ReportCondition shown;
        shown.add("datvz", kDate).add("kpk", kKpk).add("p_adi_tp", 1).add("dk", dk);
        std::string out;
        for (const db::Record& r : table(org).fetch(shown.toQuery(table(org).decl(), "nstr")))
            out += framework::report::codeOf(r["kekv"]) + ":" +
                   framework::report::amountOf(r["n1"]).toString(0) + (r["is_sum"].logical() ? "+ " : " ");
        return out;
    }
};

// A freshly seeded report: all nine codes at zero, in row-number order and without a consolidation
// mark.
const char* const kNine = "1110:0 1120:0 1132:0 1133:0 1160:0 1171:0 1172:0 1340:0 5000:0 ";

// Seeding looks for each code within its own dk. The typed 1120 with 7 is not doubled, and the
// 1110 of kind 2 does not count as present for kind 1, which gets its own at zero.
TEST_F(Annex20, ListAddsTheNineRowsTheReportLacksToItsOwnDebtKindOnly) {
    row("A", 1120, "7", 1, 20);
    row("A", 1110, "3", 2, 10);
    auto receivables = open(1);
    receivables->seed();
    EXPECT_EQ(rows(), "1110:0 1120:7 1132:0 1133:0 1160:0 1171:0 1172:0 1340:0 5000:0 ");
    EXPECT_EQ(rows("A", 2), "1110:3 ") << "annex 21 of the same report keeps its rows";

    // Nine listed rows and the added one make 10, which holds only if insertRow writes the dk of
    // the open form.
    receivables->insertRow();
    EXPECT_EQ(table("A").count({.where = "dk = 1"}), 10) << "an added row belongs to the open annex";
    auto payables = open(2);
    payables->seed();
    EXPECT_EQ(rows("A", 2), "1110:3 1120:0 1132:0 1133:0 1160:0 1171:0 1172:0 1340:0 5000:0 ");
}

// A -1 is passed over on both sides: 1120 ends at 5 because the -1 of A2 adds nothing, and 1340
// keeps its own -1 though A1 has 4 there. Taking back brings the 5 to 0, leaves the -1 and clears
// the marks.
TEST_F(Annex20, SubordinatesMergeIntoTheFirstRowOfTheirCode) {
    auto form = open();
    form->seed();
    table("A").update(table("A").fetch({.where = "kekv = 1340"}).front().recno(), {{"n1", db::Decimal(-1)}});
    row("A1", 1120, "5");
    row("A1", 1340, "4");
    row("A1", 2000, "9");  // a code the report lacks adds nothing
    row("A2", 1120, "-1");
    row("A2", 1110, "6", 2);  // the other annex
    form->do_sum_uorg(0);
    EXPECT_EQ(rows(), "1110:0+ 1120:5+ 1132:0+ 1133:0+ 1160:0+ 1171:0+ 1172:0+ 1340:-1+ 5000:0+ ");
    form->do_sum_uorg(1);
    EXPECT_EQ(rows(), std::string(kNine).replace(std::string(kNine).find("1340:0"), 6, "1340:-1"));
}

// One call from A1 rebuilds A and then R. A gets 1120 = 5 + 2 = 7, and R gets 7 + 10 = 17 with the
// amount of B. The 99 on code 2000 stays at A unmarked and does not reach R.
TEST_F(Annex20, PushUpBuildsEveryAncestorFromItsOwnRowsAndItsChildren) {
    row("A1", 1120, "5", 1, 20);
    row("A2", 1120, "2", 1, 20);
    row("A2", 1160, "1", 1, 50);
    row("B", 1120, "10", 1, 20);
    row("A", 2000, "99", 1, 100);  // typed at the parent: kept, a row of its own, after the push-up
    row("A", 1120, "50", 2, 20);   // the parent's annex 21 is left alone
    row("A", 1120, "40", 1, 20, "2026-06-30");
    open(1, "A1")->do_sum_org_all();
    EXPECT_EQ(rows("A"), "1110:0+ 1120:7+ 1132:0+ 1133:0+ 1160:1+ 1171:0+ 1172:0+ 1340:0+ 5000:0+ 2000:99 ");
    EXPECT_EQ(rows("R"), "1110:0+ 1120:17+ 1132:0+ 1133:0+ 1160:1+ 1171:0+ 1172:0+ 1340:0+ 5000:0+ ");
    EXPECT_EQ(rows("A", 2), "1120:50 ");
    EXPECT_EQ(table("A").count({.where = "datvz = '2026-06-30'"}), 1);
    EXPECT_EQ(rows("A1"), "1120:5 ") << "the current organisation's report stays";
}

// A1 has no rows, so the push-up writes the nine zero rows there first and its ancestors then get
// theirs, marked. In the test before, A1 held one row and gained none.
TEST_F(Annex20, AnEmptyReportIsSeededBeforeItGoesUp) {
    open(1, "A1")->do_sum_org_all();
    EXPECT_EQ(rows("A1"), kNine);
    EXPECT_EQ(rows("A"), "1110:0+ 1120:0+ 1132:0+ 1133:0+ 1160:0+ 1171:0+ 1172:0+ 1340:0+ 5000:0+ ");
}

TEST_F(Annex20, PrintsByDebtKindWithTheDayAfter) {
    row("A", 1120, "7", 1, 20);
    row("A", 1120, "8", 2, 20);
    for (const std::int64_t dk : {1, 2}) {
        const auto annex = annex20(dk);
        EXPECT_EQ(annex.formPrint.layout, dk == 1 ? "dod20_km" : "dod21_km");
        EXPECT_EQ(annex.formPrint.plainLayout, dk == 1 ? "_dod20_km" : "_dod21_km");
        framework::report::ReportCondition shown;
        shown.add("dk", dk);
        // The heading date comes from the id and not from the rows, which are dated 2026. The last
        // day of a year is used because its next day changes day, month and year at once.
        auto id = reportOf(kKpk);
        id.ddate = {2010, 12, 31};
        const print::PrintJob job =
            formPrintJob(annex, table("A").fetch(shown.toQuery(table("A").decl())), id, {}, {});
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_NE(result.html.find(dk == 1 ? "дебіторської" : "кредиторської"), std::string::npos);
        EXPECT_NE(result.html.find("станом на 1 Січня 2011 року"), std::string::npos) << "the day after";
    }
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
