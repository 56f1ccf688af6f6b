/*
 * Covers Form 9 from its stored rows to its outputs: the print, the computed totals, the amounts
 * carried over from last year and the exported file. The fixture keeps the report table and its
 * book in a temporary database, and tests fill them through row and formula. The condition in
 * shown picks one date, programme, type and budget kind, so rows stored under other keys serve as
 * decoys that must not leak into a result. As in the code under test, -1 marks a crossed amount.
 */
#include "reports/annual/form9.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/print/print_service.h"
#include "framework/two_part/two_part_fixture.h"

namespace pelt::reports::annual {
namespace {

namespace report = framework::report;

const report::ReportIdentity kReport{.ddate = {2012, 12, 31}, .nkpk = -1, .naditp = 1, .dm = 1};

// The tables are optional because they can be opened only after ensureTable has created them in
// the constructor body. The folder is declared before the database, so it is destroyed after it.
class Form9Test : public ::testing::Test {
protected:
    Form9Test() : db(dir / "kazna.db", db::OpenMode::Create) {
        for (const char* name : {"form_dod22y", "d_22y_spr"}) db::ensureTable(db, test::ownedTable(name));
        table.emplace(db, test::ownedTable("form_dod22y"));
        book.emplace(db, test::ownedTable("d_22y_spr"));
        shown.add("datvz", db::DateText{"2012-12-31"}).add("kpk", -1).add("p_adi_tp", 1).add("d_m", 1);
    }

    // The defaults match the condition in shown. A test passes another date, type or budget kind
    // to store a row that belongs to a different report. Both amounts must be texts that parse.
    void row(std::int64_t nstr, const char* pred, const char* now, std::string_view date = "2012-12-31",
             std::int64_t type = 1, std::int64_t dm = 1) {
        table->insert(db::FieldValues{{"datvz", db::DateText{std::string(date)}},
                                      {"kpk", -1},
                                      {"p_adi_tp", type},
                                      {"d_m", dm},
                                      {"nstr", nstr},
                                      {"pred_y", *db::Decimal::parse(pred)},
                                      {"now_y", *db::Decimal::parse(now)}});
    }
    void formula(std::int64_t nstr, std::string_view text) {
        book->insert(db::FieldValues{{"nstr", nstr}, {"formula2", text}});
    }

    // Renders one column of the shown report as "nstr:value" pairs in row order, so a whole column
    // is compared in one expectation and an extra or missing row fails it too.
    std::string cells(std::string_view field) const {
        std::string out;
        for (const db::Record& r : table->fetch(shown.toQuery(table->decl(), "nstr"))) {
            if (!out.empty()) out += ' ';
            out += std::to_string(report::wholeOf(r["nstr"])) + ":" + r[std::string(field)].toString();
        }
        return out;
    }

    test::TempDir dir;
    db::Container db;
    std::optional<db::Table> table, book;
    report::ReportCondition shown;
};

TEST_F(Form9Test, PrintsSignTheRowsUpTo90AndReadTheReportDatesMonth) {
    // Stored out of order on purpose: the flags expected below are those of the rows sorted by
    // number, 52, 90, 200, 300, 400.
    for (std::int64_t nstr : {300, 52, 90, 200, 400}) row(nstr, "1", "2");
    const AnnualFormDecl decl = form9();
    const print::PrintJob job =
        partPrintJob(decl.form, decl.print, table->fetch(shown.toQuery(table->decl())), kReport, {}, 1, {});
    const print::PrintTable& rows = job.tables.front();
    std::string gr;
    // The flag is the last value of each printed row. std::get throws if that value is not a
    // 32-bit integer, so a field added after it would break this loop.
    for (const auto& r : rows.rows) gr += std::to_string(std::get<std::int32_t>(r.back())) + " ";
    EXPECT_EQ(gr, "1 1 0 0 1 ");  // 52 and 90, then the signatures page's last row
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("Грудень 2012"), std::string::npos);

    const std::vector<SheetLine> lines =
        sheetLines(decl.form, {{"1", "Школа", 1, table->fetch(shown.toQuery(table->decl()))}});
    const print::PrintResult sheet = print::renderPrint(
        sheetPrintJob(decl.form, decl.print, lines, kReport, {}), print::programRepFolder());
    ASSERT_TRUE(sheet.ok) << sheet.error;
    EXPECT_NE(sheet.html.find("Школа"), std::string::npos);
}

// The print shows a heading row as the grid does: no code, no amount of 0; other rows keep both.
TEST_F(Form9Test, PrintShowsHeadingRowsWithoutCodeOrZeroAmounts) {
    row(99, "0", "0");
    row(300, "0", "5");
    const AnnualFormDecl decl = form9();
    const print::PrintJob job =
        partPrintJob(decl.form, decl.print, table->fetch(shown.toQuery(table->decl())), kReport, {}, 0, {});
    const print::PrintTable& rows = job.tables.front();
    // Looks the position up by name, so the checks do not depend on the order of the fields. The
    // name must exist in the job: otherwise the result is the number of fields, which is no valid
    // index.
    const auto column = [&rows](std::string_view name) {
        for (std::size_t i = 0; i < rows.fields.size(); ++i)
            if (rows.fields[i].name == name) return i;
        return rows.fields.size();
    };
    ASSERT_EQ(rows.rows.size(), std::size_t{2});
    const auto& heading = rows.rows[0];
    const auto& total = rows.rows[1];
    EXPECT_TRUE(std::holds_alternative<std::monostate>(heading[column("nstr")]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(heading[column("pred_y")]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(heading[column("now_y")]));
    EXPECT_EQ(std::get<std::int32_t>(total[column("nstr")]), 300);
    // Row 300 has a previous amount of 0 as well, but it is no heading, so the zero is kept and
    // shown as 0.00.
    EXPECT_EQ(std::get<db::Decimal>(total[column("pred_y")]).toString(2), "0.00");
    EXPECT_EQ(std::get<db::Decimal>(total[column("now_y")]).toString(2), "5.00");
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_EQ(printed.html.find(">99<"), std::string::npos);
}

TEST_F(Form9Test, ReportingYearComputedInThreeCyclesOfTwoPasses) {
    row(100, "1", "5");
    row(200, "2", "7");
    row(300, "3", "-1");  // a crossed entered row counts 0
    row(400, "4", "0");   // s100+s200-s300
    row(500, "5", "-1");  // crossed formula row: keeps its mark, passes 12 on
    row(600, "6", "0");   // names 500
    row(700, "7", "0");   // names 800 and 900, formula rows further on
    row(800, "8", "0");   // s900
    row(900, "9", "0");   // s400
    formula(400, "s100+s200-s300");
    formula(500, "s400");
    formula(600, "s500*2");
    formula(700, "s800+1");
    formula(800, "s900");
    formula(900, "s400");
    formula(1001, "s100");  // beyond the book rows taken
    // Row 700 needs three passes when rows are settled in ascending order: the first gives 900 its
    // 12, the second brings 12 to 800, and the third makes 700 12+1=13. After two passes it would
    // still be 1.
    const auto result = form9Totals(*table, shown, *book);
    EXPECT_TRUE(result.failures.empty()) << result.message();
    EXPECT_EQ(cells("now_y"),
              "100:5.00 200:7.00 300:-1.00 400:12.00 500:-1.00 600:24.00 700:13.00 800:12.00 900:12.00");
    // Only the reporting year is computed; the previous year stays as entered, even in formula
    // rows.
    EXPECT_EQ(cells("pred_y"),
              "100:1.00 200:2.00 300:3.00 400:4.00 500:5.00 600:6.00 700:7.00 800:8.00 900:9.00");
    // The formulas were put into the book alone, so finding them here shows that totalling copies
    // them into the report rows.
    EXPECT_EQ(cells("formula2"),
              "100: 200: 300: 400:s100+s200-s300 500:s400 600:s500*2 700:s800+1 800:s900 900:s400");
}

TEST_F(Form9Test, OpeningTakesRows52And90And900OfLastYearsReport) {
    for (const std::int64_t nstr : {52, 60, 90, 900}) row(nstr, "0", "0");
    row(52, "0", "11", "2011-12-31");
    row(60, "0", "12", "2011-12-31");
    row(90, "0", "-1", "2011-12-31");
    row(900, "0", "13", "2011-12-31");
    row(900, "0", "99", "2011-12-31", 2);     // another type
    row(900, "0", "98", "2011-12-31", 1, 2);  // another budget kind
    row(52, "0", "97", "2012-12-31", 1, 2);   // this year, other budget kind
    form9Opening(*table, shown, kReport);
    // The previous year takes last year's now_y, a cross included: 11, -1 and 13. Row 60 has 12
    // last year but is not carried over, so it stays 0.
    EXPECT_EQ(cells("pred_y"), "52:11.00 60:0.00 90:-1.00 900:13.00");
}

TEST_F(Form9Test, FileF9LeavesOutTheHeadingsAndZeroesACrossedPreviousYear) {
    row(10, "-1", "-1");
    row(99, "1", "1");
    row(20, "3.5", "4");
    row(399, "1", "1");
    const auto file = writeAnnualFile(
        dir.path(), form9File(), {form9FilePart(*table, shown)}, 123, kReport.ddate,
        std::chrono::year_month_day{std::chrono::year{2013}, std::chrono::month{2}, std::chrono::day{1}});
    // The name joins F9, the number 123 and the year 12 of the report date; the 2013 date passed
    // last does not enter it.
    EXPECT_EQ(file.filename(), "F912312.dbf");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    constexpr std::size_t kHeader = 32 + 3 * 32 + 1, kRecord = 1 + 3 + 2 * 16;
    ASSERT_EQ(bytes.size(), kHeader + 2 * kRecord + 1);
    // Field descriptors follow the 32-byte header at 32 bytes each and begin with the field's
    // name, so the first name is at 32 and the second at 64.
    EXPECT_EQ(std::string(bytes.data() + 32, 4), "KODR");
    EXPECT_EQ(std::string(bytes.data() + 64, 4), "ZALD");
    // The reporting year is written first and the previous year second, the reverse of the
    // arguments of row: 3.5 and 4 come out as 4.00 and 3.50. A cross stays -1.00 in the first
    // amount but becomes 0.00 in the second.
    EXPECT_EQ(bytes.substr(kHeader, kRecord), "  10           -1.00            0.00");
    EXPECT_EQ(bytes.substr(kHeader + kRecord, kRecord), "  20            4.00            3.50");
}

}  // namespace
}  // namespace pelt::reports::annual
