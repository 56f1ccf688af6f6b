/*
 * Checks how the rows of the payroll forms come into being and how they behave afterwards. addList
 * fills a report from the organisation's row book and the form's fixed rows, crosses cells with -1
 * and sets formulas; storeInRows, payCellOpen and refreshinfo then work on such rows. The tests
 * type the book or report rows first, call the form, and read the result from the tables through
 * captions and cells, both limited to the report of kPayReport.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "reports/payroll/pay_cells.h"
#include "reports/payroll/pay_fixture.h"

namespace pelt::reports::payroll {
namespace {

using test::Cells;

class PayRows : public ::testing::Test, protected test::PayTree {
protected:
    // nstr -> caption of the report's rows.
    std::map<std::int64_t, std::string> captions(const std::string& table) {
        // Keyed by number, so rows that share an nstr collapse to the last one fetched, and the
        // size counts numbers rather than records.
        std::map<std::int64_t, std::string> out;
        const db::Table& t = tableOf("A", table);
        for (const db::Record& r : t.fetch(reportRows(test::kPayReport).toQuery(t.decl())))
            out[r["nstr"].decimal().rescaled(0).mantissa()] = std::string(r["cname"].text());
        return out;
    }
};

TEST_F(PayRows, Annex5AddsTheBookThenTheFixedRowsOnceAndKeepsRowsPresent) {
    bookRow("A", "d_5_spr", {{"nstr", 1}, {"kod", "1"}, {"cname", "Оклад"}, {"form", "s2"}, {"type_id", 1}});
    bookRow("A", "d_5_spr", {{"nstr", 2}, {"cname", "Чисельність"}, {"type_id", 2}});
    bookRow("A", "d_5_spr", {{"nstr", 105}, {"cname", "Своя 105"}});
    // Repeats number 1; the first book row wins, as the caption "Оклад" shows.
    bookRow("A", "d_5_spr", {{"nstr", 1}, {"cname", "Повтор"}});
    const std::int64_t gone =
        tableOf("A", "d_5_spr").insert(db::FieldValues{{"nstr", 7}, {"cname", "Вилучена"}});
    // The row stays in the book marked as deleted, and the fill must pass it over.
    tableOf("A", "d_5_spr").markDeleted(gone);

    PayForm& f = form("d_5");
    f.addList();
    std::map<std::int64_t, std::string> rows = captions("d_5");
    // The book gives 1, 2 and 105, and nine fixed rows follow, because the fixed row 105 gives way
    // to the book's own.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1], "Оклад");
    EXPECT_EQ(rows[101], "Призначено на 2012 рік");
    EXPECT_EQ(rows[105], "Своя 105") << "a book row keeps the fixed row of its number out";
    EXPECT_EQ(rows[110], "        витребувати (+)");
    EXPECT_FALSE(rows.contains(7));
    const db::Record first = tableOf("A", "d_5").fetch({.where = "nstr = 1"}).front();
    EXPECT_EQ(first["formula"].text(), "s2");
    EXPECT_EQ(first["kod"].text(), "1");
    EXPECT_EQ(tableOf("A", "d_5").fetch({.where = "nstr = 106"}).front()["type_id"].decimal(),
              db::Decimal(3));

    // A second fill adds nothing and changes no row, even after the book has changed.
    tableOf("A", "d_5").update(first.recno(), {{"n2", 12}});
    bookRow("A", "d_5_spr", {{"nstr", 3}, {"cname", "Нова"}});
    // The first book row is number 1, whose caption was already copied into the report.
    tableOf("A", "d_5_spr").update(tableOf("A", "d_5_spr").fetch().front().recno(), {{"cname", "Змінена"}});
    f.addList();
    rows = captions("d_5");
    // One more than before: number 3, new in the book, is added. Row 1 keeps its old caption and
    // the 12 typed into n2.
    EXPECT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[1], "Оклад");
    EXPECT_EQ(cells("A", "d_5", {"n2"})[1], "12.00");
}

TEST_F(PayRows, CategoryAnnexesCrossTheCellsARowDoesNotHave) {
    struct Case {
        const char* form;
        std::int64_t headcountRow, paymentRow;
        const char* total;  // the total row's formula
    };
    // Each total formula leaves out the headcount row: s15 is absent for d_5_1 and s13 for d_6.
    for (const Case& c :
         {Case{"d_5_1", 15, 2, "s1+s2+s3+s4+s5+s6+s7+s8+s9+s10+s11+s12+s13+s14+s16+s17+s18+s19"},
          Case{"d_6", 13, 2, "s1+s2+s3+s4+s5+s6+s7+s8+s9+s10+s11+s12+s14+s15"}}) {
        const std::string form = c.form;
        const PayDeclaration& decl = payDeclaration(form);
        for (std::int64_t n : {c.headcountRow, c.paymentRow})
            bookRow("A", decl.book, {{"nstr", n}, {"cname", "Р"}});
        // Written with this-> because the local string hides the fixture's method of the same
        // name.
        this->form(form).addList();
        for (const db::Record& r :
             tableOf("A", form).fetch(reportRows(test::kPayReport).toQuery(tableOf("A", form).decl()))) {
            const std::int64_t nstr = r["nstr"].decimal().rescaled(0).mantissa();
            for (std::size_t i = 1; i <= decl.cells.size(); ++i) {
                // The cells come in threes with the spending third. In d_5_1 the headcount row 15
                // therefore has -1 in cells 3, 6 and so on, the payment row 2 has it in 1, 2, 4, 5
                // and so on, and other rows, the total 999 included, have none.
                const bool spending = i % 3 == 0;
                const bool crossed = nstr == c.headcountRow ? spending : nstr == c.paymentRow && !spending;
                EXPECT_EQ(r[decl.cells[i - 1]].decimal(), db::Decimal(crossed ? -1 : 0))
                    << form << " row " << nstr << " " << decl.cells[i - 1];
            }
            if (nstr == 999) {
                EXPECT_EQ(r["formula"].text(), c.total);
            }
        }
    }
}

TEST_F(PayRows, AValueOfTheBoxesReachesEveryRowOfTheReportOnly) {
    row("A", "d_5_1", 1, {});
    row("A", "d_5_1", 2, {});
    framework::report::ReportIdentity other = test::kPayReport;
    other.naditp = 2;
    // Same table, date and row number as above, but p_adi_tp 2: the value must not reach it, and
    // its sum2 stays zero.
    row("A", "d_5_1", 1, {}, other);
    form("d_5_1").storeInRows("sum2", db::Decimal(1500));
    EXPECT_EQ(cells("A", "d_5_1", {"sum2"}), (Cells{{1, "1500.00"}, {2, "1500.00"}}));
    EXPECT_EQ(tableOf("A", "d_5_1").fetch({.where = "p_adi_tp = 2"}).front()["sum2"].decimal(),
              db::Decimal());
}

TEST_F(PayRows, CellsOpenByTheRowsSectionOrItsBookFormula) {
    row("A", "d_5", 1, {{"type_id", 1}});
    row("A", "d_5", 2, {{"type_id", 2}});
    row("A", "d_5", 101, {{"type_id", 3}});
    bookRow("A", "ch1_spr", {{"nstr", 1}});
    bookRow("A", "ch1_spr", {{"nstr", 4}, {"formula", "s1+s2"}});
    const std::int64_t gone = tableOf("A", "ch1_spr").insert(db::FieldValues{{"nstr", 5}, {"formula", "s1"}});
    tableOf("A", "ch1_spr").markDeleted(gone);
    struct Case {
        const char* form;
        const char* field;
        std::int64_t nstr;
        bool open;
    };
    // In d_5 section 1 opens both cells, section 2 only n1 and section 3 only n2. In ch1 a book
    // formula closes row 4, while row 5 is open because its book row is deleted.
    const Case cases[] = {
        {"d_5", "n1", 1, true},    {"d_5", "n2", 1, true},   {"d_5", "n1", 2, true}, {"d_5", "n2", 2, false},
        {"d_5", "n1", 101, false}, {"d_5", "n2", 101, true}, {"ch1", "f4", 1, true}, {"ch1", "f4", 4, false},
        {"ch1", "f1", 5, true},    {"d_5_1", "n3", 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(payCellOpen(form(c.form), c.field, c.nstr), c.open)
            << c.form << " " << c.field << " " << c.nstr;
}

// The labels name the current row; Annex 5 also the form's KPK as a number and the row's code, the
// payroll breakdown neither.
TEST_F(PayRows, LabelsShowTheCurrentRowTheFormsKpkAndWhereTheFormHasItItsCode) {
    row("A", "roz1", 50, {{"cname", " Оплата праці "}});
    row("A", "d_5", 1, {{"cname", "Оклади"}, {"kod", " 1.1 "}});
    struct Case {
        const char *form, *table;
        std::int64_t kpk;
        framework::report::InfoLabels shown;
    };
    for (const Case& c : {Case{"raz1", "roz1", test::kPayReport.nkpk, {"", "6511010", "Оплата праці", "50"}},
                          Case{"d_5", "d_5", test::kPayReport.nkpk, {"1.1", "6511010", "Оклади", "1"}},
                          Case{"d_5", "d_5", -1, {"1.1", "-1", "Оклади", "1"}}}) {
        SCOPED_TRACE(c.form);
        PayForm& pay = form(c.form);
        // Changed after the form was opened, so the label must follow the form's identity and not
        // the kpk stored in the row; -1 is shown as it is.
        pay.identity().nkpk = c.kpk;
        const db::Record current = tableOf("A", c.table).fetch().front();
        const framework::report::InfoLabels labels = pay.refreshinfo(&current, {});
        // Name and code are typed with spaces around them and shown trimmed; the code is empty for
        // raz1.
        EXPECT_EQ(std::tie(labels.code, labels.kpk, labels.name, labels.row),
                  std::tie(c.shown.code, c.shown.kpk, c.shown.name, c.shown.row));
        // Without a current row the row label is emptied, even though the labels passed in still
        // hold a number.
        EXPECT_EQ(pay.refreshinfo(nullptr, labels).row, "");
    }
}

}  // namespace
}  // namespace pelt::reports::payroll
