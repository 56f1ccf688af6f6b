/*
 * Checks an annex that lists fines, with one closing row that sums them over all programmes.
 * Consolidation copies the subordinates' fines under the organisation's own and makes the closing
 * row anew, and adding again first removes what was copied before. Tests compare "name:sum"
 * strings, where the closing row's name ends in a colon itself and so shows two.
 */
#include "reports/annexes/kpk/annex27.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/annex/date_words.h"
#include "framework/report/cells.h"
#include "reports/annexes/kpk/kpk_fixture.h"

namespace pelt::reports::annexes::kpk {
namespace {

using framework::annex::AnnexForm;

class Annex27 : public KpkAnnexFixture {
protected:
    db::Table& table(const std::string& org) { return KpkAnnexFixture::table(org, "dod_18"); }
    std::unique_ptr<AnnexForm> open(const std::string& org = "A") {
        return KpkAnnexFixture::open(annex27(), {}, -1, org);
    }
    // A fine has number 0 and a total row 9999, so sorting by nstr puts the total last. The
    // default programme 0 stands for a fine that has none yet.
    void fine(const std::string& org, const char* body, const char* sum, std::int64_t nstr = 0,
              std::int64_t kpk = 0) {
        table(org).insert(db::FieldValues{{"datvz", kDate},
                                          {"p_adi_tp", 1},
                                          {"kpk", kpk},
                                          {"nstr", nstr},
                                          {"cname", std::string(body)},
                                          {"ssum", *db::Decimal::parse(sum)}});
    }
    // "name:sum" of the report in row-number order (entry order within one number).
    std::string fines(const std::string& org = "A") {
        std::string out;
        for (const db::Record& r : table(org).fetch({.where = "p_adi_tp = 1", .order = "nstr"}))
            out += std::string(r["cname"].text()) + ":" + framework::report::amountOf(r["ssum"]).toString(0) +
                   " ";
        return out;
    }
};

// The total is 150 + 50 = 200, although the second fine belongs to another programme and names no
// body; both count. After the edit it becomes 150 + 70 = 220 in the same single row.
TEST_F(Annex27, TheTotalRowSumsEveryFineOfEveryProgramme) {
    fine("A", "Податкова", "150");
    fine("A", "", "50", 0, 1101);  // no body named, another programme
    auto form = open();
    form->DoSum();
    EXPECT_EQ(fines(), "Податкова:150 :50 Усього::200 ");
    // Stored amounts are compared in hundredths inside a where clause, so 50 is found as 5000.
    const auto second = table("A").fetch({.where = "ssum = 5000"});
    ASSERT_EQ(second.size(), 1u);
    table("A").update(second.front().recno(), {{"ssum", db::Decimal(70)}});
    form->DoSum();
    EXPECT_EQ(fines(), "Податкова:150 :70 Усього::220 ");
    // The first fine was typed with programme 0 too, yet the count is 1: opening the form has
    // given it a programme, and the new row gets one at the next opening.
    form->insertRow();
    EXPECT_EQ(table("A").count({.where = "kpk = 0 AND nstr = 0"}), 1)
        << "a new fine has no programme until the window opens again";
}

// The total of 36 is 1 + 5 + 10 + 20, made from the fines; the 30 in A1's own closing row is not
// copied.
TEST_F(Annex27, SubordinatesFinesAreAppendedTakenBackAndReplaced) {
    fine("A", "Власний", "1");
    fine("A1", "КРУ", "10");
    fine("A1", "ДПІ", "20");
    fine("A1", "Усього:", "30", 9999);
    fine("A2", "Казначейство", "5");
    auto form = open();
    form->do_sum_uorg(0);
    EXPECT_EQ(fines(), "Власний:1 Казначейство:5 КРУ:10 ДПІ:20 Усього::36 ")
        << "the subordinates' total rows are not appended; the own one is made";
    EXPECT_TRUE(form->l_uorg_sum);

    // A fine deleted at the subordinate has to vanish from A when the lists are added again. Three
    // rows remain, the own one and two copies; with the first round's copies still there it would
    // be six.
    table("A1").markDeleted(table("A1").fetch({.where = "ssum = 2000"}).front().recno());
    form->do_sum_uorg(0);
    EXPECT_EQ(fines().find("ДПІ"), std::string::npos) << "adding again replaces a subordinate's fines";
    EXPECT_EQ(table("A").count({.where = "p_adi_tp = 1 AND nstr = 0"}), 3);

    form->do_sum_uorg(1);
    EXPECT_EQ(fines(), "Власний:1 Усього::1 ") << "exactly the appended rows go";
    EXPECT_FALSE(form->l_uorg_sum);
}

// One call from A1 fills A from both its subordinates and then R from A and B. The 10 typed in
// A1's closing row is not carried up, so A's total is 10 + 5 = 15. Substrings are searched for, so
// the order of the copied fines is left open.
TEST_F(Annex27, ClosingAfterDeleteAllCarriesTheFinesUpAppended) {
    fine("A1", "КРУ", "10");
    fine("A1", "Усього:", "10", 9999);
    fine("A2", "ДПІ", "5");
    fine("B", "Казначейство", "7");
    open("A1")->do_sum_org_all();
    EXPECT_NE(fines("A").find("КРУ:10"), std::string::npos) << fines("A");
    EXPECT_NE(fines("A").find("ДПІ:5"), std::string::npos) << fines("A");
    EXPECT_NE(fines("A").find("Усього::15"), std::string::npos) << "the parent's own total, not a child's";
    EXPECT_NE(fines("R").find("КРУ:10"), std::string::npos) << fines("R");
    EXPECT_NE(fines("R").find("Казначейство:7"), std::string::npos) << fines("R");
}

// The words describe the report date itself, 30 September, and not the day after. The month stands
// in the nominative, as nominativeMonth asks.
TEST(Annex27Print, NamesTheReportDatesMonth) {
    const auto words = framework::annex::formDateWords(annex27().formPrint.words, {2026, 9, 30},
                                                       annex27().formPrint.nominativeMonth);
    EXPECT_EQ(words.MyMonth, "Вересень");
    EXPECT_NE(words.MyDay.find("30"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
