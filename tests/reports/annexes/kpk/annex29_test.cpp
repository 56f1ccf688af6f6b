#include <gtest/gtest.h>

#include <string>

#include "framework/report/cells.h"
#include "reports/annexes/kpk/annex29.h"
#include "reports/annexes/kpk/kpk_fixture.h"

namespace pelt::reports::annexes::kpk {
namespace {

constexpr std::int64_t kKpk = 1101;

class Annex29 : public KpkAnnexFixture {
protected:
    db::Table& lines(const std::string& org) { return table(org, "dod17_n"); }
    std::unique_ptr<framework::annex::AnnexForm> open(const std::string& org = "A", std::int64_t kpk = kKpk) {
        return KpkAnnexFixture::open(annex29(), annex29Hooks(), kpk, org);
    }
    // The condition kpk > 0 selects the line in every real programme of the organisation at once
    // and leaves the report of all programmes, kpk -1, alone. Both amounts are overwritten.
    void set(const std::string& org, std::int64_t nstr, const char* past, const char* current) {
        framework::report::ReportCondition at;
        at.add("datvz", kDate).add("p_adi_tp", 1).add("nstr", nstr).add("kpk", 0, framework::report::CompareOp::Gt);
        for (const db::Record& r : lines(org).fetch(at.toQuery(lines(org).decl())))
            lines(org).update(r.recno(), {{"sum_min", *db::Decimal::parse(past)},
                                          {"sum_pot", *db::Decimal::parse(current)}});
    }
    // "nstr nomer=sum_min/sum_pot" of the lines with an amount, in line order.
    std::string amounts(const std::string& org = "A", std::int64_t kpk = kKpk) {
        framework::report::ReportCondition shown;
        shown.add("datvz", kDate).add("kpk", kpk).add("p_adi_tp", 1);
        std::string out;
        for (const db::Record& r : lines(org).fetch(shown.toQuery(lines(org).decl(), "nstr"))) {
            const auto past = framework::report::amountOf(r["sum_min"]);
            const auto current = framework::report::amountOf(r["sum_pot"]);
            // Lines with two zeros are skipped, so the expected strings stay short; a line with
            // one amount is shown in full.
            if (past.isZero() && current.isZero()) continue;
            out += std::to_string(framework::report::wholeOf(r["nstr"])) + " " +
                   std::string(r["nomer"].text()) + "=" + past.toString(2) + "/" + current.toString(2) + " ";
        }
        return out;
    }
};

TEST_F(Annex29, TenLinesAddedOnceAndTotalledLeavingOutTheBreakdown) {
    auto form = open();
    form->seed();
    form->seed();
    EXPECT_EQ(lines("A").count(), 10);
    set("A", 1, "100", "10");
    set("A", 2, "40", "0");
    set("A", 3, "7", "7");
    set("A", 4, "5", "5");
    form->DoSum();
    EXPECT_EQ(amounts(),
              "1 1=100.00/10.00 2 1.1=40.00/0.00 3 1.2=7.00/7.00 4 2=5.00/5.00 10 0=105.00/15.00 ");
}

TEST_F(Annex29, TotalLineDeletedComesBackNumberedAndNamed) {
    auto form = open();
    form->seed();
    framework::report::ReportCondition total;
    total.add("nstr", 10);
    lines("A").markDeleted(total.toQuery(lines("A").decl()));
    set("A", 9, "2", "3");
    form->DoSum();
    EXPECT_EQ(amounts(), "9 7=2.00/3.00 10 0=2.00/3.00 ");
}

TEST_F(Annex29, SubordinatesMergeIntoTheirLinesKeepingCrossMarks) {
    for (const char* org : {"A", "A1", "A2"}) {
        auto seeded = open(org);
        seeded->seed();
    }
    set("A", 4, "10", "-1");
    set("A", 5, "30", "0");
    set("A1", 4, "5", "2");
    set("A2", 5, "-1", "4");
    auto form = open();
    // The own total is brought up to date first; the subordinates' untotalled line 10 adds nothing.
    form->do_sum_uorg(0);
    EXPECT_EQ(amounts(), "4 2=15.00/-1.00 5 3=30.00/4.00 10 0=40.00/0.00 ");
    form->do_sum_uorg(1);
    EXPECT_EQ(amounts(), "4 2=10.00/-1.00 5 3=30.00/0.00 10 0=45.00/4.00 ");
}

// The listed lines carry the window's period, which the report of all programmes sums by.
TEST_F(Annex29, ListedLinesOfAProgrammeReachTheReportOfAllProgrammes) {
    open()->seed();
    KpkAnnexFixture::open(annex29(), annex29Hooks(), 2202, "A")->seed();
    set("A", 4, "10", "1");
    auto all = open("A", -1);
    all->seed();
    all->do_sum_for_all_kpk();
    EXPECT_EQ(amounts("A", -1), "4 2=20.00/2.00 ");
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
