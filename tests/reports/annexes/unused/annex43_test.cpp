// Annex 43 of the special fund: the two fixed rows added once, merged by row number, every ancestor
// rebuilt from its children's rows on closing, the print's date words.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/annex/annex_form.h"
#include "framework/report/cells.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/unused/unused_annexes.h"
#include "reports/annexes/unused/unused_fixture.h"

namespace pelt::reports::annexes::unused {
namespace {

using framework::annex::AnnexForm;
using framework::report::amountOf;
using framework::report::wholeOf;
using kpk::kDate;

// Rows are written and read per organisation. In these tests A1 and A2 lie under A, and A and B
// under R.
class SpecialFund : public UnusedAnnexFixture {
protected:
    std::unique_ptr<AnnexForm> open(const std::string& org) { return openAnnex(specialFund(), {}, org); }
    // Writes a row straight into the organisation's table, past the form, so a test can set up
    // subordinates that were never opened.
    void row(const std::string& org, std::int64_t nstr, std::int64_t kpk, db::FieldValues cells,
             std::int64_t type = 1) {
        db::FieldValues values = {{"datvz", kDate}, {"p_adi_tp", type}, {"kpk", kpk}, {"nstr", nstr}};
        values.insert(values.end(), cells.begin(), cells.end());
        table(org, "d_43").insert(values);
    }
    // "nstr/kpk:field=v,..." of the type's rows by row number, cells other than 0.
    std::string rows(const std::string& org, std::int64_t type = 1) {
        db::Table& t = table(org, "d_43");
        framework::report::ReportCondition at;
        // Only the date and the type narrow the rows, so every programme shows and a report of
        // another type stays out.
        at.add("datvz", kDate).add("p_adi_tp", type);
        std::vector<db::Record> found = t.fetch(at.toQuery(t.decl()));
        // The query asks for no order, so the rows are sorted here before they are put into text.
        framework::report::sortByRowNumber(found);
        std::string out;
        for (const db::Record& r : found) {
            out += std::to_string(wholeOf(r["nstr"])) + "/" + std::to_string(wholeOf(r["kpk"])) + ":";
            for (const char* f : {"zat", "zal_p", "nad", "napr", "kas", "zal_k"})
                if (const std::string v = amountOf(r[f]).toString(0); v != "0")
                    out += std::string(f) + "=" + v + ",";
            out += " ";
        }
        return out;
    }
    static db::FieldValues cells(std::initializer_list<std::pair<const char*, int>> list) {
        db::FieldValues out;
        for (const auto& [f, v] : list) out.emplace_back(f, db::Decimal(v));
        return out;
    }
};

// The state right after seeding: two rows with crosses in three cells each and no amounts.
const std::string kFixed = "10/602100:nad=-1,kas=-1,zal_k=-1, 20/401201:zal_p=-1,kas=-1,zal_k=-1, ";

TEST_F(SpecialFund, TwoRowsOnceMergedByRowNumberAddSubtractAddAgain) {
    auto form = open("A");
    EXPECT_EQ(rows("A"), "") << "nothing on opening";
    // Called twice to show that the second call finds the rows and adds none.
    form->seed();
    form->seed();
    EXPECT_EQ(rows("A"), kFixed);
    // Types 100 into the parent's own row, so the merge has an amount of its own to keep.
    db::Table& t = table("A", "d_43");
    for (const db::Record& r : t.fetch())
        if (wholeOf(r["nstr"]) == 10) t.update(r.recno(), cells({{"zat", 100}}));
    row("A1", 10, 602100, cells({{"zat", 5}, {"nad", 7}}));
    row("A1", 20, 401201, cells({{"zat", 1}}));
    row("A2", 10, 602100, cells({{"zat", -1}, {"zal_p", 3}}));
    // Row 10 gets zat 100 + 5 = 105, with A2's -1 counted as 0, and zal_p 3. A1's 7 in nad is lost
    // against the parent's cross, which stays.
    const std::string added =
        "10/602100:zat=105,zal_p=3,nad=-1,kas=-1,zal_k=-1, 20/401201:zat=1,zal_p=-1,kas=-1,zal_k=-1, ";
    // 0 adds the subordinates' rows and 1 takes them away again; l_uorg_sum tells which state the
    // report is in.
    form->do_sum_uorg(0);
    EXPECT_EQ(rows("A"), added) << "an own -1 stays, a subordinate's adds nothing";
    EXPECT_TRUE(form->l_uorg_sum);
    form->do_sum_uorg(1);
    // Subtracting treats crosses as adding did: 105 - 5 is 100 and zal_p goes from 3 back to 0, so
    // no trace of the merge is left.
    EXPECT_EQ(rows("A"), "10/602100:zat=100,nad=-1,kas=-1,zal_k=-1, 20/401201:zal_p=-1,kas=-1,zal_k=-1, ");
    EXPECT_FALSE(form->l_uorg_sum);
    form->do_sum_uorg(0);
    EXPECT_EQ(rows("A"), added);
}

TEST_F(SpecialFund, ClosingBuildsEveryAncestorFromItsOwnAndItsChildrenOtherReportsKept) {
    row("A", 10, 602100, cells({{"zat", 100}}));
    row("A2", 10, 602100, cells({{"zat", -1}, {"zal_p", 3}}));
    row("A2", 30, 602100, cells({{"zat", 50}}));
    row("B", 10, 602100, cells({{"zat", 9}}));
    // A report of type 2 at the root; the carry-up for type 1 must leave its 77 alone.
    row("R", 10, 602100, cells({{"zat", 77}}), 2);
    // This 4 is deleted below, so row 20 of A and R must show no zat.
    row("A1", 20, 401201, cells({{"zat", 4}}));
    auto form = open("A1");
    // The answer is queued before the deletion that uses it.
    messages->answers = {true};
    form->deleteAllRows();
    // Starts at the emptied A1 and works upwards, first A, then R. R has no type 1 rows before
    // this, so its two rows come into being on the way: 100 from A and 9 from B make 109.
    form->do_sum_org_all();
    EXPECT_EQ(rows("A1"), kFixed) << "the emptied report gets its two rows first";
    EXPECT_EQ(rows("A"),
              "10/602100:zat=100,zal_p=3,nad=-1,kas=-1,zal_k=-1, 20/401201:zal_p=-1,kas=-1,zal_k=-1, ")
        << "the parent's typed 100 kept; row 30 finds no row and is dropped";
    EXPECT_EQ(rows("R"),
              "10/602100:zat=109,zal_p=3,nad=-1,kas=-1,zal_k=-1, 20/401201:zal_p=-1,kas=-1,zal_k=-1, ")
        << "A's 100 and B's 9";
    EXPECT_EQ(rows("R", 2), "10/602100:zat=77, ") << "another type is not touched";
}

TEST_F(SpecialFund, PrintsEveryProgrammeWithTheDayAfterInTheNominative) {
    row("A", 10, 602100, cells({{"zat", 1}}));
    row("A", 20, 401201, cells({{"zat", 2}}));
    db::Table& t = table("A", "d_43");
    const print::PrintJob job =
        formPrintJob(specialFund(), t.fetch(), {.ddate = {2008, 12, 31}, .nkpk = -1, .naditp = 1}, {}, {});
    EXPECT_EQ(job.layout, "d_43");
    const print::PrintTable& tmp = job.tables.at(0);
    ASSERT_EQ(tmp.name, "tmp");
    ASSERT_EQ(tmp.rows.size(), 2u) << "no programme book needed";
    // Gives the column's position by field name, so the checks do not depend on the order of the
    // fields.
    const auto at = [&](const char* name) {
        return std::ranges::find_if(tmp.fields, [&](const auto& f) { return f.name == name; }) -
               tmp.fields.begin();
    };
    // The print shows the day after the report date: 31/12/2008 becomes 1 January 2009. Day and
    // year are texts padded with blanks on the left to ten characters.
    EXPECT_EQ(std::get<std::string>(tmp.rows[0][at("MyMonth")]), "Січень");
    EXPECT_EQ(std::get<std::string>(tmp.rows[0][at("MyDay")]), "         1");
    EXPECT_EQ(std::get<std::string>(tmp.rows[0][at("MyYear")]), "      2009");
}

}  // namespace
}  // namespace pelt::reports::annexes::unused
