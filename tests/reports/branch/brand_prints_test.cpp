/*
 * Checks the brand prints from stored rows to finished report: captions built from dates, rows
 * combined from the marka_spr book and the marka_vuz figures, the DBF tables written from them,
 * and the output of the shipped templates. The tests fill one or more branch folders, call
 * periodRows or subordinateRows for the combined figures, or the matching print function, and then
 * read marka1.dbf back through the helpers at the top. A figure of -1 is a crossed cell, which
 * adds nothing to sums and carries no weight.
 */
#include "reports/branch/prints/brand_prints.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "platform/dbf/reader.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "reports/branch/brand_map.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;

// The report date. It decides the cumulative caption (half-year) and the month after (07), while
// the period to sum is passed separately to the period print.
constexpr text::Date kDay{2008, 6, 30};

// Rows marked deleted are kept along with the live ones, so row counts include them and a test can
// look at their deleted flag.
dbf::Table readTable(const std::filesystem::path& file) {
    dbf::Reader reader(file);
    dbf::Table table{reader.fields(), {}};
    // One buffer serves the whole loop; push_back copies it, so the rows already stored do not
    // change when the next one is read.
    dbf::Row row;
    while (reader.next(row)) table.rows.push_back(row);
    return table;
}

// Names are compared without case because the file holds them in capitals and the tests ask in
// small letters. The result refers into the table, which has to outlive it. An unknown field or a
// row out of range throws instead of giving a blank value.
const dbf::Value& cell(const dbf::Table& table, std::size_t row, std::string_view field) {
    for (std::size_t f = 0; f < table.fields.size(); ++f)
        if (text::equalsIgnoreCase(table.fields[f].name, field)) return table.rows.at(row).values.at(f);
    throw std::out_of_range(std::string(field));
}

// A numeric field may be read back as an integer or as a decimal; both become a decimal, so
// callers compare in one type. A text value makes std::get throw.
db::Decimal number(const dbf::Table& table, std::size_t row, std::string_view field) {
    const auto& value = cell(table, row, field);
    if (const auto* i = std::get_if<std::int32_t>(&value)) return db::Decimal(*i);
    return std::get<db::Decimal>(value);
}

// Trims the blanks that pad a character field, so that expected texts need not know the field
// width, and returns a string independent of the table.
std::string textOf(const dbf::Table& table, std::size_t row, std::string_view field) {
    return std::string(text::trimBlanks(std::get<std::string>(cell(table, row, field))));
}

// Each named figure of `figures`, whose columns are `columns` named by `name`.
template <class Columns, class Name>
void expectFigures(const Columns& columns, Name name, const std::vector<db::Decimal>& figures,
                   const std::vector<std::pair<std::string_view, const char*>>& expected) {
    // A figure has the same index as its column, so the position found in columns is used directly
    // in figures; both must be in the same order.
    for (const auto& [field, figure] : expected) {
        const std::string_view wanted = field;
        const auto at =
            std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return name(c) == wanted; });
        // Guards the index computed below. A failed ASSERT leaves this helper only: the remaining
        // figures are skipped, but the calling test goes on.
        ASSERT_NE(at, columns.end()) << field;
        EXPECT_EQ(figures.at(static_cast<std::size_t>(at - columns.begin())), amount(figure)) << field;
    }
}

// The first caption counts from the start of the year to the quarter the date falls in, finished
// or not: 29 February already gives the first quarter, 30 June the half-year, 30 September nine
// months.
TEST(BrandPrintCaptions, QuartersMonthsAndPeriodsAYearBefore) {
    EXPECT_EQ(quarterCaption({2008, 6, 30}), "1 півріччя 2008 року");
    EXPECT_EQ(quarterCaption({2007, 6, 30}), "1 півріччя 2007 року");
    EXPECT_EQ(quarterCaption({2008, 12, 31}), "2008 рік");
    EXPECT_EQ(quarterCaption({2008, 2, 29}), "1 квартал 2008 року");
    EXPECT_EQ(quarterCaption({2008, 9, 30}), "9 місяців 2008 року");
    struct Case {
        text::Date date;
        const char* month;
    };
    // The month is that of the following day, not simply the next month: 15 March stays 03, 29
    // February 2008 moves to 03, and 31 December wraps to 01.
    for (const auto& c : {Case{{2008, 12, 31}, "01"}, Case{{2008, 6, 30}, "07"}, Case{{2008, 3, 31}, "04"},
                          Case{{2009, 3, 15}, "03"}, Case{{2008, 2, 29}, "03"}})
        EXPECT_EQ(monthAfterText(c.date), c.month);
    struct Period {
        PrintPeriod period;
        const char *capt, *capt1;
    };
    // Only an exact quarter, month or year gets a name; April to September is two whole quarters
    // and is still written as dates. A year earlier, 29 February becomes 28 February, as 2007 has
    // no such day.
    for (const auto& p :
         {Period{{{2008, 1, 1}, {2008, 3, 31}}, "за I квартал 2008 року", "за I квартал 2007 року"},
          Period{{{2008, 2, 1}, {2008, 2, 29}}, "за лютий 2008 року", "за лютий 2007 року"},
          Period{{{2008, 1, 1}, {2008, 12, 31}}, "за 2008 рік", "за 2007 рік"},
          Period{{{2008, 1, 15}, {2008, 2, 20}}, "з 15/01/2008 по 20/02/2008", "з 15/01/2007 по 20/02/2007"},
          Period{{{2008, 4, 1}, {2008, 9, 30}}, "з 01/04/2008 по 30/09/2008", "з 01/04/2007 по 30/09/2007"},
          Period{
              {{2008, 2, 29}, {2008, 3, 10}}, "з 29/02/2008 по 10/03/2008", "з 28/02/2007 по 10/03/2007"}}) {
        EXPECT_EQ(periodCaption(p.period), p.capt);
        EXPECT_EQ(periodCaptionYearBefore(p.period), p.capt1);
    }
}

class BrandPrintTest : public ::testing::Test {
protected:
    // Declared first because org is built inside it; members are destroyed in reverse order, so
    // the folder outlives the database opened in it.
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};
    // Stands in for the user: answers holds the replies given to questions, shown keeps the
    // messages put up.
    pelt::test::ScopedMessages messages;

    // Adds a book row. nstr is the brand's own number, plan the print position that several brands
    // may share. Static, with the folder passed in, so that subordinates' books are filled the
    // same way.
    static void brand(test::BranchFolder& folder, const std::string& key, int nstr, int plan,
                      db::FieldValues formulas = {}) {
        formulas.insert(formulas.begin(), {{"pkey", key},
                                           {"nstr", db::Decimal(nstr)},
                                           {"nstr_plan", db::Decimal(plan)},
                                           {"cname", "Марка " + key}});
        db::Table::stored(folder.db(), "marka_spr").insert(formulas);
    }
    // Adds one dated row of figures, tied to the book by key. The key is not checked here, which
    // lets a test store a row whose brand is not in the book.
    static void row(test::BranchFolder& folder, const std::string& key, const char* date, int nstr,
                    db::FieldValues values) {
        values.insert(values.begin(), {{"marka_spr", key}, {"datvz", day(date)}, {"nstr", nstr}});
        db::Table::stored(folder.db(), "marka_vuz").insert(values);
    }
};

TEST_F(BrandPrintTest, ThePeriodSumsByPrintPositionAndEvaluatesOnce) {
    // K1 and K2 share print position 10; K3 prints alone at 20; K4 has last year's rows only
    brand(org, "K1", 1, 10, {{"fv_p_vaga", "iif(a1==0,0,c1*100/a1)"}, {"fv_vip_plus", "b1+1"}});
    // K2 has no formulas of its own; the merged row of position 10 still gets its share from those
    // of K1.
    brand(org, "K2", 2, 10);
    brand(org, "K3", 3, 20);
    brand(org, "K4", 4, 30);
    for (const char* date : {"2008-04-30", "2008-05-31", "2008-06-30"})
        row(org, "K1", date, 1, {{"v_p_obsyag", amount("10")}, {"v_f_obsyag", amount("12")}});
    row(org, "K2", "2008-06-30", 2, {{"v_p_obsyag", amount("-1")}, {"v_f_obsyag", amount("4")}});
    // A row without figures still makes a print row, an empty one, unlike K4, which has no row at
    // all within the period.
    row(org, "K3", "2008-06-30", 3, {});
    row(org, "K1", "2008-03-31", 1, {{"v_p_obsyag", amount("1000")}});  // before the period
    // the previous year's quarter April-June 2007, each row once
    row(org, "K1", "2007-05-31", 1, {{"v_f_obsyag", amount("7")}, {"t_f_cin", amount("3")}});
    row(org, "K4", "2007-05-31", 4, {{"v_f_obsyag", amount("100")}});

    // Two rows come back: K1 with K2 at position 10, and K3 at 20. K4 is absent because last
    // year's figures alone do not produce a row.
    const auto rows = periodRows(org.db(), kDay, {{2008, 4, 1}, {2008, 6, 30}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nstrPlan, 10);
    EXPECT_EQ(rows[0].nstr, 1);
    // plan 30 (K2's crossed plan adds nothing), fact 36 + 4; the share 40 * 100 / 30 read from the sums, xa
    // from the share as it came
    EXPECT_EQ(rows[0].values[0], amount("30"));
    EXPECT_EQ(rows[0].values[2], amount("40"));
    EXPECT_EQ(rows[0].values[1], amount("133.33"));
    // A second pass would have read b1 as 133.33 and given 134.33 here, so the 1 proves that the
    // formulas ran once.
    EXPECT_EQ(rows[0].values[64], amount("1"));  // v_vip_plus, column 71: b1 came in as 0
    // K4's 100 must not turn up here: last year's figures go only to the print position of their
    // own brand.
    EXPECT_EQ(rows[0].lastYear[0], amount("7"));
    EXPECT_EQ(rows[0].lastYear[12], amount("3"));
    EXPECT_TRUE(rows[1].empty());
    EXPECT_TRUE(rows[1].lastYear[0].isZero());

    // Queues one negative reply, so that a question from the print is answered without a user.
    messages->answers = {false};
    std::filesystem::path ran;
    // The run callback only notes which template was chosen, so no report is generated here; ran
    // is captured by reference and has to outlive the request.
    const BrandPrintRequest request{.sabFolder = dir / "SAB",
                                    .isRoot = false,
                                    .ustanova = "Шахта",
                                    .rootName = "Об'єднання",
                                    .signatures = {{"Директор", "Петренко"}},
                                    .subordinates = {},
                                    .run = [&](const std::filesystem::path& templ) { ran = templ; }};
    std::filesystem::create_directories(dir / "SAB");
    ASSERT_TRUE(printBrandPeriod(org.db(), kDay, {{2008, 4, 1}, {2008, 6, 30}}, request));
    EXPECT_EQ(ran.filename(), "marka.sbx");
    const auto table = readTable(dir / "SAB" / "marka1.dbf");
    // The count and the positions below pin the table layout. DBF field names hold at most ten
    // characters, which is why fv_f_obsyag appears as FV_F_OBSYA.
    ASSERT_EQ(table.fields.size(), 198u);
    EXPECT_EQ(table.fields[3].name, "FV_F_OBSYA");
    EXPECT_EQ(table.fields[36].name, "V_P_OBSYAG");
    EXPECT_EQ(table.fields[130].name, "QUARTET");
    EXPECT_EQ(table.fields[137].name, "P_P_SIRKA");
    EXPECT_EQ(table.fields[197].name, "MMON");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_FALSE(table.rows[0].deleted);
    EXPECT_TRUE(table.rows[1].deleted);  // K3's empty row stays, marked
    // Two names that differ in the last letter only: quartet carries this year's caption, quarter
    // the one of the year before.
    EXPECT_EQ(textOf(table, 0, "quartet"), "1 півріччя 2008 року");
    EXPECT_EQ(textOf(table, 0, "quarter"), "1 півріччя 2007 року");
    // These two captions come from the requested period, April to June, whereas quartet, quarter
    // and mmon follow the report date.
    EXPECT_EQ(textOf(table, 0, "capt"), "за II квартал 2008 року");
    EXPECT_EQ(textOf(table, 0, "capt1"), "за II квартал 2007 року");
    EXPECT_EQ(textOf(table, 0, "org"), "по Шахта");
    EXPECT_EQ(textOf(table, 0, "mmon"), "07");
    EXPECT_EQ(number(table, 0, "v_p_vaga"), amount("133.33"));
    EXPECT_EQ(number(table, 0, "myyear"), db::Decimal(2008));
    // The request has one signature, and the footer table gets one row.
    EXPECT_EQ(readTable(dir / "SAB" / "Foot.dbf").rows.size(), 1u);
}

// A quarter of three monthly reports: the volumes add up, the ash is weighed by them (10 × 10 + 10 × 10 +
// 20 × 30) / 40 = 20.00, a quality of 15.85 each month stays 15.85, and so do a calorific value of 5000
// and a price of 1000 (not 15000.00 and 3000.00).
TEST_F(BrandPrintTest, ThePeriodWeighsTheQualitiesByVolume) {
    brand(org, "K30", 30, 30);
    // Fact volumes of 5, 7 and 9 differ from the plan's 10, 10 and 20, so each ash must be weighed
    // by its own volume. A plain mean of the plan ash would be 50 / 3 = 16.67, not 20.
    row(org, "K30", "2008-04-30", 30,
        {{"t_p_obsyag", amount("10")},
         {"t_p_kal", amount("5000")},
         {"t_p_cin", amount("1000")},
         {"v_p_obsyag", amount("10")},
         {"v_p_zol", amount("10")},
         {"v_f_obsyag", amount("5")},
         {"v_f_zol", amount("15.85")}});
    row(org, "K30", "2008-05-31", 30,
        {{"t_p_obsyag", amount("10")},
         {"t_p_kal", amount("5000")},
         {"t_p_cin", amount("1000")},
         {"v_p_obsyag", amount("10")},
         {"v_p_zol", amount("10")},
         {"v_f_obsyag", amount("7")},
         {"v_f_zol", amount("15.85")}});
    row(org, "K30", "2008-06-30", 30,
        {{"t_p_obsyag", amount("20")},
         {"t_p_kal", amount("5000")},
         {"t_p_cin", amount("1000")},
         {"v_p_obsyag", amount("20")},
         {"v_p_zol", amount("30")},
         {"v_f_obsyag", amount("9")},
         {"v_f_zol", amount("15.85")}});
    const auto rows = periodRows(org.db(), kDay, {{2008, 4, 1}, {2008, 6, 30}});
    ASSERT_EQ(rows.size(), 1u);
    // Finds a figure's index by field name, so the checks do not depend on fixed positions.
    const auto at = [](std::string_view field) {
        const auto values = brandValues();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i].field == field) return i;
        // An ASSERT cannot be used in a lambda that returns a value, so an unknown name is
        // recorded as a failure and index 0 is returned to let the test finish.
        ADD_FAILURE() << field;
        return std::size_t{0};
    };
    EXPECT_EQ(rows[0].values[at("v_p_obsyag")], amount("40"));
    EXPECT_EQ(rows[0].values[at("v_p_zol")], amount("20"));
    EXPECT_EQ(rows[0].values[at("v_f_obsyag")], amount("21"));
    EXPECT_EQ(rows[0].values[at("v_f_zol")], amount("15.85"));
    EXPECT_EQ(rows[0].values[at("t_p_kal")], amount("5000"));
    EXPECT_EQ(rows[0].values[at("t_p_cin")], amount("1000"));
}

// K30 and K31 share print position 30, a quality row, with crossed cells: the tonnes add 1 + 1000 = 1001
// (not 999); the price of a row whose tonnes are crossed weighs nothing, (6127 x 1 + 6167 x 1000) / 1001 =
// 6173127 / 1001 = 6166.96; the calorific value crossed on every date stays -1 (not -4); the ash without
// volume on any date is the mean of the dates, ((10 + 20) / 2 + 40) / 2 = 27.50 (not 0); the fact volume
// adds 2.5 + 0.25 = 2.75.
TEST_F(BrandPrintTest, ThePeriodLeavesCrossedCellsOutAndWeighsEachRowByItsOwnVolume) {
    brand(org, "K30", 30, 30);
    brand(org, "K31", 31, 30);
    // The calorific value is crossed in every row, and no plan volume is set, which forces the ash
    // onto its mean by dates.
    const auto cells = [](const char* tonnes, const char* price, const char* ash, const char* fact) {
        return db::FieldValues{{"t_p_obsyag", amount(tonnes)},
                               {"t_p_cin", amount(price)},
                               {"t_p_kal", amount("-1")},
                               {"v_p_zol", amount(ash)},
                               {"v_f_obsyag", amount(fact)}};
    };
    row(org, "K30", "2008-04-30", 30, cells("1", "6127", "10", "2.5"));
    // Same date as the row above, so the ash of the two brands is averaged first, to 15, and only
    // then with May's 40. A flat mean of the three would give 23.33.
    row(org, "K31", "2008-04-30", 31, cells("-1", "9999", "20", "-1"));
    row(org, "K30", "2008-05-31", 30, cells("1000", "6167", "40", "0.25"));
    // Everything is crossed but the price. Its 5000 has no tonnes to weigh it, and the crossed ash
    // does not count as a third date in the mean.
    row(org, "K30", "2008-06-30", 30, cells("-1", "5000", "-1", "-1"));

    const auto rows = periodRows(org.db(), kDay, {{2008, 4, 1}, {2008, 6, 30}});
    ASSERT_EQ(rows.size(), 1u);
    expectFigures(brandValues(), [](const auto& v) { return v.field; }, rows[0].values,
                  {{"t_p_obsyag", "1001"},
                   {"t_p_cin", "6166.96"},
                   {"t_p_kal", "-1"},
                   {"v_p_zol", "27.5"},
                   {"v_f_obsyag", "2.75"}});
}

// Last year's quarter of quality row 30 is combined as this year's period: the tonnes add 1 + 1000 = 1001
// and the cost 6127 + 6167000 = 6173127, a crossed month adding nothing (not 1000 and 6173126); the price
// weighs each month's tonnes, (6127 x 1 + 6167 x 1000) / 1001 = 6173127 / 1001 = 6166.96 (not 6127 + 6167 +
// 9999 = 22293); the ash weighs its volume, (10 x 2.5 + 40 x 0.5) / 3 = 15.00 (not 149), a month of crossed
// volume weighing nothing; the calorific value crossed every month stays -1 (not -3).
void lastYearOfQualityRow(test::BranchFolder& folder) {
    // Tonnes and volume are separate arguments because they weigh different figures: the price
    // goes by the tonnes, the ash by the volume.
    const auto cells = [](const char* tonnes, const char* price, const char* cost, const char* volume,
                          const char* ash) {
        return db::FieldValues{{"t_f_obsyag", amount(tonnes)}, {"t_f_cin", amount(price)},
                               {"t_f_vart", amount(cost)},     {"t_f_kal", amount("-1")},
                               {"v_f_obsyag", amount(volume)}, {"v_f_zol", amount(ash)}};
    };
    const auto row = [&](const char* date, db::FieldValues values) {
        values.insert(values.begin(), {{"marka_spr", "K30"}, {"datvz", day(date)}, {"nstr", 30}});
        db::Table::stored(folder.db(), "marka_vuz").insert(values);
    };
    // This year's row is needed for the position to be printed at all; the figures under test are
    // attached to it.
    row("2008-06-30", {{"v_p_obsyag", amount("5")}});
    row("2007-04-30", cells("1", "6127", "6127", "2.5", "10"));
    row("2007-05-31", cells("1000", "6167", "6167000", "-1", "99"));
    // A month can count for one figure and not for another: the crossed tonnes shut out the price
    // of 9999, while the volume of 0.5 still brings in the ash of 40.
    row("2007-06-30", cells("-1", "9999", "-1", "0.5", "40"));
}

void expectLastYearOfQualityRow(const BrandPrintRow& printed) {
    // Last year's figures are held in the order of previousYearColumns, each named by its fact
    // field, not in the order of brandValues.
    expectFigures(previousYearColumns(), [](const auto& c) { return c.fact; }, printed.lastYear,
                  {{"t_f_obsyag", "1001"},
                   {"t_f_vart", "6173127"},
                   {"t_f_cin", "6166.96"},
                   {"v_f_obsyag", "3"},
                   {"v_f_zol", "15"},
                   {"t_f_kal", "-1"}});
}

TEST_F(BrandPrintTest, LastYearIsCombinedAsThePeriodOnBothPrints) {
    brand(org, "K30", 30, 30);
    lastYearOfQualityRow(org);
    const auto rows = periodRows(org.db(), kDay, {{2008, 4, 1}, {2008, 6, 30}});
    ASSERT_EQ(rows.size(), 1u);
    expectLastYearOfQualityRow(rows[0]);

    // The same data in a second folder, so that both ways of combining rows must reach the same
    // last-year figures.
    test::BranchFolder sub(dir / "sub");
    brand(sub, "K30", 30, 30);
    lastYearOfQualityRow(sub);
    // No period is passed here: the quarter a year earlier, April to June 2007, is found from the
    // report date.
    const auto listed =
        subordinateRows({{.key = "S", .name = "Шахта", .folder = dir / "sub"}}, org.db().path(), kDay);
    ASSERT_EQ(listed.size(), 1u);
    expectLastYearOfQualityRow(listed[0]);

    messages->answers = {false};
    std::filesystem::create_directories(dir / "SAB");
    ASSERT_TRUE(printBrandPeriod(org.db(), kDay, {{2008, 4, 1}, {2008, 6, 30}}, {.sabFolder = dir / "SAB"}));
    const auto table = readTable(dir / "SAB" / "marka1.dbf");
    // In the written table last year's t_f_cin is stored under the same name with an f in front.
    EXPECT_EQ(number(table, 0, "ft_f_cin"), amount("6166.96"));
    EXPECT_EQ(number(table, 0, "fv_f_zol"), amount("15"));
}

TEST_F(BrandPrintTest, SubordinatesListedByPrintPositionWithTheirOwnLastYear) {
    std::vector<framework::consolidation::OrgLink> subordinates;
    for (const char* name : {"s1", "s2"}) {
        // The folder object ends with each turn of the loop; from then on the data is reached
        // through the path kept in the link.
        test::BranchFolder sub(dir / name);
        brand(sub, "A", 1, 10);
        brand(sub, "Z", 0, 5);  // numbered 0: not printed
        // B has the higher number but the lower print position, so listing by number would put it
        // after A and fail the order checked below.
        brand(sub, "B", 2, 5);
        row(sub, "A", "2008-06-30", 1, {{"v_p_obsyag", amount(name[1] == '1' ? "1" : "2")}});
        row(sub, "Z", "2008-06-30", 0, {{"v_p_obsyag", amount("9")}});
        row(sub, "B", "2008-06-30", 2, {});
        // The key GONE has no book row, so these figures have no print position and are not
        // listed.
        row(sub, "GONE", "2008-06-30", 3, {{"v_p_obsyag", amount("9")}});
        // With the row of June 2007 below, A's volume for the quarter is 5 + 1 = 6.
        row(sub, "A", "2007-04-30", 1, {{"v_f_obsyag", amount("5")}, {"d_f_vuh", amount("6")}});
        row(sub, "A", "2007-06-30", 1, {{"v_f_obsyag", amount("1")}});
        // last year is matched through the live book: B's row stored as 7 is B's (book row 2), and the
        // 500 of a hidden book row numbered 1 does not reach A (6, not 506)
        row(sub, "B", "2007-06-30", 7, {{"v_f_obsyag", amount("50")}});
        brand(sub, "H", 1, 10);
        auto book = db::Table::stored(sub.db(), "marka_spr");
        // Marking works by record number, so H is fetched first; at(0) throws should the row not
        // be found.
        book.markDeleted(book.fetch({.where = "pkey = 'H'"}).at(0).recno());
        row(sub, "H", "2007-05-31", 1, {{"v_f_obsyag", amount("500")}});
        // The leading blank is deliberate input: the listed rows must show the name trimmed.
        subordinates.push_back({.key = name, .name = std::string(" Шахта ") + name, .folder = dir / name});
    }
    // A subordinate working in the organisation's own folder is the organisation itself: its rows are the
    // organisation's own, left out of the subordinates' list.
    brand(org, "A", 1, 10);
    row(org, "A", "2008-06-30", 1, {{"v_p_obsyag", amount("7")}});
    auto listed = subordinates;
    // Put between the two others, so that leaving it out must not disturb their order. Only this
    // copy of the list has it; the print below uses the plain list.
    listed.insert(listed.begin() + 1, {.key = "own", .name = "Ділянка", .folder = dir / "org"});
    const auto rows = subordinateRows(listed, org.db().path(), kDay);
    // Positions 5 and 10 for each of two subordinates. Z, GONE, the hidden H and the
    // organisation's own 7 add no row.
    ASSERT_EQ(rows.size(), 4u);
    // position 5 of both subordinates, then position 10 of both, subordinates in their order
    EXPECT_EQ(rows[0].nstrPlan, 5);
    EXPECT_EQ(rows[0].org, "Шахта s1");
    EXPECT_EQ(rows[1].org, "Шахта s2");
    EXPECT_EQ(rows[2].values[0], amount("1"));
    EXPECT_EQ(rows[3].values[0], amount("2"));
    EXPECT_EQ(rows[2].lastYear[0], amount("6"));
    EXPECT_EQ(rows[2].lastYear[18], amount("6"));
    EXPECT_EQ(rows[0].lastYear[0], amount("50"));

    messages->answers = {false};
    std::filesystem::create_directories(dir / "SAB");
    std::filesystem::path ran;
    BrandPrintRequest request{
        .sabFolder = dir / "SAB", .ustanova = "Об'єднання", .subordinates = subordinates};
    request.run = [&](const std::filesystem::path& templ) { ran = templ; };
    ASSERT_TRUE(printBrandSubordinates(org.db(), kDay, request));
    EXPECT_EQ(ran.filename(), "marka_svod_no.sbx");
    const auto table = readTable(dir / "SAB" / "marka1.dbf");
    // This table has a layout of its own: last year's columns start at 72, after MYYEAR, where the
    // period table has them from 3.
    ASSERT_EQ(table.fields.size(), 184u);
    EXPECT_EQ(table.fields[69].name, "MYYEAR");
    EXPECT_EQ(table.fields[72].name, "FV_F_OBSYA");
    EXPECT_EQ(table.fields[183].name, "MMON");
    ASSERT_EQ(table.rows.size(), 2u);  // the empty rows of position 5 left out
    // With position 5 dropped, the first record is A of s1 and the second A of s2.
    EXPECT_EQ(number(table, 0, "nstr_plan"), db::Decimal(10));
    EXPECT_EQ(textOf(table, 1, "org"), "Шахта s2");
    // Here the caption is the report date itself, not the name of a period.
    EXPECT_EQ(textOf(table, 0, "capt"), "30/06/2008");
    EXPECT_EQ(textOf(table, 0, "mmon"), "07");
    EXPECT_EQ(textOf(table, 0, "orgi"), "Об'єднання");

    // no subordinate: a message and nothing written; a missing one stops the print
    std::filesystem::remove(dir / "SAB" / "marka1.dbf");
    request.subordinates.clear();
    EXPECT_FALSE(printBrandSubordinates(org.db(), kDay, request));
    EXPECT_EQ(messages->shown.back().text, "Нет данных");
    // The first subordinate is valid and the second has no folder, so the error must come before
    // anything is written for the first.
    request.subordinates = {subordinates[0], {.key = "s9", .name = "Шахта 9", .folder = dir / "s9"}};
    EXPECT_THROW(printBrandSubordinates(org.db(), kDay, request),
                 framework::consolidation::ConsolidationError);
    // The table was removed before both calls, so its absence shows that neither the empty list
    // nor the failed print wrote it.
    EXPECT_FALSE(std::filesystem::exists(dir / "SAB" / "marka1.dbf"));
}

}  // namespace
}  // namespace pelt::reports::branch

#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/fs/program_folder.h"

namespace pelt::reports::branch {
namespace {

// The shipped templates filled from the tables the prints write, as the report generator runs them.
TEST_F(BrandPrintTest, TheShippedTemplatesShowThePrints) {
    brand(org, "K1", 1, 10);
    row(org, "K1", "2008-06-30", 1, {{"v_p_obsyag", amount("120.5")}, {"d_f_ostt", amount("77.25")}});
    row(org, "K1", "2007-06-30", 1, {{"v_f_obsyag", amount("33")}});
    // Collects what the report generator would tell its host, so that a complaint from a template
    // can fail the test at the end.
    lotrix::test::ScopedHostRecorder host;
    std::filesystem::create_directories(dir / "SAB");
    std::vector<std::string> made;
    const auto run = [&](const std::filesystem::path& templ) {
        // The shipped template is copied to the path the print asked for, next to the tables it
        // reads. Overwriting is allowed because the prints run twice in the same folder.
        std::filesystem::copy_file(fs::programFolder() / "SAB" / templ.filename(), templ,
                                   std::filesystem::copy_options::overwrite_existing);
        lotrix::GenerateFromTemplate(templ.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput,
                                     {});
        // The output carries the template's name with .xml and is read at once, since a later run
        // may write the same file again.
        made.push_back(pelt::test::readBytes(templ.parent_path() / (templ.stem().string() + ".xml")));
    };
    {
        test::BranchFolder sub(dir / "sub");
        brand(sub, "S1", 1, 10);
        row(sub, "S1", "2008-06-30", 1, {{"v_p_obsyag", amount("5.5")}});
    }
    // Each turn makes the period print and then the subordinates' one, so made[0] and made[1] have
    // signatures, made[2] and made[3] have none.
    for (const bool signed_ : {true, false}) {
        const BrandPrintRequest request{
            .sabFolder = dir / "SAB",
            .ustanova = "Шахта Північна",
            .rootName = "Об'єднання",
            .signatures =
                signed_ ? std::vector<Signature>{{"Директор", "Петренко П.П."}} : std::vector<Signature>{},
            .subordinates = {{.key = "S", .name = "Шахта Південна", .folder = dir / "sub", .reportDb = {}}},
            .run = run};
        messages->answers = {true, true};
        ASSERT_TRUE(printBrandPeriod(org.db(), kDay, {{2008, 4, 1}, {2008, 6, 30}}, request));
        ASSERT_TRUE(printBrandSubordinates(org.db(), kDay, request));
    }
    // The streamed front() is evaluated only when the check fails, that is when the list has an
    // element, so an empty list is no problem.
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    ASSERT_EQ(made.size(), 4u);
    // Figures are looked for as printed, with two decimals: 120.5 appears as 120.50 and last
    // year's 33 as 33.00. The 01.07 is the day after the report date.
    for (const char* shown : {"Об'єднання", "за II квартал 2008 року", "Марка K1", "120.50", "77.25", "33.00",
                              "Петренко П.П.", "на 01.07"})
        EXPECT_NE(made[0].find(shown), std::string::npos) << shown;
    for (const char* shown : {"Шахта Південна", "5.50", "30/06/2008", "Петренко П.П."})
        EXPECT_NE(made[1].find(shown), std::string::npos) << shown;
    // The same print without signatures must not keep the name from the signed run made earlier in
    // the same folder.
    EXPECT_EQ(made[2].find("Петренко П.П."), std::string::npos);
    EXPECT_NE(made[3].find("Шахта Південна"), std::string::npos);
}

}  // namespace
}  // namespace pelt::reports::branch
