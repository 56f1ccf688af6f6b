/*
 * Checks the communal-tax calculation from stored fields to printed page: its totals, payer
 * details, period text, staff import and print copy. Most tests share one record that the fixture
 * inserts; they write fields with set(), call the function under test and read the result back
 * with cell() or a fresh get(). Several functions change the table and not a record in memory, so
 * a copy fetched earlier would be out of date. The import counts staff from a payroll file that
 * the test writes first, for the period chosen by the marks and text of the record.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "framework/print/print_service.h"
#include "platform/db/schema_sync.h"
#include "reports/tax/prkp.h"
#include "support/payroll_folder.h"

namespace pelt::reports::tax {
namespace {

using framework::imports::PayrollRecord;
using namespace std::chrono;

// The text must be a valid decimal, because the parse result is dereferenced without a check.
db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }

struct PrkpTest : test::PayrollFolderFixture {
    db::Table prkp = table(prkpTable());
    // Inserts the record while the fixture is built, so it must stay below prkp. Its date gives
    // the March 2010 expected from the print copy.
    std::int64_t recno = prkp.insert(db::FieldValues{{"ddate", db::DateText{"2010-03-05"}}});

    // Fetches the record on each call and therefore sees what the tested function has just stored.
    db::Decimal cell(const char* field) { return (*prkp.get(recno))[field].decimal(); }
    void set(const db::FieldValues& values) { prkp.update(recno, values); }
};

// Row 3 is n1 x n2 and row 5 is n4 percent of row 3. With b3 set, row 5 is compared with n6: a
// shortfall goes to row 7, an excess to row 8, and row 9 is 5 percent of the difference.
TEST_F(PrkpTest, TotalsRowsThreeToNineFromTheStoredRows) {
    struct Case {
        const char* name;
        bool clarifying;
        // Inputs, written to the record before the call. The next line holds the results, where r7
        // to r9 are apart from n7 and n8 because those rows may be kept, replaced or cleared.
        const char *n1, *n2, *n4, *n6, *n7, *n8;
        const char *n3, *n5, *r7, *r8, *r9;
    };
    const Case cases[] = {
        // 10 x 17.00 = 170.00; 170.00 x 10 / 100 = 17.00; not clarifying: 07-09 cleared.
        {"plain", false, "10", "17.00", "10.00", "12.00", "3.00", "4.00", "170.00", "17.00", "0", "0", "0"},
        // 17.00 > 12.00: 07 = 5.00, 08 kept, 09 = 5.00 x 5% = 0.25.
        {"underpaid", true, "10", "17.00", "10.00", "12.00", "1.00", "4.00", "170.00", "17.00", "5.00",
         "4.00", "0.25"},
        // 12.00 < 20.00: 08 = 3.00, 07 kept (2.00), 09 = 0.10.
        {"overpaid", true, "10", "17.00", "10.00", "20.00", "2.00", "4.00", "170.00", "17.00", "2.00", "3.00",
         "0.10"},
        // 05 = 06: both kept, 09 from the kept 07 (7.00 x 5% = 0.35).
        {"equal", true, "10", "17.00", "10.00", "17.00", "7.00", "4.00", "170.00", "17.00", "7.00", "4.00",
         "0.35"},
        // 3 x 17.00 = 51.00; 51.00 x 2.5% = 1.275 -> 1.28.
        {"rounded", false, "3", "17.00", "2.50", "0", "0", "0", "51.00", "1.28", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        // n9 starts at 9.99 in each case, a value no case expects, so a row 9 that is neither
        // calculated nor cleared shows up.
        SCOPED_TRACE(c.name);
        set({{"b3", c.clarifying},
             {"n1", amt(c.n1)},
             {"n2", amt(c.n2)},
             {"n4", amt(c.n4)},
             {"n6", amt(c.n6)},
             {"n7", amt(c.n7)},
             {"n8", amt(c.n8)},
             {"n9", amt("9.99")}});
        dosum(prkp, recno);
        EXPECT_EQ(cell("n3"), amt(c.n3));
        EXPECT_EQ(cell("n5"), amt(c.n5));
        EXPECT_EQ(cell("n7"), amt(c.r7));
        EXPECT_EQ(cell("n8"), amt(c.r8));
        EXPECT_EQ(cell("n9"), amt(c.r9));
        // The inputs of the product must come through unchanged.
        EXPECT_EQ(cell("n1"), amt(c.n1));
        EXPECT_EQ(cell("n2"), amt(c.n2));
    }
}

TEST_F(PrkpTest, ShowingTheCardRefreshesThePayerAndSetsRowTwoOnlyWhileZero) {
    // Filled by position, so the values must follow the order of the struct's members.
    const CommunalPayer payer{"12345678", "80.30.0", "вул. Шевченка, 1", "7460000",
                              "Дніпро",   "49005",   "1210100000",       "Університет"};
    fillPayer(prkp, recno, payer);
    // A fresh read after each call. In the first, n2 is still zero and becomes 17.00; in the
    // second it is 18.50 and stays, while the changed txt2 is overwritten.
    auto row = *prkp.get(recno);
    EXPECT_EQ(row["txt2"].text(), "12345678");
    EXPECT_EQ(row["txt6"].text(), "7460000");
    EXPECT_EQ(row["txt7"].text(), "7460000");  // the fax takes the telephone
    EXPECT_EQ(row["cname"].text(), "Університет");
    EXPECT_EQ(row["n2"].decimal(), amt("17.00"));

    set({{"n2", amt("18.50")}, {"txt2", "99999999"}, {"email", "a@b.ua"}});
    fillPayer(prkp, recno, payer);
    row = *prkp.get(recno);
    EXPECT_EQ(row["n2"].decimal(), amt("18.50"));  // a typed minimum stays
    EXPECT_EQ(row["txt2"].text(), "12345678");
    EXPECT_EQ(row["email"].text(), "a@b.ua");  // not a payer field
}

// Works on text alone, so it needs no fixture or database.
TEST(PrkpPeriod, GivesThePeriodOfEachKindOrRefuses) {
    struct Case {
        PeriodKind kind;
        const char* text;
        text::Date from, to;  // empty: refused
    };
    // Quarter q covers months 3q - 2 to 3q, so "2кв2010" runs from April to June. February 2012
    // checks the leap day. The last row shows that a readable year is still refused when no kind
    // is chosen.
    const Case cases[] = {
        {PeriodKind::Month, "12/2010", {2010, 12, 1}, {2010, 12, 31}},
        {PeriodKind::Month, "02/2012", {2012, 2, 1}, {2012, 2, 29}},
        {PeriodKind::Quarter, "2кв2010", {2010, 4, 1}, {2010, 6, 30}},
        {PeriodKind::Quarter, "4кв2010", {2010, 10, 1}, {2010, 12, 31}},
        {PeriodKind::Year, "2010", {2010, 1, 1}, {2010, 12, 31}},
        {PeriodKind::Quarter, "5кв2010", {}, {}},
        {PeriodKind::Month, "13/2010", {}, {}},
        {PeriodKind::Month, "00/0000", {}, {}},
        {PeriodKind::None, "2010", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto p = basePeriod(c.kind, c.text);
        // A refusal is returned as a string in place of a Period. The loop moves on here because
        // there are no dates to compare.
        if (c.from.isEmpty()) {
            EXPECT_TRUE(std::holds_alternative<std::string>(p));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Period>(p));
        EXPECT_EQ(std::get<Period>(p).from, c.from);
        EXPECT_EQ(std::get<Period>(p).to, c.to);
    }
}

TEST_F(PrkpTest, ChoosingAKindSetsItAloneAndResetsTheText) {
    set({{"b5", true}, {"txt1", "03/2010"}});
    set(choosePeriodKind(PeriodKind::Quarter));
    const auto row = *prkp.get(recno);
    // choosePeriodKind only returns field values; the test stores them. They must clear the old
    // mark b5 as well as set the new one, and the text becomes an empty quarter pattern in place
    // of the old month.
    EXPECT_EQ(periodKind(row), PeriodKind::Quarter);
    EXPECT_FALSE(row["b5"].logical());
    EXPECT_EQ(row["txt1"].text(), "0кв0000");
}

// Builds one staff record. An empty datay means the person is still employed. The number in tbn is
// the same for all, so the import's count goes by records and not by distinct people.
PayrollRecord staff(int vidr, dbf::Value datap, dbf::Value datay = {}, bool deleted = false) {
    return {{{"kdo", db::Decimal(1)},
             {"tbn", db::Decimal(1)},
             {"vidr", db::Decimal(vidr)},
             {"datap", datap},
             {"datay", datay}},
            deleted};
}

// Four of the nine records count for the second quarter of 2010: hired in January, on 1 April and
// on 30 June, and the one who left on 1 April. Both ends of the period are included, and both 0
// and 1 in vidr are accepted.
TEST_F(PrkpTest, ImportCountsTheStaffEmployedInThePeriodTwice) {
    write("stabn", {
                       staff(0, 2010y / 1 / 10),                 // hired before Q2, still there: counted
                       staff(1, 2010y / 4 / 1),                  // hired on the first day: counted
                       staff(0, 2010y / 6 / 30),                 // on the last day: counted
                       staff(0, 2010y / 7 / 1),                  // after the period
                       staff(2, 2010y / 5 / 1),                  // other kind of employment
                       staff(0, {}),                             // no date of hire
                       staff(0, 2009y / 5 / 1, 2010y / 3 / 31),  // left before the period
                       staff(0, 2009y / 5 / 1, 2010y / 4 / 1),   // left on its first day: counted
                       staff(0, 2010y / 5 / 1, {}, true),        // deleted
                   });
    set({{"b6", true}, {"txt1", "2кв2010"}, {"n1", db::Decimal(99)}});
    // The result replaces the 99 stored before, and the second run again gives 4, not 8.
    EXPECT_TRUE(importStaff(prkp, recno, ini).done());
    EXPECT_EQ(cell("n1"), db::Decimal(4));
    EXPECT_TRUE(importStaff(prkp, recno, ini).done());
    EXPECT_EQ(cell("n1"), db::Decimal(4));
}

// Three refusals follow one another on the same record. The check of n1 at the end covers them
// all.
TEST_F(PrkpTest, ImportRefusalsLeaveRowOneUnchanged) {
    set({{"b7", true}, {"txt1", "2010"}, {"n1", db::Decimal(7)}});
    // No staff file at the configured path.
    auto outcome = importStaff(prkp, recno, ini);
    EXPECT_EQ(outcome.title, "Импорт");
    EXPECT_NE(outcome.text.find("Невозможно найти файл stabn.dbf"), std::string::npos);
    EXPECT_NE(outcome.text.find("VORLEN_PATH_TO_STABN"), std::string::npos);
    // A damaged file.
    test::writeBytes(framework::imports::payrollFile(vorlen, "stabn"), "not a table");
    outcome = importStaff(prkp, recno, ini);
    EXPECT_FALSE(outcome.done());
    // No kind of period.
    write("stabn", {staff(0, 2010y / 1 / 1)});
    set({{"b7", false}});
    // The staff file is readable again by now, so the refusal comes from the missing mark of the
    // period.
    outcome = importStaff(prkp, recno, ini);
    EXPECT_FALSE(outcome.done());
    EXPECT_EQ(cell("n1"), db::Decimal(7));
}

TEST_F(PrkpTest, PrintCopyCarriesTheMonthAndThePeriodWords) {
    set({{"n1", db::Decimal(25)}});
    const print::PrintTable copy = prkpPrintCopy(prkp, *prkp.get(recno));
    // Looks a value up by field name; the cells of a row stand in the same order as the fields. An
    // unknown name fails the test and is reported.
    const auto value = [&](const std::string& name) {
        for (std::size_t i = 0; i < copy.fields.size(); ++i)
            if (copy.fields[i].name == name) return copy.rows[0][i];
        ADD_FAILURE() << name;
        return lotrix::MemoryValue{};
    };
    // The month comes from the record's ddate, 2010-03-05.
    EXPECT_EQ(std::get<std::string>(value("Monthi")), "Березень 2010");
    EXPECT_EQ(std::get<std::string>(value("aQuarter2")), "перше півріччя");
    EXPECT_EQ(std::get<std::string>(value("aQuarter4")), "рік");
    EXPECT_EQ(monthAndYear({2010, 1, 5}), "Січень 2010");
    EXPECT_EQ(monthAndYear({2010, 12, 5}), "Грудень 2010");

    set({{"b3", true}, {"n3", amt("425.00")}, {"cname", "Бук & Ко"}});
    // The copy is built anew after the changes, and n1 is still 25 from the start of the test. The
    // angle brackets around the figures require the whole cell text to match, so 425.00 inside a
    // longer number wouldn't do. The ampersand must arrive escaped.
    const auto page = print::renderPrint(
        {.layout = "prkp", .tables = {prkpPrintCopy(prkp, *prkp.get(recno))}}, print::programRepFolder());
    ASSERT_TRUE(page.ok) << page.error;
    for (const char* text : {"за Березень 2010", ">425.00<", ">25<", ">X<", "Бук &amp; Ко"})
        EXPECT_NE(page.html.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace pelt::reports::tax
