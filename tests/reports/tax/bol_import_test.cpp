/*
 * Runs the import of benefit accruals from a folder of payroll tables into an application and
 * checks what lands in its two parts. The fixture writes small payroll files whose records stand
 * for separate cases, then hands importBenefit the application, the selection settings and a
 * callback that notes the question and gives a preset answer. A successful run fills part 2 with
 * rows by person and leave, part 1 with sums by kind, and stores the settings in the ini file; a
 * refused run must leave existing rows alone. The expected rows follow from the fixture's
 * accruals, so the two have to be changed together.
 */
#include <gtest/gtest.h>

#include "platform/text/ini_file.h"
#include "reports/tax/bol_import.h"
#include "schema/report_schema.h"
#include "support/payroll_folder.h"

namespace pelt::reports::tax {
namespace {

using framework::imports::PayrollRecord;
using framework::imports::PayrollRow;

db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }
dbf::Value num(std::int64_t v) { return db::Decimal(v); }
dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}
dbf::Value str(const char* s) { return std::string(s); }

// from and to are the leave period that part 2 shows in n4. They can lie in another month than
// when: person 11 has an accrual dated 15 April for a leave in March.
PayrollRow accrual(int kdo, int tbn, int code, dbf::Value when, const char* smp, int days, dbf::Value from,
                   dbf::Value to, const char* document) {
    return {{"kdo", num(kdo)}, {"tbn", num(tbn)}, {"kdnu", num(code)},
            {"datvz", when},   {"smp", amt(smp)}, {"t", num(days)},
            {"datnu", from},   {"datku", to},     {"bowhat", str(document)}};
}
PayrollRow person(int kdo, int tbn, const char* name, const char* identif, int vidr) {
    return {{"kdo", num(kdo)},
            {"tbn", num(tbn)},
            {"fioukr", str(name)},
            {"identif", str(identif)},
            {"vidr", num(vidr)}};
}

// A part-2 row as the test compares it.
struct Line {
    std::string nstr, name, identif, document;
    int cause;
    std::string period;
    // fundDays and fundSum are the share of days and sum whose codes stand in kod_boln2, here 0102
    // and 0103.
    const char *days, *fundDays, *sum, *fundSum;
};

struct BenefitImport : test::PayrollFolderFixture {
    db::Table heads = table(bolMainTable());
    db::Table part1 = table(bolAdd1Table());
    db::Table part2 = table(bolAdd2Table());
    db::Table book = table(*schema::reportSchema().find("bol_spr"));
    // Built from the four tables, so it has to stay below them: members are initialised in
    // declaration order.
    BenefitTables tables{heads, part1, part2, book};
    // vidr, kod_boln, kod_boln1, kod_boln2, kod_boln11 to kod_boln14.
    std::vector<std::string> values = {
        "10",   "0101,0102,0103,0104,0105,0106,", "0101,", "0102,0103,", "0101,0102,", "0103,", "0104,",
        "0105,"};
    std::vector<std::string> asked;
    bool answer = true;

    BenefitImport() {
        // The row with the empty number becomes the total row of part 1, which totalPart1 fills.
        for (const char* code : {"1", "2", "3", "4", ""})
            book.insert(db::FieldValues{{"nstr", code}, {"cname", std::string("Рядок ") + code}});
        write("sotd", {{{{"kdo", num(1)}}}, {{{"kdo", num(2)}}}});
        // Two people share the name Петренко П.П. and differ by tbn and identif, so joining rows
        // by name alone would merge them. Коваль has vidr 1, which the last test selects, and
        // Архипов is listed in backup instead of here.
        write("stabn", {{person(1, 10, "Петренко П.П.", "1111", 0)},
                        {person(1, 11, "Петренко П.П.", "2222", 0)},
                        {person(1, 12, "Коваль", "4444", 1)}});
        write("backup", {{person(2, 20, "Архипов", "3333", 0)}});
        std::vector<PayrollRecord> codes;
        for (int code : {101, 102, 103, 104, 105, 106, 108}) codes.push_back({{{"kdnu", num(code)}}});
        write("snu", codes);
        // The first two records share person, document and dates and join into one row. Months are
        // taken whole: an accrual of 1 March counts although the application starts on the 15th,
        // and one of 15 April although it ends on the 10th. The last three records must leave no
        // trace: one belongs to May, one has code 108, which the settings don't list, and the one
        // of 555 has the record's flag set.
        write(
            "nak",
            {{accrual(1, 10, 101, day(2011, 3, 1), "300", 5, day(2011, 3, 1), day(2011, 3, 14), "АБ123")},
             {accrual(1, 10, 102, day(2011, 3, 1), "600", 9, day(2011, 3, 1), day(2011, 3, 14), "АБ123")},
             {accrual(1, 11, 102, day(2011, 4, 15), "200", 4, day(2011, 3, 1), day(2011, 3, 14), "ВГ7")},
             {accrual(1, 12, 103, day(2011, 4, 1), "150", 3, day(2011, 4, 5), day(2011, 4, 7), "Д1")},
             {accrual(1, 12, 105, day(2011, 3, 20), "1000", 0, day(2011, 3, 20), day(2011, 3, 20), "П1")},
             {accrual(1, 12, 106, day(2011, 3, 2), "50", 1, day(2011, 3, 2), day(2011, 3, 2), "Е1")},
             {accrual(1, 10, 101, day(2011, 5, 1), "999", 9, day(2011, 5, 1), day(2011, 5, 9), "Х")},
             {accrual(1, 10, 108, day(2011, 3, 1), "77", 1, day(2011, 3, 1), day(2011, 3, 1), "Х")},
             {accrual(1, 10, 102, day(2011, 3, 1), "555", 5, day(2011, 3, 1), day(2011, 3, 14), "Х"), true}});
        // Accruals are gathered from nak, promzar and bacnak together: the pregnancy row of the
        // expected part 2 comes from promzar and the row of Архипов from bacnak.
        write("promzar",
              {{accrual(1, 10, 104, day(2011, 4, 1), "400", 10, day(2011, 4, 1), day(2011, 4, 10), "В1")}});
        write("bacnak",
              {{accrual(2, 20, 102, day(2011, 3, 10), "120", 2, day(2011, 3, 8), day(2011, 3, 9), "А9")}});
        // These tables hold no records but still have to be there: the import refuses to run
        // without holiday, as a test below shows.
        emptyTables({"graf", "holiday"});
    }
    std::int64_t application(text::Date to = {2011, 4, 10}) {
        return createBenefit(tables, {2011, 3, 15}, to);
    }
    BenefitImportOutcome run(std::int64_t recno) {
        // The callback keeps every question it is asked, so a test can check both the wording and
        // how often it came.
        return importBenefit(tables, recno, values, {.vuzIni = ini, .ask = [this](std::string_view q) {
                                                         asked.emplace_back(q);
                                                         return answer;
                                                     }});
    }
    std::string key(std::int64_t recno) { return std::string((*heads.get(recno))["pkey"].text()); }
    void expectPart2(std::int64_t recno, const std::vector<Line>& expected) {
        const auto rows = benefitRows(part2, key(recno));
        // The count is asserted first because the loop indexes expected by the rows found.
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Line& e = expected[i];
            const db::Record& r = rows[i];
            EXPECT_EQ(r["nstr"].text(), e.nstr) << i;
            EXPECT_EQ(r["cname"].text(), e.name) << i;
            EXPECT_EQ(r["n1"].text(), e.identif) << i;
            EXPECT_EQ(r["n2"].text(), e.document) << i;
            EXPECT_EQ(r["n3"].decimal(), db::Decimal(e.cause)) << i;
            EXPECT_EQ(r["n4"].text(), e.period) << i;
            EXPECT_EQ(r["n5"].decimal(), amt(e.days)) << i;
            EXPECT_EQ(r["n6"].decimal(), amt(e.fundDays)) << i;
            EXPECT_EQ(r["n7"].decimal(), amt(e.sum)) << i;
            EXPECT_EQ(r["n8"].decimal(), amt(e.fundSum)) << i;
        }
    }
};

// Worked out from the accruals of March and April (the application runs from 15 March to 10 April).
const std::vector<Line> kAllKinds = {
    {"1", "Архипов", "3333", "А9", 1, "08.03.2011 - 09.03.2011", "2", "2", "120", "120"},
    {"2", "Коваль", "4444", "Е1", 0, "02.03.2011 - 02.03.2011", "1", "0", "50", "0"},      // only selected
    {"3", "Коваль", "4444", "П1", 0, "", "0", "0", "1000", "0"},                           // burial
    {"4", "Коваль", "4444", "Д1", 10, "05.04.2011 - 07.04.2011", "3", "3", "150", "150"},  // care, the fund's
    // The first five days (300, 5 days) joined with the fund's 600 of 9 days.
    {"5", "Петренко П.П.", "1111", "АБ123", 1, "01.03.2011 - 14.03.2011", "14", "9", "900", "600"},
    {"6", "Петренко П.П.", "1111", "В1", 8, "01.04.2011 - 10.04.2011", "10", "0", "400", "0"},
    // Another person of the same name and dates keeps a row of their own.
    {"7", "Петренко П.П.", "2222", "ВГ7", 1, "01.03.2011 - 14.03.2011", "4", "4", "200", "200"},
};

// The second run has to replace what the first one wrote. If it added instead, part 2 would hold
// 14 rows and the sums of part 1 would double.
TEST_F(BenefitImport, TheMonthsAccrualsFillBothPartsAndASecondRunGivesTheSame) {
    const auto recno = application();
    for (int time = 1; time <= 2; ++time) {
        const auto outcome = run(recno);
        ASSERT_TRUE(outcome.changed) << outcome.text;
        expectPart2(recno, kAllKinds);
        // Fills the total row: 1220 + 150 + 400 + 1000 = 2770. The 50 of code 106 stands in part 2
        // but in none of the lists kod_boln11 to kod_boln14, so it doesn't reach part 1. The
        // total's days hold -1 instead of a sum.
        totalPart1(part1, key(recno));
        const auto rows = benefitRows(part1, key(recno));
        // Rows 1 to 4: 300 + 600 + 200 + 120 of 20 days, care 150 of 3, pregnancy 400 of 10, burial 1000.
        const std::pair<const char*, const char*> expected[] = {
            {"20", "1220"}, {"3", "150"}, {"10", "400"}, {"0", "1000"}, {"-1", "2770"}};
        ASSERT_EQ(rows.size(), 5u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["n1"].decimal(), amt(expected[i].first)) << i;
            EXPECT_EQ(rows[i]["n2"].decimal(), amt(expected[i].second)) << i;
        }
    }
    EXPECT_EQ(asked, std::vector<std::string>{std::string(kReplacePart2)});  // asked once part 2 held rows
    // The settings are stored under their own names; kod_boln12 is the sixth of the values.
    EXPECT_EQ(text::ReadFileIni(ini, "other", "kod_boln12"), "0103,");
}

TEST_F(BenefitImport, AnswerNoAMissingEndDateOrAMissingFileChangeNothing) {
    const auto recno = application();
    const auto typed = addPart2Row(part2, key(recno));
    // A row typed by hand stands for work that a refused import must not lose.
    part2.update(typed, {{"cname", std::string("Набрано вручну")}});
    answer = false;
    EXPECT_FALSE(run(recno).changed);
    ASSERT_EQ(benefitRows(part2, key(recno)).size(), 1u);
    EXPECT_FALSE(text::ReadFileIni(ini, "other", "vidr").has_value());

    // Without an end date the import can't tell which months to read, so it stops with its own
    // message before writing rows.
    const auto open = application({});
    const auto noEnd = run(open);
    EXPECT_EQ(noEnd.text, kNoEndDate);
    EXPECT_TRUE(benefitRows(part2, key(open)).empty());

    // With the answer back at yes, the missing file alone stops the run. The typed row is still
    // there afterwards, so the files have to be checked before old rows are replaced.
    answer = true;
    std::filesystem::remove(framework::imports::payrollFile(vorlen, "holiday"));
    const auto missing = run(recno);
    EXPECT_EQ(missing.text,
              "Невозможно найти файл holiday.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_HOLIDAY=путь)");
    EXPECT_EQ(benefitRows(part2, key(recno)).size(), 1u);
    EXPECT_FALSE(text::ReadFileIni(ini, "other", "vidr").has_value());
}

TEST_F(BenefitImport, AWorkerKindTakesOnlyItsStaff) {
    // The first value is vidr. With 10, people of vidr 0 and 1 were taken alike; with 1 just
    // Коваль is left, with the documents Е1, П1 and Д1.
    values[0] = "1";
    const auto recno = application();
    ASSERT_TRUE(run(recno).changed);
    const auto rows = benefitRows(part2, key(recno));
    ASSERT_EQ(rows.size(), 3u);
    for (const db::Record& r : rows) EXPECT_EQ(r["cname"].text(), "Коваль");
}

}  // namespace
}  // namespace pelt::reports::tax
