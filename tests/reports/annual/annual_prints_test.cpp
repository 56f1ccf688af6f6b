/*
 * Checks the heading words, the rows and the rendered pages of the annual report prints and the
 * subordinates' sheets. PrintedForm fills the tables of Form 5 or Form 6 and opens a two-part
 * report over them; the print functions make a PrintJob from that report, for a sheet together
 * with the lines from sheetLines. The job is then compared as one string through column() or
 * rendered to HTML with the layouts of the program's folder. The one-table forms need no open
 * report and pass their fetched rows directly. Rows go into the tables before the report is
 * opened.
 */
#include "reports/annual/annual_prints.h"

#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "framework/two_part/two_part_fixture.h"
#include "reports/annual/balance_annexes.h"
#include "reports/annual/form14.h"
#include "reports/annual/form15.h"
#include "reports/annual/form5.h"
#include "reports/annual/form6.h"
#include "reports/annual/part_prints.h"
#include "schema/reference_books.h"

namespace pelt::reports::annual {
namespace {

using framework::two_part::TwoPartReport;

TEST(AnnualPrintWords, TheReportNamesTheDayAfterAndTheSheetKeepsTheDate) {
    // The words are compared with their padding: day and year are set to the right in ten
    // characters, so the day 1 has nine blanks before it and 2011 has six.
    struct Case {
        text::Date date;
        AnnualPrintWords report, sheet;
    };
    // The three dates move different parts of the report's heading: 31 December 2010 turns the
    // day, the month and the year, 30 June 2011 the day and the month, and 5 January 2011 the day
    // alone. The report's month is in the genitive, the sheet's in the nominative.
    const Case cases[] = {
        {{2010, 12, 31}, {"         1", "Січня", "      2011"}, {"        31", "Грудень", "      2010"}},
        {{2011, 6, 30}, {"         1", "Липня", "      2011"}, {"        30", "Червень", "      2011"}},
        {{2011, 1, 5}, {"         6", "Січня", "      2011"}, {"         5", "Січень", "      2011"}},
    };
    for (const Case& c : cases) {
        const AnnualPrintWords report = reportPrintWords(c.date);
        const AnnualPrintWords sheet = sheetPrintWords(c.date);
        // Joined into one string, so a failure shows all three words at once.
        EXPECT_EQ(report.MyDay + "|" + report.MyMonth + "|" + report.MyYear,
                  c.report.MyDay + "|" + c.report.MyMonth + "|" + c.report.MyYear);
        EXPECT_EQ(sheet.MyDay + "|" + sheet.MyMonth + "|" + sheet.MyYear,
                  c.sheet.MyDay + "|" + c.sheet.MyMonth + "|" + c.sheet.MyYear);
    }
}

// A Form 5 or Form 6 database with a KPK book and a report of 31 December 2010, type 1.
struct PrintedForm {
    PrintedForm(const AnnualTwoPartDecl& form, std::string_view first, std::string_view second,
                std::string_view book)
        : decl(form), data(first, second, book) {
        db::ensureTable(data.db, schema::kpk());
        // Names the programme -1 that row() writes, which is where the ckpk column of a report
        // print gets "Усі програми".
        db::Table(data.db, schema::kpk()).insert(db::FieldValues{{"kpk", -1}, {"ckpk", "Усі програми"}});
    }

    // The date, the kpk and the default type are those open() asks for, so a row given another
    // type lies in the table but outside the report. Each amount must be a well-formed decimal,
    // because the parsed value is taken without a test. Amounts not named are not set at all, and
    // a sheet shows them as 0.00.
    void row(std::size_t part, std::int64_t nstr, std::string_view name,
             std::vector<std::pair<std::string, std::string>> amounts, std::int64_t type = 1) {
        db::FieldValues values{{"datvz", db::DateText{"2010-12-31"}},
                               {"kpk", -1},
                               {"p_adi_tp", type},
                               {"nstr", nstr},
                               {"cname", name}};
        for (auto& [field, text] : amounts) values.emplace_back(field, *db::Decimal::parse(text));
        data.parts[part]->insert(values);
    }

    // The report is built on the parts of decl and the tables of data, so the tests declare the
    // PrintedForm first and the report is destroyed before it.
    std::unique_ptr<TwoPartReport> open() {
        auto report = std::make_unique<TwoPartReport>(decl.session.parts, data.tables(),
                                                      framework::report::ReportEnv{}, [](TwoPartReport&) {});
        report->open({.ddate = {2010, 12, 31}, .nkpk = -1, .naditp = 1, .mk = 3});
        return report;
    }

    AnnualTwoPartDecl decl;
    test::TwoPartDb data;
};

std::string text(const lotrix::MemoryValue& v) {
    // get_if gives null when the value holds another type, so the types are tried in turn. A value
    // of none of the three becomes an empty string, just like an empty text.
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<db::Decimal>(&v)) return d->toString();
    return {};
}

// The named fields of every row of the job's first table, "|" between fields and " " between rows.
std::string column(const print::PrintJob& job, std::initializer_list<std::string_view> names) {
    // Needs a job with at least one table; the rows of the report or the sheet are in the first
    // one.
    const print::PrintTable& t = job.tables.front();
    std::string out;
    for (const auto& r : t.rows) {
        if (!out.empty()) out += ' ';
        std::string line;
        // The values follow the order of the names asked for, not the order of the table's fields.
        // A name the table lacks adds nothing, not even a bar, so a lost column shows as a shorter
        // line. For the names nstr and sum_b, a row 100 with 5.5 reads "100|5.50".
        for (std::string_view name : names)
            for (std::size_t i = 0; i < t.fields.size(); ++i)
                if (t.fields[i].name == name) line += (line.empty() ? "" : "|") + text(r[i]);
        out += line;
    }
    return out;
}

TEST(AnnualReportPrint, ListsTheReportsRowsInOrderAndRendersBothParts) {
    PrintedForm form(form5(), "form_dod14y_1", "form_dod14y_2", "d_14y_spr");
    // Row 200 goes in before row 100, so the expected "100 ... 200" can only come from ordering by
    // the row number.
    form.row(0, 200, "Основні засоби", {{"sum_b", "7"}, {"sum_er", "-1"}});
    form.row(0, 100, "Нематеріальні активи", {{"sum_b", "5.5"}, {"sum_er", "6"}});
    // Shares the code 100 with the row before it but has type 2, so it must appear neither in the
    // job nor in the page.
    form.row(0, 100, "Інший тип", {{"sum_b", "99"}}, 2);
    form.row(1, 610, "Надійшло", {{"sum", "12"}});
    auto report = form.open();

    const print::PrintJob first = partReportPrint(report->part(0), form.decl.prints[0], 1, {});
    EXPECT_EQ(first.layout, "d_14y_1");
    EXPECT_EQ(column(first, {"nstr", "sum_b", "sum_er", "ckpk", "gr"}),
              "100|5.50|6.00|Усі програми|0 200|7.00|-1.00|Усі програми|1");
    // The heading words are repeated on each row. The report is of 31 December 2010 and names the
    // day after, hence January 2011.
    EXPECT_EQ(column(first, {"MyMonth", "MyYear"}), "Січня|      2011 Січня|      2011");
    const print::PrintResult printed = print::renderPrint(first, print::programRepFolder());
    // Stops the test if the rendering failed, since searching a page that was not made would only
    // add misleading failures.
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("(річна)"), std::string::npos);
    EXPECT_NE(printed.html.find("Нематеріальні активи"), std::string::npos);
    EXPECT_EQ(printed.html.find("Інший тип"), std::string::npos);

    // The second part comes from the same open report. Its amount column is called sum, where part
    // 1 has sum_b and sum_er, and its layout is its own.
    const print::PrintJob second = partReportPrint(report->part(1), form.decl.prints[1], 0, {});
    EXPECT_EQ(second.layout, "d_14y_2");
    EXPECT_EQ(column(second, {"nstr", "sum", "gr"}), "610|12.00|0");
    EXPECT_TRUE(print::renderPrint(second, print::programRepFolder()).ok);
}

TEST(AnnualReportPrint, CarriesTheReportsOwnTypeAndKeepsRowsOfAnUnknownKpk) {
    PrintedForm form(form6(), "form_dod15y_1", "form_dod15y_2", "d_15y_spr");
    // Empties the book that the constructor filled, so the programme -1 has no name. The row has
    // to stay, with a blank ckpk: "10|3.00|" ends in a bar for that reason.
    db::Table(form.data.db, schema::kpk()).zap();
    form.row(0, 10, "Продукти харчування", {{"zal_b", "3"}});
    auto report = form.open();
    const print::PrintJob job = partReportPrint(report->part(0), form.decl.prints[0], 0, {});
    EXPECT_EQ(job.layout, "d_15y_1");
    EXPECT_EQ(column(job, {"nstr", "zal_b", "ckpk"}), "10|3.00|");
    // The name is asserted before the columns are read, because they are read by position: the
    // third holds the report's type, the fourth its words with a leading blank.
    const print::PrintTable& val = job.tables.at(1);
    ASSERT_EQ(val.name, "val");
    EXPECT_EQ(text(val.rows.at(0).at(2)), "1");
    EXPECT_EQ(text(val.rows.at(0).at(3)), " (річна)");
}

// Two subordinates' copies of part 1 of Form 6, given out of order.
std::vector<print::SubordinateReport> subordinates(PrintedForm& form) {
    // The form's own table serves as a workshop for both copies: filled, fetched, emptied and
    // filled again. Without the zap the second fetch would bring the first school's rows too. The
    // second school's rows are still in the table on return, so a report opened afterwards holds
    // them.
    form.row(0, 10, "Матеріали", {{"zal_b", "-1"}});
    form.row(0, 20, "Паливо", {{"zal_b", "0"}, {"vitr", "-1"}});
    const std::vector<db::Record> first = form.data.parts[0]->fetch({.order = "nstr"});
    form.data.parts[0]->zap();
    form.row(0, 10, "Матеріали", {{"vitr", "4"}});
    form.row(0, 20, "Паливо", {{"zal_er", "-1"}});
    const std::vector<db::Record> second = form.data.parts[0]->fetch({.order = "nstr"});
    return {{"2", "Школа №2", 20, second}, {"1", "Школа №1", 10, first}};
}

TEST(AnnualSheet, LinesByRowNumberInTreeOrderAndEmptyRowNumbersDropped) {
    PrintedForm form(form6(), "form_dod15y_1", "form_dod15y_2", "d_15y_spr");
    // The lines are ordered by row number first and by the subordinate's place in the tree within
    // it: №1 has the place 10 and №2 the place 20, though №2 was given first.
    std::vector<SheetLine> lines = sheetLines(form.decl.session.parts[0].form, subordinates(form));
    std::string order;
    for (const SheetLine& l : lines) order += std::to_string(l.nstr) + ":" + l.cname + " ";
    EXPECT_EQ(order, "10:Школа №1 10:Школа №2 20:Школа №1 20:Школа №2 ");

    dropEmptyRowNumbers(lines);  // row 10 stays whole for one value at one subordinate
    order.clear();
    for (const SheetLine& l : lines) order += std::to_string(l.nstr) + ":" + l.cname + " ";
    // Amounts of -1 do not keep a row number: row 20 has one at each school and goes with both its
    // lines. Row 10 has the 4 of school №2 and stays with both.
    EXPECT_EQ(order, "10:Школа №1 10:Школа №2 ");

    auto report = form.open();
    const print::PrintJob job = partSheetPrint(report->part(0), form.decl.prints[0], lines, {});
    EXPECT_EQ(job.layout, "ad_15y_1");
    // The -1.00 belongs to school №1, whose rows are no longer in the table, so the amounts come
    // from the lines and not from the open report. Both lines share the gr of 10, their row
    // number, and the month is the report's own December.
    EXPECT_EQ(column(job, {"nstr", "cname_k", "zal_b", "vitr", "gr", "MyMonth", "MyYear"}),
              "10|Матеріали|-1.00|0.00|10|Грудень|      2010 10|Матеріали|0.00|4.00|10|Грудень|      2010");
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("Школа №2"), std::string::npos);
}

TEST(AnnualSheet, EveryLayoutOfFormsFiveAndSixRenders) {
    for (const auto& [decl, tables] :
         {std::pair{form5(), std::array<std::string_view, 3>{"form_dod14y_1", "form_dod14y_2", "d_14y_spr"}},
          std::pair{form6(),
                    std::array<std::string_view, 3>{"form_dod15y_1", "form_dod15y_2", "d_15y_spr"}}}) {
        PrintedForm form(decl, tables[0], tables[1], tables[2]);
        // Rows without a single amount, so the layouts must also render where the amounts are
        // blank.
        form.row(0, 10, "Рядок", {});
        form.row(1, 700, "Рядок", {});
        auto report = form.open();
        for (std::size_t part = 0; part < 2; ++part) {
            const std::vector<db::Record> rows = form.data.parts[part]->fetch();
            const auto lines = sheetLines(decl.session.parts[part].form, {{"1", "Школа", 1, rows}});
            for (const print::PrintJob& job :
                 {partReportPrint(report->part(part), decl.prints[part], 0, {}),
                  partSheetPrint(report->part(part), decl.prints[part], lines, {})}) {
                const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
                // Does not stop the test, so one run names every layout that fails.
                EXPECT_TRUE(printed.ok) << job.layout << ": " << printed.error;
            }
        }
    }
}

TEST(AnnualSheet, OneTableFormsPrintTheirRowsInTheirLayouts) {
    for (const AnnualFormDecl& decl : {form14(), form15()}) {  // Form 15's sheet reads the genitive
        test::TempDir dir;
        db::Container db(dir / "kazna.db", db::OpenMode::Create);
        db::ensureTable(db, test::ownedTable(decl.form.table));
        db::Table table(db, test::ownedTable(decl.form.table));
        // Neither kpk nor type is set: the rows are fetched without a condition, so they need not
        // match the identity, which supplies only the heading.
        db::FieldValues values{
            {"datvz", db::DateText{"2010-12-31"}}, {"nstr", 10}, {"cname", "Рядок десять"}};
        for (const std::string& f : decl.form.amountFields) values.emplace_back(f, db::Decimal(7));
        table.insert(values);
        const framework::report::ReportIdentity id{.ddate = {2010, 12, 31}, .nkpk = -1, .naditp = 1};
        const print::PrintJob job = partPrintJob(decl.form, decl.print, table.fetch(), id, {}, 0, {});
        // Unlike the two-part forms, these reports name the month of the date itself: December,
        // not the January after it.
        EXPECT_EQ(column(job, {"nstr", "gr", "MyMonth"}), "10|0|Грудень") << decl.print.reportLayout;
        const std::vector<SheetLine> lines = sheetLines(decl.form, {{"1", "Школа", 1, table.fetch()}});
        // The declaration decides the case of the month on the sheet, so the expected word is
        // chosen by the same flag.
        EXPECT_EQ(column(sheetPrintJob(decl.form, decl.print, lines, id, {}), {"MyMonth"}),
                  decl.print.genitiveSheet ? "Грудня" : "Грудень");
        for (const print::PrintJob& printed : {job, sheetPrintJob(decl.form, decl.print, lines, id, {})}) {
            const print::PrintResult result = print::renderPrint(printed, print::programRepFolder());
            ASSERT_TRUE(result.ok) << printed.layout << ": " << result.error;
            EXPECT_NE(result.html.find("Рядок десять"), std::string::npos) << printed.layout;
        }
    }
}

// The generator trims the period text, so the titles keep the blank before it themselves; Form 14 prints
// the fund named in its window.
TEST(AnnualReportPrint, TitlesSetTheAnnualPeriodApartAndForm14NamesItsFund) {
    test::TempDir dir;
    db::Container db(dir / "kazna.db", db::OpenMode::Create);
    const framework::report::ReportIdentity id{.ddate = {2010, 12, 31}, .nkpk = -1, .naditp = 1};
    // Fills one form's table with a single row and returns its report and its sheet. All forms
    // share the database, each with its own table, so it is called once per form.
    const auto jobOf = [&](const AnnualFormDecl& decl) {
        db::ensureTable(db, test::ownedTable(decl.form.table));
        db::Table table(db, test::ownedTable(decl.form.table));
        table.insert(
            db::FieldValues{{"datvz", db::DateText{"2010-12-31"}}, {"nstr", 10}, {"cname", "Рядок"}});
        print::PrintJob job = partPrintJob(decl.form, decl.print, table.fetch(), id, {}, 0, {});
        // The fund is added to the report's job only, and only for a form that declares one, which
        // is why the case of Form 14's sheet expects the title alone.
        if (decl.fundName) addHeaderTexts(job, {{"nazFond", "Фонд охорони природи"}});
        const std::vector<SheetLine> lines = sheetLines(decl.form, {{"1", "Школа", 1, table.fetch()}});
        return std::pair{job, sheetPrintJob(decl.form, decl.print, lines, id, {})};
    };
    const auto [form14Report, form14Sheet] = jobOf(form14());
    const auto [form15Report, form15Sheet] = jobOf(form15());
    const struct {
        print::PrintJob job;
        std::vector<std::string> shown;
    } cases[] = {
        {form14Report, {"(додаток 14) (річна)", "Фонд охорони природи"}},
        {form14Sheet, {"(додаток 14) (річна)"}},
        {form15Report, {"(форма №15) (річна)"}},
        {form15Sheet, {"(форма №15) (річна)"}},
        {annexPrintJob(gridPrint(annex22()), {}, id, {}, 0, {}), {"(додаток 22) (річна)"}},
        {annexPrintJob(gridPrint(annex23()), {}, id, {}, 0, {}), {"(додаток 23) (річна)"}},
    };
    // The annexes among the cases are printed with no rows at all: the title must stand even on an
    // empty report.
    for (const auto& c : cases) {
        const print::PrintResult result = print::renderPrint(c.job, print::programRepFolder());
        ASSERT_TRUE(result.ok) << c.job.layout << ": " << result.error;
        for (const std::string& text : c.shown)
            EXPECT_NE(result.html.find(text), std::string::npos) << c.job.layout << ": " << text;
    }
}

}  // namespace
}  // namespace pelt::reports::annual
