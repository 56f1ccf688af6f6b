// The old annexes 22 and 23: row 7 of annex 22, its rows from the row book, the merge by row number, the
// division that leaves the percentages alone, the carry-up of both.
#include <gtest/gtest.h>

#include <string>

#include "framework/report/cells.h"
#include "reports/annexes/unused/unused_annexes.h"
#include "reports/annexes/unused/unused_fixture.h"

namespace pelt::reports::annexes::unused {
namespace {

using framework::report::amountOf;
using framework::report::wholeOf;
using kpk::kDate;

// Rows go straight into an organisation's table, past the form, so a test decides exactly what a
// total or a merge will find. Reading them back as one string lets a single comparison cover
// numbers, cells and order.
class OldAnnexes : public UnusedAnnexFixture {
protected:
    void row(const std::string& org, const std::string& table, std::int64_t nstr,
             std::initializer_list<std::pair<const char*, int>> cells) {
        // The date, the type and KPK -1 are the same for every row stored here, so the rows of two
        // organisations differ only in their number and cells.
        db::FieldValues values = {{"datvz", kDate}, {"p_adi_tp", 1}, {"kpk", -1}, {"nstr", nstr}};
        for (const auto& [f, v] : cells) values.emplace_back(f, db::Decimal(v));
        // The parameter named table hides the fixture's method, hence this->.
        this->table(org, table).insert(values);
    }
    // "nstr:field=v,..." of the date's rows by row number, cells other than 0.
    std::string rows(const std::string& org, const std::string& table,
                     const std::vector<std::string>& fields) {
        db::Table& t = this->table(org, table);
        // No condition is given, so rows of any date or KPK in the table would show up in the
        // text.
        std::vector<db::Record> found = t.fetch();
        framework::report::sortByRowNumber(found);
        std::string out;
        for (const db::Record& r : found) {
            // The number is written even where every cell is 0, so a seeded row without amounts
            // reads "1: ".
            out += std::to_string(wholeOf(r["nstr"])) + ":";
            for (const std::string& f : fields)
                if (const std::string v = amountOf(r[f]).toString(1); v != "0.0") out += f + "=" + v + ",";
            out += " ";
        }
        return out;
    }
};

const std::vector<std::string> kNorms = {"sum_r_z", "sum_zp_z", "perc_r_p"};

TEST_F(OldAnnexes, RowSevenTakesThePositiveCellsAboveItWhereTheirSumIsAboveZero) {
    // Row 7 becomes 100 + 50 + 20 + 30 = 200. The 0 and the cross, stored as -1, add nothing; a
    // cross taken as a number would give 199.
    const int sums[] = {100, 50, 0, -1, 20, 30};
    for (std::int64_t n = 1; n <= 6; ++n)
        row("A", "form_dod22", n, {{"sum_r_z", sums[n - 1]}, {"perc_r_p", 5}});
    // Rows 1 to 6 hold no sum_zp_z, so the 9 has to survive. They do hold perc_r_p, 5 in each, so
    // the -1 shows that a cross is not overwritten by a positive sum.
    row("A", "form_dod22", 7, {{"sum_zp_z", 9}, {"perc_r_p", -1}});
    row("A", "form_dod22", 8, {{"sum_r_z", 500}});
    auto form = openAnnex(normsAnnex(), normsAnnexHooks(), "A");
    form->DoSum();
    const std::string totalled = rows("A", "form_dod22", kNorms);
    EXPECT_EQ(totalled.substr(totalled.find("7:")),
              "7:sum_r_z=200.0,sum_zp_z=9.0,perc_r_p=-1.0, 8:sum_r_z=500.0, ")
        << "row 8 not counted; a column summing to 0 keeps its value; a cross stays";

    // Row 1 was inserted first and is expected back first. 1500 / 1000 gives 1.5, while a divided
    // percentage would read 0.05 instead of 50.
    table("A", "form_dod22")
        .update(table("A", "form_dod22").fetch().at(0).recno(),
                {{"sum_r_z", db::Decimal(1500)}, {"perc_r_p", db::Decimal(50)}});
    form->do_div_1000();
    // The 26 characters end just after "50.", so only row 1 is compared.
    EXPECT_EQ(rows("A", "form_dod22", kNorms).substr(0, 26), "1:sum_r_z=1.5,perc_r_p=50.")
        << "the percentages are left alone";
}

TEST_F(OldAnnexes, RowsFromTheBookMergedByNumberAndCarriedUpRebuilt) {
    for (const std::string org : {"A", "A1"}) {
        db::Table& book = table(org, "zachto");
        book.insert(
            db::FieldValues{{"kekv", 2110}, {"cname", std::string("Оплата праці")}, {"rad_dod22", 1}});
        // A book line with 0 in rad_dod22 gives no row: of the three lines only numbers 1 and 7
        // reach the report.
        book.insert(db::FieldValues{{"kekv", 2210}, {"cname", std::string("Предмети")}, {"rad_dod22", 0}});
        book.insert(db::FieldValues{{"kekv", 0}, {"cname", std::string("Разом")}, {"rad_dod22", 7}});
    }
    auto form = openAnnex(normsAnnex(), normsAnnexHooks(), "A");
    form->seed();
    form->seed();
    EXPECT_EQ(rows("A", "form_dod22", kNorms), "1: 7: ") << "the book's lines of the annex, once";
    // Row 1 takes 40 from A1 and 3 from A2, whose cross in sum_r_z adds nothing. Row 9 has no
    // counterpart in A, so its 70 is lost, and row 7 is totalled again to 40 and 3.
    row("A1", "form_dod22", 1, {{"sum_r_z", 40}});
    row("A1", "form_dod22", 9, {{"sum_r_z", 70}});
    row("A2", "form_dod22", 1, {{"sum_r_z", -1}, {"sum_zp_z", 3}});
    form->do_sum_uorg(0);
    EXPECT_EQ(rows("A", "form_dod22", kNorms), "1:sum_r_z=40.0,sum_zp_z=3.0, 7:sum_r_z=40.0,sum_zp_z=3.0, ")
        << "a number the report lacks is dropped; the totals follow";
    form->do_sum_uorg(1);
    EXPECT_EQ(rows("A", "form_dod22", kNorms), "1: 7:sum_r_z=40.0,sum_zp_z=3.0, ")
        << "taken back; row 7 keeps what it had where the rows sum to 0";

    auto sub = openAnnex(normsAnnex(), normsAnnexHooks(), "A1");
    messages->answers = {true};
    // The deletion also removes A1's earlier 40 and 70. What goes up is therefore the new 6,
    // beside the 3 still stored in A2.
    sub->deleteAllRows();
    row("A1", "form_dod22", 1, {{"sum_r_z", 6}});
    sub->do_sum_org_all();
    EXPECT_EQ(rows("A", "form_dod22", kNorms), "1:sum_r_z=6.0,sum_zp_z=3.0, 7:sum_r_z=6.0,sum_zp_z=3.0, ")
        << "the parent's report the book's lines again, its children added, its total made";
}

TEST_F(OldAnnexes, TransfersMergedByRowNumberAndCarriedUpBesideTheAncestorsOwnRows) {
    row("A", "form_dod23", 10, {{"sum", 5}});
    row("A1", "form_dod23", 10, {{"sum", 40}});
    row("A1", "form_dod23", 20, {{"sum", 8}});
    auto form = openAnnex(programmeTransfers(), programmeTransfersHooks(), "A");
    // A1's row 20 has no row of its number in A's report: it adds nothing and the user is told.
    const std::string left =
        "Рядки підзвітних організацій, яких немає у звіті (не додано):\nA1: рядок 20";
    // Two full rounds show that taking back restores the starting value exactly and that adding
    // again does not pile up: 5, 45, 5, 45, 5.
    for (const int op : {0, 1, 0, 1}) {
        SCOPED_TRACE(op == 0 ? "added" : "taken back");
        // The recorder keeps earlier messages, and each pass expects exactly one.
        messages->shown.clear();
        form->do_sum_uorg(op);
        // 5 + 40; taken back, A's own 5.
        EXPECT_EQ(rows("A", "form_dod23", {"sum"}), op == 0 ? "10:sum=45.0, " : "10:sum=5.0, ");
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown.front().text, left);
    }
    // The root has no row 10. Unlike do_sum_uorg, which skips a number the report lacks, the
    // carry-up creates it there.
    row("R", "form_dod23", 30, {{"sum", 99}});
    messages->answers = {true};
    form->deleteAllRows();
    row("A", "form_dod23", 10, {{"sum", 2}});
    for (int carried = 1; carried <= 2; ++carried) {
        // The second pass would give 4 in row 10 if the carry-up added to its own earlier result.
        form->do_sum_org_all();
        EXPECT_EQ(rows("R", "form_dod23", {"sum"}), "10:sum=2.0, 30:sum=99.0, ")
            << "carried " << carried << " times: the root keeps its own row and takes A's once";
    }
}

}  // namespace
}  // namespace pelt::reports::annexes::unused
