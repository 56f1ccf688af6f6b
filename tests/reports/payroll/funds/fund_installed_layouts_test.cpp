// The installed layouts of the three fund reports, each printed as its window prints it, for the quarters
// ending 30 September and 31 December 2026: three rows or more with their amounts, the period words of the
// quarter in the heading ("9 місяців 2026", "рік 2026") and no placeholder left.
#include <functional>
#include <set>

#include "framework/print/print_service.h"
#include "fund_fixture.h"
#include "reports/payroll/funds/strax_report.h"
#include "reports/payroll/funds/straxx_report.h"
#include "reports/payroll/funds/strrax_report.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::payroll::funds {
namespace {

using test::amt;

// The cells typed in a report of the quarter, and the rows its print must show.
struct LayoutCase {
    std::string layout;
    // Field and amount. The values all go through amt(), so a text field cannot be listed here.
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<test::ExpectedRow> rows;
};
using Tables = std::function<std::vector<print::PrintTable>(const db::Record&)>;

// Collects the layouts printed by all the cases, so that the test can compare them with the
// installed ones at the end.
struct FundLayouts : test::FundFixture {
    std::set<std::string> printed;

    // Creates a record for the quarter, stores the typed cells, prints the record through the
    // given table builder and removes it again. Totals are not computed, so the print shows the
    // typed amounts as they are.
    void check(db::Table& table, const LayoutCase& c, const test::HeadingDate& date, const Tables& tables) {
        framework::record_set::RecordSet set(table);
        // Works for the last month of a quarter: 9 / 3 is 3 and 12 / 3 is 4.
        const std::int64_t recno = *set.create(date.date.year, date.date.month / 3);
        db::FieldValues values;
        for (const auto& [field, value] : c.typed) values.emplace_back(field, amt(value));
        table.update(recno, values);
        // The record is read again after the update, otherwise the tables would be built without
        // the typed cells.
        const print::PrintJob job{.layout = c.layout, .tables = tables(set.record(recno))};
        test::expectPrintedJob(job, date, false, c.rows, printed);
        const std::string text = test::renderedText(print::renderPrint(job, print::programRepFolder()).html);
        // Just two periods are known here, and the year is fixed. Another entry in kHeadingDates,
        // such as 30 June, would need its own words.
        const std::string period = date.date.month == 9 ? "за 9 місяців 2026 р." : "за рік 2026 р.";
        EXPECT_NE(text.find(period), std::string::npos) << c.layout << "\n" << text;
        // strax and strax1 are printed for the same quarter, so the cells of one case must not
        // stay behind for the next.
        set.remove(std::string(set.record(recno)["pkey"].text()));
    }
};

TEST_F(FundLayouts, EveryFundReportPrintsItsRowsAndTheQuartersPeriod) {
    db::Table strax = table(straxTable());
    db::Table straxx = table(straxxTable());
    db::Table strrax = table(strraxTable());
    db::Table ppk15 = table(ppk15Table());
    // Wraps a table as a builder that gives one print table per record. The table is captured by
    // reference and has to outlive the builder, as the local tables of this test do.
    const auto copy = [](const db::Table& t) -> Tables {
        return [&t](const db::Record& r) { return std::vector{framework::record_set::printCopy(t, r)}; };
    };
    // The amounts differ within a case, so a value printed in the wrong row is noticed. Printed
    // row numbers need not follow the field names: sum34 appears in row 36 and sum35 in row 37.
    // kol32 prints as a plain "4", while sum32 gets its two decimals.
    const LayoutCase straxCases[] = {
        {"strax",
         {{"sum8", "1208.5"}, {"rad5", "105"}, {"rad6", "106.25"}, {"rad12", "-12"}},
         {{"2-й місяць", {"1208.50"}},
          {"Донараховано при прийнятті звітності", {"5", "105.00"}},
          {"Нараховано за актами, усього", {"6", "106.25"}},
          {"Списано заборгованості", {"12", "-12.00"}}}},
        {"strax1",
         {{"kol32", "4"}, {"sum32", "132"}, {"sum34", "134.4"}, {"sum35", "135"}},
         {{"Допомога у зв'язку", {"34", "4", "132.00"}},
          {"Витрати на поховання потерпілого", {"36", "134.40"}},
          {"Інши витрати", {"37", "135.00"}}}},
    };
    // Here too the row differs from the field: rad5 is expected in row 9, while rad3 and rad19 are
    // in rows 3 and 19.
    const LayoutCase straxxCase{"straxx",
                                {{"rsum8", "208"}, {"rad3", "303"}, {"rad5", "55.5"}, {"rad19", "19"}},
                                {{"2-й місяць", {"208.00"}},
                                 {"Донараховано страхових внесків", {"3", "303.00"}},
                                 {"Списано заборгованості", {"9", "55.50"}},
                                 {"Повернуто зайво перераховані суми", {"19", "19.00"}}}};
    // The last three rows of strrax1 have no typed cell. They come from the payment documents that
    // withPayments inserts.
    const LayoutCase strraxCases[] = {
        {"strrax",
         {{"sfot9", "19"}, {"n1vn25", "25.25"}, {"svn2", "102"}},
         {{"1,9%", {"19.00"}}, {"0,25%", {"25.25"}}, {"1%", {"102.00"}}}},
        {"strrax1",
         {{"a3", "31"}, {"a8", "8"}, {"iv_33", "3"}, {"iv_43", "333"}},
         {{"Донараховано самостійно внесків", {"3.1", "31.00"}},
          {"Стягнено штрафів", {"8", "8.00"}},
          {"По вагітності і пологах", {"3", "3.00", "333.00"}},
          {"Квітень№12№15", {"Квітень№12№15", "250.00"}},
          {"Травень№20", {"Травень№20", "70.00"}},
          {"Червень№31", {"Червень№31", "40.50"}}}},
    };
    // The payment documents, rows of their own table.
    const Tables withPayments = [&](const db::Record& r) {
        // The documents are tied to the report by its pkey, so they are inserted anew for each
        // record that check() creates. The first element is spelled as std::pair to fix the type
        // for the braces after it.
        for (const auto& [nd, summe] :
             {std::pair{"Квітень№12№15", "250"}, {"Травень№20", "70"}, {"Червень№31", "40.5"}})
            ppk15.insert(db::FieldValues{{"pkey_strrax", r["pkey"]}, {"nd", nd}, {"nd_summe", amt(summe)}});
        return strraxPrintTables(strrax, r, ppk15, amt("0"));
    };
    for (const test::HeadingDate& date : test::kHeadingDates) {
        for (const LayoutCase& c : straxCases) check(strax, c, date, copy(strax));
        check(straxx, straxxCase, date, copy(straxx));
        for (const LayoutCase& c : strraxCases) check(strrax, c, date, withPayments);
    }
    // Has to follow the loops, since printed is complete only after the last check. A layout
    // missing from the cases above would also be missing from the set.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
