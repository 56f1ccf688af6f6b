/*
 * Checks how a parent organisation's list annex takes in its subordinates' rows and lets them go
 * again while its own rows stay. The grant tests write rows straight into an organisation's table,
 * drive a form opened on that table and compare the whole list as one string. Two shorter tests
 * cover the blank row an Annex 17 form inserts and the month and year words at the end of a year.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/annex/date_words.h"
#include "framework/report/cells.h"
#include "reports/annexes/kpk/kpk_fixture.h"
#include "reports/annexes/kpk/list_annexes.h"

namespace pelt::reports::annexes::kpk {
namespace {

const db::DateText kSigned{"2026-03-02"};

// The form, grant() and rows() have to agree on the date, kpk -1 and p_adi_tp 1; a row stored
// under another key would not appear in the compared list.
class Annex32 : public KpkAnnexFixture {
protected:
    db::Table& grants(const std::string& org) { return table(org, "d_29y_n"); }
    std::unique_ptr<framework::annex::AnnexForm> open(const std::string& org) {
        return KpkAnnexFixture::open(annex32(), {}, -1, org);
    }
    // used must be valid decimal text, since the parse result is dereferenced at once.
    void grant(const std::string& org, const std::string& number, const char* used,
               const db::DateText& date = kSigned) {
        grants(org).insert(db::FieldValues{{"datvz", kDate},
                                           {"p_adi_tp", 1},
                                           {"kpk", -1},
                                           {"c1", org},
                                           {"c2", number},
                                           {"d1", date},
                                           {"n2", *db::Decimal::parse(used)}});
    }
    // "c1:c2=n2" of the report's rows in row-number order, then stored order.
    std::string rows(const std::string& org) {
        framework::report::ReportCondition shown;
        shown.add("datvz", kDate).add("kpk", -1).add("p_adi_tp", 1);
        std::string out;
        for (const db::Record& r : grants(org).fetch(shown.toQuery(grants(org).decl(), "nstr")))
            out += std::string(r["c1"].text()) + ":" + std::string(r["c2"].text()) + "=" +
                   framework::report::amountOf(r["n2"]).toString(2) + " ";
        // Each row ends in a space, the last one too, which is why the expected strings do.
        return out;
    }
};

// Both subordinates have a grant G1. The lists are joined and not merged by number, so 3.00 and
// 5.00 stay two rows told apart by c1.
TEST_F(Annex32, SubordinatesListsAppendAndComeBackOutLeavingOwnRows) {
    grant("A", "OWN", "9");
    grant("A1", "G1", "5");
    grant("A2", "G1", "3");
    auto form = open("A");
    form->do_sum_uorg(0);
    EXPECT_EQ(rows("A"), "A:OWN=9.00 A2:G1=3.00 A1:G1=5.00 ");
    EXPECT_TRUE(form->l_uorg_sum);

    grant("A1", "G2", "1");
    form->do_sum_uorg(0);  // adding again replaces each subordinate's rows
    EXPECT_EQ(rows("A"), "A:OWN=9.00 A2:G1=3.00 A1:G1=5.00 A1:G2=1.00 ");

    form->do_sum_uorg(1);
    EXPECT_EQ(rows("A"), "A:OWN=9.00 ");
    EXPECT_FALSE(form->l_uorg_sum);
}

// The carrying up is started from A1's form, yet A receives A2's rows as well. The flag is then
// true on a form of A opened afterwards, so it does not depend on the form that did the carrying.
TEST_F(Annex32, CarriedUpAsAddingAppendsThemAndTheParentsOwnRowsStay) {
    grant("A", "OWN", "9");
    grant("A2", "G1", "3");
    grant("A2", "G2", "4", db::DateText{"2026-04-01"});
    auto form = open("A1");
    // A1's list is emptied first so that G1 and G2 are its only rows when it is carried up.
    form->deleteAllRows();
    grant("A1", "G1", "5");
    grant("A1", "G2", "1");
    form->do_sum_org_all();
    const std::string carried = "A:OWN=9.00 A2:G1=3.00 A2:G2=4.00 A1:G1=5.00 A1:G2=1.00 ";
    EXPECT_EQ(rows("A"), carried);
    form = open("A");
    EXPECT_TRUE(form->l_uorg_sum);
    form->do_sum_uorg(1);
    EXPECT_EQ(rows("A"), "A:OWN=9.00 ");
    form->do_sum_uorg(0);
    EXPECT_EQ(rows("A"), carried);
}

TEST_F(KpkAnnexFixture, Annex17InsertsABlankLoanRowOfItsProgramme) {
    auto form = open(annex17(), {}, 1101, "A");
    ASSERT_TRUE(form->insertRow());
    // Fetching by the form's own condition shows that the new row belongs to the report that was
    // opened.
    const auto rows = form->table().fetch(form->condition().toQuery(form->table().decl()));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(framework::report::wholeOf(rows[0]["kpk"]), 1101);
    EXPECT_EQ(framework::report::wholeOf(rows[0]["nstr"]), 0);
}

// One day after 31 December 2026 is 1 January 2027, so month and year both roll over. The six
// spaces before 2027 are part of the value.
TEST(LoanAndGrantWords, ThirtyFirstDecemberSaysJanuaryOfTheNextYear) {
    for (const auto& annex : {annex32(), annex17()}) {
        const auto words = framework::annex::formDateWords(annex.formPrint.words, {2026, 12, 31},
                                                           annex.formPrint.nominativeMonth);
        EXPECT_EQ(words.MyMonth, "Січень");
        EXPECT_EQ(words.MyYear, "      2027") << "the day after the report";
    }
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
