/*
 * Rounds, divides and zeroes the columns of treasury reports and compares the stored cells with
 * the expected ones. The table-driven tests type row 20 of a type 1 report into a new database,
 * open the form on it, run one operation and read the cells back from the table. Their cases
 * record which columns an operation touches, since this differs both by form and by operation. A
 * stored -1 is a cross and not an amount: rounding and dividing pass over it, while zeroing clears
 * it and then sets crosses again from the corrForX rows.
 */
#include <gtest/gtest.h>

#include "reports/treasury/treasury_form.h"
#include "support/recording_messages.h"
#include "treasury_fixture.h"

namespace pelt::test {
namespace {

// Both maps go from column name to text: before is what is typed, after what must be stored. The
// layout is held by reference, which the zeroing test needs to tell forms apart by address.
struct OperationCase {
    const char* name;
    const TreasuryLayout& formDecl;
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> after;
};

// Checks just the columns named in after, so one that is typed but not listed there goes
// unchecked. Type 1 and row 20 must match the row the tests add.
void expectCells(TreasuryDb& db, const OperationCase& c) {
    for (const auto& [field, value] : c.after)
        EXPECT_EQ(db.cell(c.formDecl, {1, 20, field, ""}), value) << field;
}

TEST(TreasuryColumnOperations, RoundToHryvnias) {
    // Halves go away from zero, 10.50 to 11.00 and -10.50 to -11.00, while 10.49 falls to 10.00.
    // Form 2 and its currency version differ in their balances: the second rounds sum_ostkr but
    // leaves sum_ostk.
    const OperationCase cases[] = {
        {"form2 halves away from zero, crosses stay",
         form2Layout(),
         {{"sum_zat", "10.50"},
          {"sum_lim", "-10.50"},
          {"sum_fin", "10.49"},
          {"sum_kas", "-1"},
          {"sum_ostkr", "3.70"}},
         {{"sum_zat", "11.00"},
          {"sum_lim", "-11.00"},
          {"sum_fin", "10.00"},
          {"sum_kas", "-1.00"},
          {"sum_ostkr", "4.00"}}},
        {"form41 keeps the kopecks of its closing balances",
         form41Layout(),
         {{"zat", "2.50"}, {"ostk", "3.33"}, {"ostkr", "4.44"}},
         {{"zat", "3.00"}, {"ostk", "3.33"}, {"ostkr", "4.44"}}},
        {"form2 in currency keeps the kopecks of sum_ostk",
         form2vLayout(),
         {{"sum_kur", "0.50"}, {"sum_ostk", "3.33"}, {"sum_ostkr", "4.44"}},
         {{"sum_kur", "1.00"}, {"sum_ostk", "3.33"}, {"sum_ostkr", "4.00"}}},
        {"form44 leaves the stored amount and the end balance",
         form44Layout(),
         {{"f1", "1234.5"}, {"f6", "-2.5"}, {"f5", "-1"}, {"f7", "3.33"}, {"f7r", "4.44"}},
         {{"f1", "1235.00"}, {"f6", "-3.00"}, {"f5", "-1.00"}, {"f7", "3.33"}, {"f7r", "4.44"}}},
        {"form45 rounds its six columns, the end balance too",
         form45Layout(),
         {{"sum_zat", "1234.5"},
          {"sum_lim", "-2.5"},
          {"sum_kas", "-1"},
          {"sum_ostkr", "4.44"},
          {"sum_ostn", "3.33"}},
         {{"sum_zat", "1235.00"},
          {"sum_lim", "-3.00"},
          {"sum_kas", "-1.00"},
          {"sum_ostkr", "4.00"},
          {"sum_ostn", "3.33"}}},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreasuryDb db;
        db.add(c.formDecl, {{1, 20, 2111, c.before}});
        db.form(c.formDecl, 1)->do_round(0);
        expectCells(db, c);
    }
}

TEST(TreasuryColumnOperations, DivideByThousand) {
    // The quotient is stored to the kopeck: 123456.78 gives 123.45678, kept as 123.46. A cross
    // stays -1.00; divided like an amount it would end up as 0.00 and be lost. Form 4-1's closing
    // balances, which rounding leaves alone, are divided here.
    const OperationCase cases[] = {
        {"form2",
         form2Layout(),
         {{"sum_zat", "123456.78"}, {"sum_kas", "-1"}, {"sum_ostkr", "5000"}},
         {{"sum_zat", "123.46"}, {"sum_kas", "-1.00"}, {"sum_ostkr", "5.00"}}},
        {"form41 divides its closing balances too",
         form41Layout(),
         {{"ostk", "2000"}, {"ostkr", "3000"}},
         {{"ostk", "2.00"}, {"ostkr", "3.00"}}},
        {"form2 in currency",
         form2vLayout(),
         {{"sum_ostk", "2000"}, {"sum_fak_v", "1500"}},
         {{"sum_ostk", "2.00"}, {"sum_fak_v", "1.50"}}},
        {"form44 divides the stored amount and the end balance",
         form44Layout(),
         {{"f7", "2000"}, {"f7r", "1500"}, {"f2", "-1"}},
         {{"f7", "2.00"}, {"f7r", "1.50"}, {"f2", "-1.00"}}},
        {"form45 leaves the opening balance",
         form45Layout(),
         {{"sum_fak", "1500"}, {"sum_ostn", "2000"}},
         {{"sum_fak", "1.50"}, {"sum_ostn", "2000.00"}}},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreasuryDb db;
        db.add(c.formDecl, {{1, 20, 2111, c.before}});
        db.form(c.formDecl, 1)->do_div_1000();
        expectCells(db, c);
    }
}

TEST(TreasuryColumnOperations, DividingTwiceDividesByAMillion) {
    TreasuryDb db;
    db.add(form2Layout(), {{1, 20, 2111, {{"sum_zat", "5000000"}}}});
    // Nothing remembers that a report was already divided. The second call works on the stored
    // result, 5000000 to 5000 to 5, even within the same open form.
    auto form = db.form(form2Layout(), 1);
    form->do_div_1000();
    form->do_div_1000();
    EXPECT_EQ(db.cell(form2Layout(), {1, 20, "sum_zat", ""}), "5.00");
}

TEST(TreasuryColumnOperations, ZeroingMarksTheCrossesAgain) {
    // Form 2 starts with two crosses. sum_fin has no corrForX row and ends at 0.00, while sum_kas
    // has one and is crossed again.
    const OperationCase cases[] = {
        {"form2 leaves sum_ostkr",
         form2Layout(),
         {{"sum_zat", "10"}, {"sum_fin", "-1"}, {"sum_kas", "-1"}, {"sum_ostkr", "7"}},
         {{"sum_zat", "0.00"}, {"sum_fin", "0.00"}, {"sum_kas", "-1.00"}, {"sum_ostkr", "7.00"}}},
        {"form41 zeroes all twelve",
         form41Layout(),
         {{"ostkr", "7"}, {"ostk", "3"}, {"zal", "-1"}},
         {{"ostkr", "0.00"}, {"ostk", "0.00"}, {"zal", "0.00"}}},
        {"form2 in currency leaves sum_ostkr",
         form2vLayout(),
         {{"sum_ostkr", "7"}, {"sum_ostk", "3"}},
         {{"sum_ostkr", "7.00"}, {"sum_ostk", "0.00"}}},
        {"form44 zeroes the stored amount and leaves the end balance",
         form44Layout(),
         {{"f1", "10"}, {"f7", "3"}, {"f7r", "7"}, {"f5", "5"}},
         {{"f1", "0.00"}, {"f7", "0.00"}, {"f7r", "7.00"}}},
        {"form45 zeroes its six columns and keeps the opening balance",
         form45Layout(),
         {{"sum_ostkr", "7"}, {"sum_ostn", "3"}, {"sum_fin", "-1"}},
         {{"sum_ostkr", "0.00"}, {"sum_ostn", "3.00"}, {"sum_fin", "0.00"}}},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreasuryDb db;
        const std::string table = c.formDecl.table;
        // The corrForX row reaches its table through the pkey of this vuzInfo row, so this one
        // must be stored first and its key read back. Both must exist before set_null runs.
        const std::int64_t info = db.vuzInfo->insert({{"c_tbl_name", table}});
        const std::string infoKey(db.vuzInfo->get(info)->operator[]("pkey").text());
        // Picks a column to cross that exists in the form, comparing layouts by address. Except in
        // form 2, the cell doesn't start as a cross, so the -1.00 checked below must come from the
        // marking and not from a cell left alone.
        const char* crossed = &c.formDecl == &form41Layout()   ? "rasx"
                              : &c.formDecl == &form44Layout() ? "f5"
                                                               : "sum_kas";
        // Equal first and last row numbers limit the cross to row 20.
        db.corrForX->insert(
            {{"p_vuz_info", infoKey}, {"c_col_n", crossed}, {"n_str_beg", 20}, {"n_str_end", 20}});
        db.add(c.formDecl, {{1, 20, 2111, c.before}});
        auto form = db.form(c.formDecl, 1);
        form->set_null();
        expectCells(db, c);
        EXPECT_EQ(db.cell(c.formDecl, {1, 20, crossed, ""}), "-1.00");
    }
}

TEST(TreasuryColumnOperations, EmptyReportStaysEmptyAndParusOnlySpeaks) {
    ScopedMessages messages;
    TreasuryDb db;
    // The one stored row has type 2 and the form is opened for type 1, so its report is empty. The
    // kept 10.50 shows that the operations don't reach into another type, and the count of 1 that
    // they add no rows.
    db.add(form2Layout(), {{2, 20, 2111, {{"sum_zat", "10.50"}}}});
    auto form = db.form(form2Layout(), 1);
    form->do_round(0);
    form->set_null();
    form->do_send_to_parus();
    EXPECT_EQ(db.cell(form2Layout(), {2, 20, "sum_zat", ""}), "10.50");
    EXPECT_EQ(db.form2->count(), 1);
    // A single message in all means that rounding and zeroing an empty report say nothing; the
    // text belongs to the sending call.
    ASSERT_EQ(messages->shown.size(), 1U);
    EXPECT_EQ(messages->shown[0].text, "Передача в парус...");
}

}  // namespace
}  // namespace pelt::test
