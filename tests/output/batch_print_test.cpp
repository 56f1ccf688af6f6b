// The batch print's rows: heading words, all-programme rows summed in memory with cross marks kept,
// the carry onto the signatures page, the catalogue rows it passes over and the installed layout.
#include "output/batch_print.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/temp_dir.h"

namespace pelt::output {
namespace {

using namespace db::fields;
using lotrix::MemoryValue;

// Has both a programme column, kpk, and a period kind, m_k, and bears a name for which
// all-programme rows are made. Tests that want the same fields without those rows rename it to
// form7kd.
db::TableDecl form41() {
    return {.name = "form41",
            .fields = {D("datvz"), N("kpk", 8, 0), N("kekv", 4, 0), N("nstr", 4, 0), C("cname", 100),
                       N("p_adi_tp", 10, 0), N("d_m", 1, 0), N("m_k", 1, 0), L("oderg"), N("f1", 16, 2),
                       N("f2", 16, 2)}};
}

// A table without programme and period kind.
db::TableDecl dodX() {
    return {.name = "dod_x", .fields = {D("datvz"), N("nstr", 4, 0), N("p_adi_tp", 10, 0), N("s1", 16, 2)}};
}

// Holds two databases, as batchPrint expects: report_ with the reference books and report tables,
// system_ with the catalogue of reports. A row prints only if its programme and report type are in
// the books, so the constructor fills in programmes 12 and 112 and type 1.
class BatchPrint : public ::testing::Test {
protected:
    BatchPrint()
        : report_(dir_ / "kazna.db", db::OpenMode::Create), system_(dir_ / "sys.db", db::OpenMode::Create) {
        // Each table is both created in the database and declared in schema_. batchPrint needs the
        // two together; a table with only the declaration is passed over.
        for (const auto& decl : {schema::kpk(), schema::adi_tp(), form41(), dodX()}) {
            db::ensureTable(report_, decl);
            schema_.add(decl);
        }
        // 112 goes in before 12, so the ascending order that the tests expect cannot come from the
        // order of insertion.
        db::Table kpk(report_, schema::kpk());
        for (int code : {112, 12})
            kpk.insert(db::FieldValues{{"kpk", code}, {"ckpk", "Програма " + std::to_string(code)}});
        db::Table(report_, schema::adi_tp()).insert(db::FieldValues{{"uid", 1}, {"cname", "Загальний фонд"}});
        db::ensureTable(system_, schema::vuz_info());
    }

    // The defaults make a row that prints for 31 March 2011, period kind 1 and report type 1; a
    // test changes one of them to get a row that must be left out. Amounts are passed as text so
    // that values such as 100.50 reach the table as exact decimals.
    void add41(int kpk, int nstr, std::string f1, std::string f2, std::string date = "2011-03-31", int mk = 1,
               int type = 1) {
        db::Table(report_, form41())
            .insert(db::FieldValues{{"datvz", db::DateText{date}},
                                    {"kpk", kpk},
                                    {"nstr", nstr},
                                    {"cname", "Рядок " + std::to_string(nstr)},
                                    {"p_adi_tp", type},
                                    {"d_m", 1},
                                    {"m_k", mk},
                                    {"f1", db::Decimal::parse(f1).value()},
                                    {"f2", db::Decimal::parse(f2).value()}});
    }
    // The three layouts belong to period kinds 1, 2 and 3 in that order.
    void catalogue(std::string key, std::string table, std::array<std::string, 3> layouts) {
        db::Table(system_, schema::vuz_info())
            .insert(db::FieldValues{{"pkey", key},
                                    {"c_tbl_name", table},
                                    {"c_name", "Звіт " + table},
                                    {"frx_mk_1", layouts[0]},
                                    {"frx_mk_2", layouts[1]},
                                    {"frx_mk_3", layouts[2]}});
    }
    // The catalogue's database comes first and the report database second. Both have the same
    // type, so the compiler would not notice if they were swapped.
    BatchRun run(BatchRequest request) {
        return batchPrint({system_, report_, schema_, {}, {}, {}}, request);
    }

    // Declared before the databases, so the directory exists when they are created and is removed
    // only after they are closed.
    test::TempDir dir_;
    db::Container report_;
    db::Container system_;
    schema::ReportSchema schema_;
};

// Strict on purpose: an unknown field makes at() throw, and a cell of another type makes std::get
// throw, so either one fails the test.
std::string textAt(const PrintRows& rows, std::size_t row, std::string_view field) {
    return std::get<std::string>(rows.rows[row][rows.at(field)]);
}
// Without decimals this suits codes and row numbers; amounts are read with two.
std::string amountAt(const PrintRows& rows, std::size_t row, std::string_view field, int decimals = 0) {
    return std::get<db::Decimal>(rows.rows[row][rows.at(field)]).toString(decimals);
}

TEST_F(BatchPrint, HeadingWordsComeFromTheHeadingDate) {
    struct Case {
        text::Date date;
        int kind;
        const char *day, *month, *year, *quarter;
    };
    // Kinds 1 and 2 head the report with the day after its date: 31 March becomes 1 April, 31
    // December becomes 1 January of the next year, and 28 February becomes the 29th in the leap
    // year 2012 but 1 March in 2011. Kind 3 keeps the date itself. The quarter wording follows the
    // heading month, so April gives the half-year, July the nine months, and October to December a
    // blank. The day is right-aligned in ten characters.
    const Case cases[] = {
        {{2011, 3, 31}, 1, "         1", "Квітня", "2011", "перше півріччя"},
        {{2011, 12, 31}, 1, "         1", "Січня", "2012", "перший квартал"},
        {{2011, 12, 31}, 3, "        31", "Грудня", "2011", " "},
        {{2011, 2, 28}, 2, "         1", "Березня", "2011", "перший квартал"},
        {{2012, 2, 28}, 2, "        29", "Лютого", "2012", "перший квартал"},
        {{2011, 6, 30}, 1, "         1", "Липня", "2011", "9 місяців"},
        {{2011, 9, 30}, 1, "         1", "Жовтня", "2011", " "},
    };
    for (const Case& c : cases) {
        // Emptied for every case, so that the single row expected below belongs to this case's
        // date.
        db::Table(report_, dodX()).zap();
        db::Table(report_, dodX())
            .insert(db::FieldValues{
                {"datvz", db::DateText{text::toStorageText(c.date)}}, {"nstr", 10}, {"p_adi_tp", 1}});
        const PrintRows rows = printRows(report_, dodX(), c.date, c.kind);
        ASSERT_EQ(rows.rows.size(), 1u);
        EXPECT_EQ(textAt(rows, 0, "MyDay"), c.day) << c.date.month << c.kind;
        EXPECT_EQ(textAt(rows, 0, "MyMonth"), c.month);
        EXPECT_EQ(textAt(rows, 0, "MyYear"), c.year);
        EXPECT_EQ(textAt(rows, 0, "MyQuarter"), c.quarter);
        // The month number is that of the report date, not of the heading: 3 for 31 March,
        // although the month word is already April.
        EXPECT_EQ(std::get<std::int32_t>(rows.rows[0][rows.at("MyMonthN")]), c.date.month);
    }
}

TEST_F(BatchPrint, AllProgrammeRowsLeadAndKeepCrossMarks) {
    // Row 10 adds up over the two programmes: 100.50 + 20.25 = 120.75 and 10 + 5 = 15.
    add41(112, 10, "100.50", "10");
    add41(12, 10, "20.25", "5");
    // An amount of -1 is a cross mark, not a quantity. Both programmes have it in f2 of row 20,
    // and the all-programme row must show -1, not the sum -2, while f1 is still added up to 3.
    add41(112, 20, "1", "-1");
    add41(12, 20, "2", "-1");
    add41(999, 10, "1000", "1000");                 // programme missing from the book
    add41(12, 10, "7", "7", "2011-03-31", 2);       // another period kind
    add41(12, 10, "9", "9", "2011-02-28");          // another date
    add41(12, 10, "50", "50", "2011-03-31", 1, 7);  // a report type missing from the book
    add41(12, 30, "50", "50");
    // A row marked deleted must not print, be added to the totals or count for nmax, which stays
    // 20 below although this row is 30.
    db::Table(report_, form41()).markDeleted({.where = "nstr = 30"});

    const PrintRows rows = printRows(report_, form41(), {2011, 3, 31}, 1);
    // Two row numbers for each of three groups: all programmes, 12 and 112. The rows for the
    // unknown programme, the other period kind, the other date, the unknown type and the deleted
    // record are all gone.
    ASSERT_EQ(rows.rows.size(), 6u);
    struct Want {
        const char *kpk, *nstr, *f1, *f2;
    };
    // The all-programme rows carry the code -1, which puts them first, and the codes sort as
    // numbers, so 12 comes before 112.
    const Want want[] = {{"-1", "10", "120.75", "15.00"},  {"-1", "20", "3.00", "-1.00"},
                         {"12", "10", "20.25", "5.00"},    {"12", "20", "2.00", "-1.00"},
                         {"112", "10", "100.50", "10.00"}, {"112", "20", "1.00", "-1.00"}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(amountAt(rows, i, "kpk"), want[i].kpk) << i;
        EXPECT_EQ(amountAt(rows, i, "kpk_j"), want[i].kpk) << i;
        EXPECT_EQ(amountAt(rows, i, "nstr"), want[i].nstr) << i;
        EXPECT_EQ(amountAt(rows, i, "f1", 2), want[i].f1) << i;
        EXPECT_EQ(amountAt(rows, i, "f2", 2), want[i].f2) << i;
    }
    const std::string all = textAt(rows, 0, "ckpk");
    EXPECT_TRUE(all.starts_with("По всем КПК "));
    // size() counts UTF-8 bytes, 20 for these 11 characters. The padding adds 243 single-byte
    // characters, and 11 + 243 makes the 254.
    EXPECT_EQ(all.size(), std::string("По всем КПК").size() + 243);  // 254 characters
    EXPECT_EQ(textAt(rows, 0, "ckpk_n"), all);
    EXPECT_EQ(amountAt(rows, 0, "nkpk"), "-1");
    EXPECT_EQ(textAt(rows, 2, "ckpk_j"), "Програма 12");
    EXPECT_EQ(textAt(rows, 2, "tp_name"), "Загальний фонд");
    EXPECT_EQ(textAt(rows, 2, "cname_20"), "Рядок 10");
    // Row 10 shows its stored name here, but row 20 gets a fixed wording of two lines split by a
    // carriage return.
    EXPECT_EQ(textAt(rows, 3, "cname_20"), "з них:\rнаціональна валюта");
    EXPECT_EQ(rows.nmax, 20);
}

TEST_F(BatchPrint, AReportTypeKeptOnlyForAllProgrammesPrintsItsStoredRowsOnce) {
    // The code -1 now has a name in the book as well, yet the printed rows still carry the
    // standard all-programme heading.
    db::Table(report_, schema::kpk()).insert(db::FieldValues{{"kpk", -1}, {"ckpk", "Усі КПК разом"}});
    db::Table(report_, schema::adi_tp()).insert(db::FieldValues{{"uid", 2}, {"cname", "Спеціальний фонд"}});
    // Type 1 kept only for all programmes; type 2 for a programme and, stored beside it, for all of them.
    add41(-1, 20, "3", "-1");
    // Stored after row 20 but expected before it, so the stored all-programme rows are sorted like
    // the others.
    add41(-1, 10, "120.75", "15");
    add41(12, 10, "5", "5", "2011-03-31", 1, 2);
    // These 999s must not appear: type 2 has a row for programme 12, so its all-programme row is
    // summed from that and shows 5.00. Type 1 has no programme rows to sum, so its stored rows are
    // printed, and only once.
    add41(-1, 10, "999", "999", "2011-03-31", 1, 2);

    const PrintRows rows = printRows(report_, form41(), {2011, 3, 31}, 1);
    std::vector<std::string> got;
    // Each row is flattened into one string, so that a failure shows the whole result at once.
    // Twenty bytes are just the all-programme heading without its padding, and the programme name
    // is shorter than that.
    for (std::size_t i = 0; i < rows.rows.size(); ++i)
        got.push_back(amountAt(rows, i, "kpk") + " " + amountAt(rows, i, "p_adi_tp") + " " +
                      amountAt(rows, i, "nstr") + " " + amountAt(rows, i, "f1", 2) + " " +
                      amountAt(rows, i, "f2", 2) + " " + textAt(rows, i, "ckpk_j").substr(0, 20));
    EXPECT_EQ(got,
              (std::vector<std::string>{"-1 1 10 120.75 15.00 По всем КПК", "-1 1 20 3.00 -1.00 По всем КПК",
                                        "-1 2 10 5.00 5.00 По всем КПК", "12 2 10 5.00 5.00 Програма 12"}));
}

TEST_F(BatchPrint, OtherTablesGetNoAllProgrammeRows) {
    auto decl = form41();
    // Only the name differs from form41, which shows that the table's name decides about
    // all-programme rows, not its fields.
    decl.name = "form7kd";
    db::ensureTable(report_, decl);
    for (int kpk : {12, 112}) {
        db::Table(report_, decl)
            .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}},
                                    {"kpk", kpk},
                                    {"nstr", 10},
                                    {"p_adi_tp", 1},
                                    {"m_k", 1}});
    }
    EXPECT_EQ(printRows(report_, decl, {2011, 3, 31}, 1).rows.size(), 2u);
    // Here the name is accepted in upper case, while the tables are declared in lower case.
    EXPECT_TRUE(totalsAllProgrammes("FORM2_V"));
    EXPECT_FALSE(totalsAllProgrammes("form7"));
}

TEST_F(BatchPrint, ATableWithoutPeriodKindPrintsTheSameRowsForEveryKind) {
    for (int nstr : {10, 20})
        db::Table(report_, dodX())
            .insert(db::FieldValues{{"datvz", db::DateText{"2011-12-31"}}, {"nstr", nstr}, {"p_adi_tp", 1}});
    // There is no m_k column to compare with the requested kind, so the kind cannot leave out a
    // row.
    for (int kind : {1, 2, 3}) {
        const PrintRows rows = printRows(report_, dodX(), {2011, 12, 31}, kind);
        ASSERT_EQ(rows.rows.size(), 2u) << kind;
        EXPECT_EQ(std::get<std::int32_t>(rows.rows[1][rows.at("nomer")]), 2);  // the record number
        // dod_x has neither a programme nor a d_m column, so the columns drawn from them are
        // absent altogether and at() throws.
        EXPECT_THROW(rows.at("ckpk"), std::out_of_range);
        EXPECT_THROW(rows.at("_d_m"), std::out_of_range);
    }
}

TEST_F(BatchPrint, TheCarryMarksTheLastRows) {
    for (int nstr : {10, 20, 30}) add41(12, nstr, "1", "1");
    // The number of rows to carry, then the expected gr marks. The marks are counted from the end,
    // so 2 marks the second and third rows; a number above the row count marks them all, and 0
    // marks none.
    const std::pair<int, std::vector<int>> cases[] = {{5, {1, 1, 1}}, {0, {0, 0, 0}}, {2, {0, 1, 1}}};
    auto decl = form41();
    decl.name = "form7kd";  // no all-programme rows
    db::ensureTable(report_, decl);
    for (int nstr : {10, 20, 30})
        db::Table(report_, decl)
            .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}},
                                    {"kpk", 12},
                                    {"nstr", nstr},
                                    {"p_adi_tp", 1},
                                    {"m_k", 1}});
    for (const auto& [count, marks] : cases) {
        // Read anew for each count, because carryToSignatures writes its marks into the rows it is
        // given.
        PrintRows rows = printRows(report_, decl, {2011, 3, 31}, 1);
        carryToSignatures(rows, count);
        std::vector<int> got;
        for (const auto& row : rows.rows) got.push_back(std::get<std::int32_t>(row[rows.at("gr")]));
        EXPECT_EQ(got, marks) << count;
    }
}

TEST_F(BatchPrint, ACatalogueRowWithoutADeclaredTableIsPassedOverAndNamed) {
    add41(12, 10, "1", "1");
    add41(12, 20, "2", "2");
    catalogue("_A", "form41", {"lay41", "", ""});
    catalogue("_B", "nosuch", {"x", "x", "x"});
    schema_.add({.name = "dod_y", .fields = {D("datvz"), N("nstr", 4, 0), N("p_adi_tp", 10, 0)}});
    catalogue("_C", "dod_y", {"x", "x", "x"});  // declared, not in the organisation's database
    catalogue("_D", "dod_x", {"dx", "dx", "dx"});

    // The request gives the date, the period kind, an optional catalogue key and the number of
    // rows to carry. One job comes out of four catalogue rows: two lack a usable table, and dod_x
    // has no records at this date.
    const BatchRun quarter = run({{2011, 3, 31}, 1, std::nullopt, 1});
    ASSERT_EQ(quarter.jobs.size(), 1u);
    const print::PrintJob& job = quarter.jobs[0].job;
    EXPECT_EQ(quarter.jobs[0].title, "Звіт form41");
    EXPECT_EQ(job.layout, "lay41");
    ASSERT_EQ(job.tables.size(), 4u);
    // The first table holds every row; the next two split the same rows into body and carried
    // part, here 3 + 1 = 4.
    EXPECT_EQ(job.tables[0].rows.size(), 4u);  // two all-programme rows, two of KPK 12
    EXPECT_EQ(job.tables[1].rows.size(), 3u);  // body
    EXPECT_EQ(job.tables[2].rows.size(), 1u);  // carried
    const auto& vars = job.tables[3];
    EXPECT_EQ(vars.name, "vars");
    // The variables are checked by position, so the order of the columns in this table matters.
    EXPECT_EQ(vars.rows[0][0], MemoryValue(std::string("Звіт form41")));
    EXPECT_EQ(vars.rows[0][5], MemoryValue(std::int32_t{1}));   // _m_k
    EXPECT_EQ(vars.rows[0][6], MemoryValue(std::int32_t{20}));  // nmax
    EXPECT_EQ(job.bands.size(), 2u);
    EXPECT_EQ(job.bands[0].columns[0].name, "ckpk_j");
    // The tables are named in catalogue order. dod_x is not among them: having no rows at the date
    // yields no job, but it is not reported.
    EXPECT_EQ(quarter.passedOver, (std::vector<std::string>{"nosuch", "dod_y"}));
    EXPECT_NE(quarter.message().find("nosuch, dod_y"), std::string::npos);

    // A month: form41 has no layout for it and dod_x no rows at the date.
    const BatchRun month = run({{2011, 3, 31}, 2, std::nullopt, 0});
    EXPECT_TRUE(month.jobs.empty());
    // The same two tables are reported for the month, since what is missing is the table, whatever
    // the period. The layout that form41 lacks for this kind adds nothing to the list.
    EXPECT_EQ(month.passedOver.size(), 2u);
    // One chosen report.
    EXPECT_TRUE(run({{2011, 3, 31}, 1, std::string("_D"), 0}).jobs.empty());
    // With one report chosen, the unusable entries beside it are not mentioned, and the lack of
    // rows gives no message either.
    EXPECT_TRUE(run({{2011, 3, 31}, 1, std::string("_D"), 0}).message().empty());
}

// The catalogue's layout over three rows at the date: each row with its amounts (the all-programme row
// first), the heading's date and no placeholder left.
TEST_F(BatchPrint, TheCatalogueLayoutPrintsEveryRowAndTheHeadingsDate) {
    // The same layout is entered for all three period kinds, though only kind 1 is run here.
    catalogue("_F", "form41", {"vuz_print", "vuz_print", "vuz_print"});
    std::set<std::string> printed;
    for (const test::HeadingDate& date : test::kHeadingDates) {
        // Emptied for each date, so that the rows of the date before cannot add to the job.
        db::Table(report_, form41()).zap();
        std::vector<test::ExpectedRow> rows;
        for (int r = 1; r <= 3; ++r) {
            // The amounts 101, 202 and 303 differ from row to row, so an amount printed in the
            // wrong row is noticed. With only programme 12 present the all-programme rows have the
            // same amounts, and one expected entry describes both.
            const std::string a = std::to_string(r * 101);
            add41(12, r * 10, a, "7", text::toStorageText(date.date));
            rows.push_back({"Рядок " + std::to_string(r * 10), {a + ".00", "7.00"}});
        }
        const BatchRun quarter = run({date.date, 1, std::nullopt, 0});
        ASSERT_EQ(quarter.jobs.size(), 1u);
        test::expectPrintedJob(quarter.jobs[0].job, date, false, rows, printed);
    }
    // The set is shared by all the dates and checked only once, after the last of them.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::output
