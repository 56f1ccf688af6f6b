/*
 * Runs StatementForm over the declarations of Form 2 and Form 2-m and compares the stored rows
 * after each operation. Lines come from the book into the report, subordinates are then summed
 * into the lines present, and rounding and division work on the amounts already there. An amount
 * of -1 is a crossed cell and must come through each of these operations unchanged. The fixture
 * supplies the tables and opens the form as organisation "A".
 */
#include <gtest/gtest.h>

#include <tuple>

#include "reports/self_supporting/statement_decl.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

using reports::self_supporting::form2;
using reports::self_supporting::form2m;

TEST(StatementFormTest, ListAddsOnlyTheMissingLinesWithTheirTypeNames) {
    StatementTree t;
    db::Table& types = t.tableOf("A", "f_2_tp");
    // The insert gives a record number; the record is fetched to read the key it was given, which
    // the book entry then stores in tp.
    const std::string income(
        types.get(types.insert(db::FieldValues{{"cname", "Доходи"}}))->operator[]("pkey").text());
    t.tableOf("A", "f_2_spr")
        .insert(db::FieldValues{{"tp", income}, {"nstr", 10}, {"cname", "Дохід"}, {"formula", ""}});
    // The type key matches no type, so the added line must get an empty type name instead of
    // failing.
    t.tableOf("A", "f_2_spr")
        .insert(
            db::FieldValues{{"tp", "_NOSUCHKEY"}, {"nstr", 50}, {"cname", "Прибуток"}, {"formula", "s10"}});
    t.book("A", form2(), 20, "", "Витрати");
    const std::int64_t dropped = t.tableOf("A", "f_2_spr").fetch().back().recno();
    t.tableOf("A", "f_2_spr").markDeleted(dropped);  // a marked entry is not listed
    t.row("A", form2(), 10, "7", "8");

    auto& form = t.form(form2());
    // Entry 10 has its row and entry 20 is marked, so one line, 50, is added. The second call
    // finds nothing missing and gives 0, so repeating it makes no duplicates.
    EXPECT_EQ(form.addList(), 1);
    EXPECT_EQ(form.addList(), 0);

    const auto rows = t.tableOf("A", "f_2").fetch({.order = "nstr"});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]["n_p_now"].decimal(), db::Decimal(7));  // an existing row is never changed
    EXPECT_EQ(rows[1]["nstr"].decimal(), db::Decimal(50));
    EXPECT_EQ(rows[1]["cname"].text(), "Прибуток");
    EXPECT_EQ(rows[1]["tp"].text(), "");
    EXPECT_EQ(rows[1]["formula"].text(), "s10");
    EXPECT_EQ(rows[1]["kpk"].decimal(), db::Decimal(kStatement.nkpk));

    t.row("A", form2(), 20, "0", "0");
    t.tableOf("A", "f_2_spr").recall(dropped);
    t.tableOf("A", "f_2").markDeleted(rows[0].recno());
    EXPECT_EQ(form.addList(), 1);
    const auto again = t.tableOf("A", "f_2").fetch({.order = "nstr"});
    EXPECT_EQ(again.front()["tp"].text(), "Доходи");
    EXPECT_TRUE(again.front()["n_p_now"].decimal().isZero());
}

TEST(StatementFormTest, SubordinatesAddAndSubtractByRowCodeKeepingCrosses) {
    StatementTree t;
    for (const std::string org : {"A", "A1", "A2"}) {
        t.book(org, form2m(), 10, "");
        t.book(org, form2m(), 20, "");
    }
    t.row("A", form2m(), 10, "1", "-1");
    t.row("A", form2m(), 20, "2", "2");
    t.row("A1", form2m(), 10, "10", "10");
    // The crossed cell of A1 counts nothing: row 20 becomes 2 + 200 = 202 now and 2 + 20 + 200 =
    // 222 before. Row 10 keeps its own cross although A1 brings 10.
    t.row("A1", form2m(), 20, "-1", "20");
    t.row("A1", form2m(), 30, "99", "99");  // no own row: stays out
    t.row("A2", form2m(), 20, "200", "200");

    auto& form = t.form(form2m());
    form.do_sum_uorg(0);
    EXPECT_EQ(t.amounts("A", form2m()), (Amounts{{10, "11.00|-1.00"}, {20, "202.00|222.00"}}));
    EXPECT_TRUE(form.l_uorg_sum);
    // Subtracting takes the same amounts away again, 202 - 200 = 2, and clears the flag.
    form.do_sum_uorg(1);
    EXPECT_EQ(t.amounts("A", form2m()), (Amounts{{10, "1.00|-1.00"}, {20, "2.00|2.00"}}));
    EXPECT_FALSE(form.l_uorg_sum);
}

TEST(StatementFormTest, AnEmptyReportTakesTheBookBeforeTheSubordinates) {
    StatementTree t;
    t.book("A", form2(), 10, "");
    t.book("A", form2(), 50, "s10");
    t.row("A1", form2(), 10, "10", "1");
    t.row("A1", form2(), 50, "10", "1");

    t.form(form2()).do_sum_uorg(0);

    EXPECT_EQ(t.amounts("A", form2()), (Amounts{{10, "10.00|1.00"}, {50, "10.00|1.00"}}));
}

TEST(StatementFormTest, RoundAndThousandsLeaveCrosses) {
    StatementTree t;
    t.row("A", form2(), 10, "1234.56", "-1");
    auto& form = t.form(form2());
    // 1234.56 is rounded to 1235, and the division then works on the rounded value: 1.235 reads
    // 1.24 at two decimals. The cross stays -1.00; were it divided too, it would no longer be a
    // cross.
    form.do_round(0);
    EXPECT_EQ(t.amounts("A", form2()).at(10), "1235.00|-1.00");
    form.do_div_1000();
    EXPECT_EQ(t.amounts("A", form2()).at(10), "1.24|-1.00");
}

// The labels name the report's KPK and the current row: Form 2 by its type and name, Form 2-m by its name.
TEST(StatementFormTest, LabelsShowTheKpkAndTheCurrentRow) {
    StatementTree t;
    db::Table& types = t.tableOf("A", "f_2_tp");
    const std::string income(
        types.get(types.insert(db::FieldValues{{"cname", "Доходи"}}))->operator[]("pkey").text());
    t.tableOf("A", "f_2_spr")
        .insert(db::FieldValues{{"tp", income}, {"nstr", 10}, {"cname", " Дохід "}, {"formula", ""}});
    t.book("A", form2m(), 30, "s10", "Чистий дохід");
    // Form 2 joins the type name and the trimmed line name with " :: "; Form 2-m shows the name
    // alone. The second case also replaces the KPK by -1, which reads "По всем".
    for (const auto& [decl, kpk, expected] :
         {std::tuple{&form2(), kStatement.nkpk,
                     framework::report::InfoLabels{"", "110170", "Доходи :: Дохід", "10"}},
          {&form2m(), std::int64_t{-1}, {"", "По всем", "Чистий дохід", "30"}}}) {
        SCOPED_TRACE(decl->formName);
        auto& form = t.form(*decl);
        form.identity().nkpk = kpk;
        // With no current row the KPK label is cleared even though the labels passed in hold "2".
        EXPECT_EQ(form.refreshinfo(nullptr, {"1", "2", "3", "4"}).kpk, "");  // an empty report
        form.addList();
        const db::Record row = t.tableOf("A", decl->table).fetch().front();
        const framework::report::InfoLabels shown = form.refreshinfo(&row, {});
        EXPECT_EQ(std::tie(shown.code, shown.kpk, shown.name, shown.row),
                  std::tie(expected.code, expected.kpk, expected.name, expected.row));
    }
}

}  // namespace
}  // namespace pelt::test
