/*
 * Runs the cost prints against a throwaway branch database and checks what they leave in the SAB
 * folder. Each test fills the book tables (zatr_gr_spr, zatr_spr) and the dated sums (zatr_vuz),
 * calls a print, then reads the resulting dbf file back field by field as raw padded bytes. Two
 * tests also search the text of the filled template, and one checks that a period without sums
 * leaves a message and no table. The fixture shares one temporary directory between the database,
 * the print context and the output.
 */
#include "reports/branch/prints/cost_prints.h"

#include <gtest/gtest.h>

#include "branch_fixture.h"
#include "print_fixture.h"
#include "support/dbf_bytes.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using pelt::test::DbfBytes;
using test::amount;
using test::day;
using test::field;
using test::number;
using test::put;

// Closes the quarter of the period print and is also the single report date of the subordinates
// print.
constexpr text::Date kMarch{2026, 3, 31};
const PrintPeriod kFirstQuarter{{2026, 1, 1}, kMarch};

// Gives the four bytes of an integer field, lowest byte first, to compare with the raw field in
// Rep.dbf: 40 becomes 28 00 00 00 in hex.
std::string int32(std::int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

class CostPrints : public ::testing::Test {
protected:
    // Must stay the first member: org and context build their paths from it, and since members are
    // destroyed in reverse order, the directory outlives the database inside it.
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};
    pelt::test::ScopedMessages messages;
    BranchPrintContext context{.sabFolder = dir / "SAB",
                               .ownName = "Шахта",
                               .ustanova = "Шахта Північна",
                               .parentName = "Об'єднання",
                               .signatures = {{"Директор", "Коваленко О. П."}}};

    // Takes the values by copy so that it can append the kind's key and the date; callers list
    // just the sums that matter to the case.
    void cost(const char* kind, const char* date, db::FieldValues values) {
        values.push_back({"zatr_spr", kind});
        values.push_back({"datvz", day(date)});
        put(org.db(), "zatr_vuz", values);
    }
};

// Worked by hand: row 10 heads section 0 with its own sums (200, 80, 120; shares 40 and 60); row 11's
// variable share 10*100/30 = 33.3; row 20 heads section 1 (fact 40, fixed 10, share 25); row 22 has no
// name and takes its group's, shares 2*100/8 = 25; row 21 is empty and goes; December and a deleted kind
// are left out.
TEST_F(CostPrints, ThePeriodBySectionWithItsHeadingsAndShares) {
    put(org.db(), "zatr_gr_spr", {{"pkey", "G0"}, {"tp", 0}, {"nstr", 1}, {"cname", "Група П"}});
    put(org.db(), "zatr_gr_spr", {{"pkey", "G1"}, {"tp", 1}, {"nstr", 1}, {"cname", "Група В"}});
    for (const auto& [key, group, nstr, name, np] :
         std::vector<std::tuple<const char*, const char*, int, const char*, const char*>>{
             {"Z10", "G0", 10, "Повна", "1"},
             {"Z11", "G0", 11, "Матеріали", "1.1"},
             {"Z20", "G1", 20, "", "2"},
             {"Z21", "G1", 21, "Паливо", "2.1"},
             {"Z22", "G1", 22, "", "2.2"},
             {"ZD", "G1", 23, "Видалений", "2.3"}})
        put(org.db(), "zatr_spr",
            {{"pkey", key}, {"zatr_gr", group}, {"nstr", nstr}, {"cname", name}, {"np", np}});
    auto kinds = db::Table::stored(org.db(), "zatr_spr");
    // Marked after the insert, so the row is still in the table; the 5 booked on it below must not
    // reach the print.
    for (const auto& row : kinds.fetch({.where = "pkey = 'ZD'"})) kinds.markDeleted(row.recno());
    // Two dates of one kind inside the period, which the print adds into one line: 100 + 100 =
    // 200, 50 + 30 = 80, 70 + 50 = 120.
    cost("Z10", "2026-01-31",
         {{"psum_all", amount("100")}, {"psum_zmin", amount("50")}, {"psum_post", amount("70")}});
    cost("Z10", "2026-03-31",
         {{"psum_all", amount("100")}, {"psum_zmin", amount("30")}, {"psum_post", amount("50")}});
    // One day before the period opens; if it were counted, the first line would show 1200 instead
    // of 200.
    cost("Z10", "2025-12-31", {{"psum_all", amount("1000")}});
    // The stored share of 99 is a decoy: the print works shares out from the summed amounts and
    // shows 33.3.
    cost("Z11", "2026-02-28",
         {{"psum_all", amount("30")}, {"psum_zmin", amount("10")}, {"pproc_zmin", amount("99")}});
    cost("Z20", "2026-03-31", {{"fsum_all", amount("40")}, {"fsum_post", amount("10")}});
    cost("Z21", "2026-03-31", {});
    cost("Z22", "2026-03-31", {{"fsum_all", amount("8")}, {"fsum_zmin", amount("2")}});
    cost("ZD", "2026-03-31", {{"fsum_all", amount("5")}});

    messages->answers = {false};
    const auto templ = printCostPeriod(org.db(), kFirstQuarter, context);
    // Stops the test here on failure, because templ is dereferenced below.
    ASSERT_TRUE(templ);
    EXPECT_EQ(templ->filename(), "zatr.sab");
    const DbfBytes cur(dir / "SAB" / "zatr_cur.dbf");
    ASSERT_EQ(cur.records, 4u);
    // The values stand in the order F1 to F10: planned total, variable part and its share, fixed
    // part and its share, then the same five for the fact. The first line of a section takes the
    // section's title and label in place of its own, so "Повна" with "1" prints as "ПОВНА
    // СОБІВАРТІСТЬ" with "1."; the other lines keep their own numbers.
    const std::vector<std::tuple<const char*, const char*, std::vector<const char*>>> rows = {
        {"1.",
         "ПОВНА СОБІВАРТІСТЬ",
         {"200.0", "80.0", "40.0", "120.0", "60.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"1.1", "Матеріали", {"30.0", "10.0", "33.3", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {"I.",
         "ВИРОБНИЧА СОБІВАРТІСТЬ",
         {"0.0", "0.0", "0.0", "0.0", "0.0", "40.0", "0.0", "0.0", "10.0", "25.0"}},
        {"2.2", "Група В", {"0.0", "0.0", "0.0", "0.0", "0.0", "8.0", "2.0", "25.0", "0.0", "0.0"}},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& [label, name, values] = rows[r];
        SCOPED_TRACE(r);
        EXPECT_EQ(cur.field(r, "NSTR"), field(label, 10));
        EXPECT_EQ(cur.field(r, "CNAME"), field(name, 70));
        std::string expected;
        for (const char* v : values) expected += number(v, 12);
        // F1 to F10 lie side by side at 12 bytes each, so one slice of 120 bytes compares them
        // all; record r begins at header + r * length.
        EXPECT_EQ(cur.bytes.substr(cur.header + r * cur.length + cur.fields.at("F1").first, 120), expected);
        EXPECT_EQ(cur.field(r, "PERIOD"), field("період з 01/01/2026 по 31/03/2026", 50));
        // Built from ownName and parentName; the subordinates print fills its field of the same
        // name from ustanova instead.
        EXPECT_EQ(cur.field(r, "NAPOS"), field("Шахта Об'єднання", 150));
        // The dates cover a whole quarter, so the caption names it, while PERIOD keeps the plain
        // dates.
        EXPECT_EQ(cur.field(r, "CAPT"), field("за I квартал 2026 року", 254));
    }
    EXPECT_EQ(DbfBytes(dir / "SAB" / "Foot.dbf").records, 1u);

    const std::string document = test::filled(*templ);
    for (const char* shown : {"ВИРОБНИЧА СОБІВАРТІСТЬ", "33.3", "Коваленко О. П.", "за I квартал 2026 року"})
        EXPECT_NE(document.find(shown), std::string::npos) << shown;
    // A field mark left unfilled would still show its bracketed name; this prefix matches F10 as
    // well as F1.
    EXPECT_EQ(document.find("[F1"), std::string::npos);
}

// The one cost is dated a month after the quarter ends, so the kind exists but has nothing to
// print. The call must return empty, leave its message last and write no table.
TEST_F(CostPrints, APeriodWithoutCostsPrintsNothing) {
    put(org.db(), "zatr_gr_spr", {{"pkey", "G0"}, {"tp", 0}});
    put(org.db(), "zatr_spr", {{"pkey", "Z10"}, {"zatr_gr", "G0"}, {"nstr", 10}});
    cost("Z10", "2026-04-30", {{"psum_all", amount("1")}});
    EXPECT_FALSE(printCostPeriod(org.db(), kFirstQuarter, context));
    EXPECT_EQ(messages->shown.back().text, kNoCosts);
    EXPECT_EQ(messages->shown.back().title, "Розрахунок витрат");
    EXPECT_FALSE(std::filesystem::exists(dir / "SAB" / "zatr_cur.dbf"));
    // Part of a month is captioned by its dates after the given prefix; a whole month is named and
    // the prefix dropped. The 29th counts as the month's end because 2024 is a leap year.
    EXPECT_EQ(periodCaption({{2026, 1, 5}, {2026, 1, 20}}, "с "), "с 05/01/2026 по 20/01/2026");
    EXPECT_EQ(periodCaption({{2024, 2, 1}, {2024, 2, 29}}, "с "), "за лютий 2024 року");
}

// A subordinate's lines by row number: an unnamed kind of row 11 is the full cost, another unnamed one
// takes the group its value row names; row 0 and an empty line go; the section is its kind's group's.
TEST_F(CostPrints, TheSubordinatesStoredLines) {
    {
        // Lives in its own block so that it is destroyed before the print reads the same folder
        // through the context.
        test::BranchFolder sub(dir / "s1");
        put(sub.db(), "zatr_gr_spr", {{"pkey", "GA"}, {"tp", 2}, {"cname", "Адмін"}});
        put(sub.db(), "zatr_spr", {{"pkey", "ZA"}, {"zatr_gr", "GA"}, {"nstr", 30}, {"cname", "Зарплата"}});
        put(sub.db(), "zatr_spr", {{"pkey", "ZB"}, {"nstr", 11}});
        put(sub.db(), "zatr_spr", {{"pkey", "ZC"}, {"nstr", 40}});
        // Inserted as 30, 40, 11 and expected back as 11, 30, 40, which proves the sorting by row
        // number. Row 0 goes although it holds a sum of 9, and row 50 because it holds none.
        for (const auto& values : std::vector<db::FieldValues>{
                 {{"zatr_spr", "ZA"}, {"nstr", 30}, {"psum_all", amount("5")}, {"fproc_post", amount("1.5")}},
                 {{"zatr_spr", "ZC"}, {"nstr", 40}, {"zatr_gr", "GA"}, {"psum_all", amount("7")}},
                 {{"zatr_spr", "ZB"}, {"nstr", 11}, {"psum_all", amount("6")}},
                 {{"zatr_spr", "ZA"}, {"nstr", 0}, {"psum_all", amount("9")}},
                 {{"zatr_spr", "ZA"}, {"nstr", 50}}}) {
            auto row = values;
            row.push_back({"datvz", day("2026-03-31")});
            put(sub.db(), "zatr_vuz", row);
        }
    }
    context.subordinates = {{.key = "s1", .name = "Шахта 1", .folder = dir / "s1", .reportDb = {}}};
    messages->answers = {false};
    const auto templ = printCostSubordinates(org.db(), kMarch, context);
    ASSERT_TRUE(templ);
    const DbfBytes rep(dir / "SAB" / "Rep.dbf");
    ASSERT_EQ(rep.records, 3u);
    // The last number is the section: 2 comes from group GA, reached through the kind for row 30
    // and through the value row for row 40; row 11 has no group and gets 0.
    const std::vector<std::tuple<int, const char*, const char*, int>> rows = {
        {11, "ПОВНА СОБІВАРТІСТЬ", "6.00", 0}, {30, "Зарплата", "5.00", 2}, {40, "Адмін", "7.00", 2}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& [nstr, label, plan, tp] = rows[r];
        SCOPED_TRACE(nstr);
        EXPECT_EQ(rep.field(r, "NSTR"), int32(nstr));
        EXPECT_EQ(rep.field(r, "CNAMESTR"), field(label, 254));
        EXPECT_EQ(rep.field(r, "CNAME"), field("Шахта 1", 254));
        EXPECT_EQ(rep.field(r, "F1"), number(plan, 17));
        EXPECT_EQ(rep.field(r, "TP"), int32(tp));
        // The leading space joins the date to the word before it in the template, as the document
        // search below shows.
        EXPECT_EQ(rep.field(r, "PERIOD"), field(" на 31/03/2026", 100));
        EXPECT_EQ(rep.field(r, "NAPOS"), field("Шахта Північна", 254));
    }
    // The stored share is printed as it stands, though the row has no factual sums to derive it
    // from; the period print recomputes its shares.
    EXPECT_EQ(rep.field(1, "F10"), number("1.50", 17));
    const std::string document = test::filled(*templ);
    for (const char* shown : {"Зарплата", "Шахта 1", "7.00", "організаціях на 31/03/2026"})
        EXPECT_NE(document.find(shown), std::string::npos) << shown;
}

}  // namespace
}  // namespace pelt::reports::branch
