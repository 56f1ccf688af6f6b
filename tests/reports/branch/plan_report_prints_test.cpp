/*
 * Follows the plan figures from the database tables to the printed sheets. The helpers fill
 * marka_plan with numbered rows and marka_plan_vuz with dated figures. The tests then check the
 * rows computed from them, the Rep.dbf and Foot.dbf tables the prints write, and the documents
 * generated from the shipped templates. There are two prints: one gathers a period of a single
 * branch, the other lists the subordinates' lines for one date. Both write Rep.dbf into the same
 * folder, so a template has to be filled before the next print runs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <tuple>

#include "branch_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/reader.h"
#include "platform/fs/program_folder.h"
#include "platform/text/codepage.h"
#include "reports/branch/plan_report.h"
#include "reports/branch/prints/plan_report_prints.h"
#include "shell/core/data_folders.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

using test::amount;
using test::day;

// Translates a report code into the name of the field that stores its figure. An unknown code
// marks the test as failed but lets it run on with an empty name.
std::string_view valueOf(std::string_view code) {
    for (const auto& column : kPlanColumns)
        if (column.code == code) return column.value;
    ADD_FAILURE() << "no code " << code;
    return {};
}

// The values of a row stand in the order of kPlanColumns, so the index of a code is the index of
// its figure. An unknown code gives a default value and no failure, unlike valueOf.
db::Decimal of(const PlanPrintRow& row, std::string_view code) {
    for (std::size_t i = 0; i < kPlanColumns.size(); ++i)
        if (kPlanColumns[i].code == code) return row.values[i];
    return {};
}

// The key is what ties dated lines to this row. The number need not be unique: the tests give two
// keys the number 35 to see them merged.
void book(db::Container& db, const std::string& key, int nstr, const std::string& name) {
    db::Table::stored(db, "marka_plan")
        .insert(db::FieldValues{{"pkey", key}, {"nstr", nstr}, {"cname", name}});
}

// Stores one dated line for a book row, setting the given cells and no others. An empty map still
// makes a record, which is how a row without figures is set up.
void line(db::Container& db, const std::string& key, const char* date,
          const std::map<std::string_view, const char*>& cells) {
    db::FieldValues values = {{"marka_plan_id", key}, {"datvz", day(date)}};
    for (const auto& [code, value] : cells) values.emplace_back(std::string(valueOf(code)), amount(value));
    db::Table::stored(db, "marka_plan_vuz").insert(values);
}

// The records of a print table: each field's stored bytes by name.
std::vector<std::map<std::string, std::string>> records(const std::filesystem::path& file,
                                                        std::vector<std::string>* names = nullptr) {
    dbf::Reader reader(file);
    if (names)
        for (const auto& field : reader.fields()) names->push_back(field.name);
    std::vector<std::map<std::string, std::string>> out;
    dbf::Row row;
    while (reader.next(row)) {
        auto& record = out.emplace_back();
        // The raw bytes are taken before the next read moves on. They keep their padding, so the
        // tests can compare the alignment of a figure as well as its value.
        for (std::size_t i = 0; i < reader.fields().size(); ++i)
            record[reader.fields()[i].name] = text::fromCp1251(std::string(reader.rawField(i)));
    }
    return out;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Text made of blanks alone is answered first, since substr() would throw when given npos as
    // its start.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The order of the members matters: org and sab are built from dir, and org is destroyed before
// the temporary folder that holds it. Nothing here creates the SAB folder, so the prints have to
// do it.
class PlanPrintsTest : public ::testing::Test {
protected:
    pelt::test::TempDir dir;
    test::BranchFolder org{dir / "org"};
    std::filesystem::path sab = dir / "SAB";
};

TEST_F(PlanPrintsTest, ThePeriodSumsEachNumberAndWeighsTheQualitiesOfTheQualityRows) {
    book(org.db(), "P1", 1, "Видобуток");
    book(org.db(), "P35", 35, "Шахта 35");
    book(org.db(), "P35B", 35, "Шахта 35 б");
    book(org.db(), "P9", 9, "Знято");
    book(org.db(), "P50", 50, "Порожній");
    // Marks the fourth row inserted, P9. Its February line stays in the table, yet number 9 must
    // not appear in the result.
    db::Table::stored(org.db(), "marka_plan").markDeleted(4);
    for (const char* date : {"2026-01-31", "2026-02-28", "2026-03-31"})
        line(org.db(), "P1", date, {{"a", "10"}, {"b", "5"}});
    // Lies after the end of the quarter: if it were counted, the volume of row 1 would be 1030 and
    // not 30.
    line(org.db(), "P1", "2026-04-30", {{"a", "1000"}});
    line(org.db(), "P35", "2026-01-31", {{"a", "100"}, {"b", "10"}, {"c", "-1"}, {"o", "3"}});
    line(org.db(), "P35B", "2026-02-28", {{"a", "300"}, {"b", "20"}, {"c", "2"}, {"o", "4"}});
    line(org.db(), "P9", "2026-02-28", {{"a", "7"}});
    line(org.db(), "P50", "2026-03-31", {});

    const PrintPeriod quarter{{2026, 1, 1}, {2026, 3, 31}};
    const auto rows = planPeriodRows(org.db(), quarter);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].nstr, 1);
    EXPECT_EQ(of(rows[0], "a"), amount("30"));
    // outside the quality rows an ash figure adds up over the months
    EXPECT_EQ(of(rows[0], "b"), amount("15"));
    EXPECT_EQ(rows[1].nstr, 35);
    EXPECT_EQ(of(rows[1], "a"), amount("400"));
    // Weighted by the volume a: (100 x 10 + 300 x 20) / 400 = 7000 / 400 = 17.5, where a plain
    // mean would give 15.
    EXPECT_EQ(of(rows[1], "b"), amount("17.5"));
    // The -1 of January is a crossed cell and takes no part, so the 2 of February stands alone.
    EXPECT_EQ(of(rows[1], "c"), amount("2"));
    EXPECT_EQ(of(rows[1], "o"), amount("7"));
    // Two book rows share number 35 and either name may represent them, so the test does not fix
    // which one.
    EXPECT_TRUE(rows[1].cname == "Шахта 35" || rows[1].cname == "Шахта 35 б");
    // Number 50 has a dated line without figures: it stays among the computed rows and is dropped
    // only when the table is printed.
    EXPECT_TRUE(isEmptyRow(rows[2]));

    const PlanPrintHead head{
        .org = " по Шахтоуправління", .orgi = "Об'єднання", .capt = periodCaption(quarter)};
    // The callback answers whether empty rows are kept. False leaves two of the three rows, and
    // the empty list of signatures selects the template with the suffix _no.
    const auto templ = printPlanPeriod(org.db(), quarter, head, {}, sab, [] { return false; });
    EXPECT_EQ(templ, sab / "marka_plan_no.sbx");
    std::vector<std::string> names;
    const auto rep = records(sab / "Rep.dbf", &names);
    // NSTR and CNAME come first, then the 58 figures at indexes 2 to 59, then five service fields.
    ASSERT_EQ(names.size(), 2u + 58u + 5u);
    EXPECT_EQ(names[0], "NSTR");
    EXPECT_EQ(names[2], "F_PVG1_1");
    EXPECT_EQ(names[29], "F_PER1_2");
    EXPECT_EQ(names[59], "F_GTV1_30");
    EXPECT_EQ((std::vector<std::string>(names.end() - 5, names.end())),
              (std::vector<std::string>{"IS_SUM", "PKEY", "ORG", "ORGI", "CAPT"}));
    ASSERT_EQ(rep.size(), 2u);
    EXPECT_EQ(rep[1].at("F_PVG1_1"), "           400.00");
    EXPECT_EQ(rep[1].at("F_PVG1_2"), "            17.50");
    EXPECT_EQ(trimmed(rep[0].at("CNAME")), "Видобуток");
    EXPECT_EQ(trimmed(rep[0].at("CAPT")), "за I квартал 2026 року");
    EXPECT_EQ(trimmed(rep[0].at("ORG")), "по Шахтоуправління");
    // The foot table is written even without signatures, with no records in it.
    EXPECT_EQ(dbf::Reader(sab / "Foot.dbf").recordCount(), 0u);

    // the empty rows kept on request, the signatures choose the signed template
    EXPECT_EQ(printPlanPeriod(org.db(), quarter, head, {{"Директор", "Петренко"}}, sab, [] { return true; }),
              sab / "marka_plan.sbx");
    // Three records and not five: the second print replaces Rep.dbf and does not add to it.
    EXPECT_EQ(records(sab / "Rep.dbf").size(), 3u);
    EXPECT_EQ(dbf::Reader(sab / "Foot.dbf").recordCount(), 1u);
}

// A quarter with crossed cells. Row 35 (two book rows, a quality row): the volume a adds 1 + 1000 = 1001 (not
// 999); the ash b of a row whose volume is crossed weighs nothing, (12.5 x 1 + 20.3 x 1000) / 1001 =
// 20312.5 / 1001 = 20.29; c crossed on every date stays -1 (not -4); f has no volume e on any date, so the
// dates count alike, ((10 + 20) / 2 + 40) / 2 = 27.50 (not 0); the amount o adds 2.5 + 0.25 = 2.75. Row 1
// adds its ash b outside the quality rows, 5 + 5 = 10, and its volume crossed on every date stays -1.
TEST_F(PlanPrintsTest, ThePeriodLeavesCrossedCellsOutAndWeighsEachRowByItsOwnVolume) {
    book(org.db(), "P1", 1, "Видобуток");
    book(org.db(), "P35", 35, "Шахта 35");
    book(org.db(), "P35B", 35, "Шахта 35 б");
    line(org.db(), "P35", "2026-01-31", {{"a", "-1"}, {"b", "30"}, {"c", "-1"}, {"f", "10"}, {"o", "2.5"}});
    line(org.db(), "P35B", "2026-01-31", {{"a", "1"}, {"b", "12.5"}, {"c", "-1"}, {"f", "20"}, {"o", "-1"}});
    line(org.db(), "P35", "2026-02-28",
         {{"a", "1000"}, {"b", "20.3"}, {"c", "-1"}, {"f", "40"}, {"o", "0.25"}});
    // The ash 7 has a crossed volume beside it and drops out of the weighing. The crossed f keeps
    // March out of the mean over the dates.
    line(org.db(), "P35", "2026-03-31", {{"a", "-1"}, {"b", "7"}, {"c", "-1"}, {"f", "-1"}, {"o", "-1"}});
    line(org.db(), "P1", "2026-01-31", {{"a", "-1"}, {"b", "5"}});
    line(org.db(), "P1", "2026-02-28", {{"a", "-1"}, {"b", "-1"}});
    line(org.db(), "P1", "2026-03-31", {{"a", "-1"}, {"b", "5"}});

    const auto rows = planPeriodRows(org.db(), {{2026, 1, 1}, {2026, 3, 31}});
    ASSERT_EQ(rows.size(), 2u);
    // Index 0 is number 1 and index 1 is number 35, since the rows come sorted by number. For f,
    // the two rows of January are averaged to 15 before February's 40 joins in; a flat mean of the
    // three cells would give 23.33 and not 27.5.
    for (const auto& [row, code, figure] :
         std::vector<std::tuple<std::size_t, const char*, const char*>>{{1, "a", "1001"},
                                                                        {1, "b", "20.29"},
                                                                        {1, "c", "-1"},
                                                                        {1, "f", "27.5"},
                                                                        {1, "o", "2.75"},
                                                                        {0, "a", "-1"},
                                                                        {0, "b", "10"}})
        EXPECT_EQ(of(rows[row], code), amount(figure)) << rows[row].nstr << " " << code;
}

TEST(PlanPrintHead, TheOrganisationIsNamedUnlessItIsTheRoot) {
    const PrintPeriod may{{2026, 5, 1}, {2026, 5, 31}};
    BranchPrintContext context{.isRoot = true, .ustanova = "Шахта 1", .rootName = "Об'єднання"};
    auto head = planPrintHead(context, may);
    EXPECT_EQ(head.org, "");
    EXPECT_EQ(head.orgi, "Об'єднання");
    // A period of one whole month is captioned by the month's name, while January to March reads
    // as a quarter.
    EXPECT_EQ(head.capt, "за травень 2026 року");
    context.isRoot = false;
    // The text starts with a blank and the preposition, ready to be appended to a title. For the
    // root it is empty, so nothing is left dangling.
    EXPECT_EQ(planPrintHead(context, may).org, " по Шахта 1");
}

TEST_F(PlanPrintsTest, TheSubordinatesLinesOfTheDateByNumberWithTheirNames) {
    // Builds the database of one subordinate and returns the link the print follows to it. The
    // BranchFolder object ends with the call, and the print finds the database again through the
    // link's folder.
    const auto subordinate = [&](const char* name,
                                 const std::vector<std::tuple<const char*, int, const char*>>& lines) {
        test::BranchFolder sub(dir / name);
        for (const auto& [key, nstr, volume] : lines) {
            book(sub.db(), key, nstr, std::string("Рядок ") + key);
            line(sub.db(), key, "2026-03-31", {{"a", volume}});
        }
        // Two decoys for each subordinate: a line whose key is in no book row, and a line of
        // another date. If either were taken in, the row count or the volume of 10 would change.
        line(sub.db(), "NOBOOK", "2026-03-31", {{"a", "5"}});
        // The check for an empty list comes before front(), which must not be called on an empty
        // vector.
        line(sub.db(), lines.empty() ? "X" : std::get<0>(lines.front()), "2026-02-28", {{"a", "9"}});
        // The name is padded on purpose, and the rows are expected to carry it trimmed.
        return framework::consolidation::OrgLink{
            .key = name, .name = std::string(" ") + name + " ", .folder = dir / name, .reportDb = {}};
    };
    // The rows are inserted in falling order to prove the sorting by number. Number 0 is left out,
    // so the five book rows give four results: 1 and 1 from both subordinates, then 2 and 3.
    const auto s1 = subordinate("Шахта 1", {{"A2", 2, "20"}, {"A1", 1, "10"}, {"A0", 0, "3"}});
    const auto s2 = subordinate("Шахта 2", {{"B1", 1, "11"}, {"B3", 3, "0"}});
    const auto rows = planSubordinateRows({s1, s2}, {2026, 3, 31}, org.db().path());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].orgi, "Шахта 1");
    EXPECT_EQ(of(rows[0], "a"), amount("10"));
    EXPECT_EQ(rows[1].orgi, "Шахта 2");
    EXPECT_EQ(rows[1].cname, "Рядок B1");
    EXPECT_EQ(rows[2].nstr, 2);
    EXPECT_EQ(rows[3].nstr, 3);

    const auto templates =
        printPlanBySubordinate({s1, s2}, {2026, 3, 31}, org.db().path(), sab, [] { return false; });
    // Three templates share the single Rep.dbf written by this call.
    ASSERT_EQ(templates.size(), 3u);
    EXPECT_EQ(templates[2], sab / "marka_plan_svod3.sab");
    std::vector<std::string> names;
    const auto rep = records(sab / "Rep.dbf", &names);
    EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 5)),
              (std::vector<std::string>{"NSTR", "ORG", "CNAME", "ORGI", "F_PVG1_1"}));
    // Row 3 has a volume of zero and counts as empty, so the answer false leaves three of the four
    // rows.
    ASSERT_EQ(rep.size(), 3u);
    EXPECT_EQ(rep[0].at("F_PVG1_1"), "           10.00");
    EXPECT_EQ(trimmed(rep[2].at("ORGI")), "Шахта 1");

    // a subordinate without the table stops the print before Rep.dbf is replaced
    const auto before = records(sab / "Rep.dbf");
    auto broken = subordinate("Шахта 3", {});
    // The container is a temporary that ends with this statement, before the print opens the same
    // database.
    db::Container(shell::branchDatabaseOf(broken.folder)).dropTable("marka_plan");
    bool asked = false;
    // The sound subordinate comes first, so the failure arises after some data has been read. The
    // callback would set the flag and answer yes; since it stays false, the gathering is finished
    // before the question is put and before any table is written.
    EXPECT_THROW(printPlanBySubordinate({s1, broken}, {2026, 3, 31}, org.db().path(), sab,
                                        [&] { return asked = true; }),
                 framework::consolidation::ConsolidationError);
    EXPECT_FALSE(asked);
    EXPECT_EQ(records(sab / "Rep.dbf"), before);
    // without subordinates nothing is asked or written
    pelt::test::ScopedMessages messages;
    // An empty list of subordinates ends with a single message and no templates.
    EXPECT_TRUE(printPlanBySubordinate({}, {2026, 3, 31}, org.db().path(), sab, [&] {
                    return asked = true;
                }).empty());
    EXPECT_FALSE(asked);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "Нет данных");
    EXPECT_EQ(records(sab / "Rep.dbf"), before);
}

// The shipped templates filled from the tables the prints write, as the report generator runs them.
TEST_F(PlanPrintsTest, TheShippedTemplatesShowThePrints) {
    book(org.db(), "P35", 35, "Шахта 35");
    line(org.db(), "P35", "2026-03-31", {{"a", "400"}, {"cd", "12.5"}});
    test::BranchFolder sub(dir / "sub");
    book(sub.db(), "S1", 7, "Рядок сьомий");
    line(sub.db(), "S1", "2026-03-31", {{"a", "77.25"}, {"bz", "3.5"}, {"cd", "8"}});
    lotrix::test::ScopedHostRecorder host;
    // Takes the path the print returned, puts the shipped template of that name there and fills it
    // beside the tables. The print has to come first, because it creates the folder and writes the
    // tables the template reads.
    const auto run = [&](const std::filesystem::path& templ) {
        std::filesystem::copy_file(fs::programFolder() / "SAB" / templ.filename(), templ,
                                   std::filesystem::copy_options::overwrite_existing);
        lotrix::GenerateFromTemplate(templ.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput,
                                     {});
    };
    const PrintPeriod quarter{{2026, 1, 1}, {2026, 3, 31}};
    // This run has to finish before the subordinates' print starts, which replaces Rep.dbf in the
    // same folder.
    run(printPlanPeriod(org.db(), quarter, {.capt = periodCaption(quarter)}, {{"Директор", "Петренко"}}, sab,
                        [] { return false; }));
    for (const auto& templ :
         printPlanBySubordinate({{.key = "S", .name = "Шахта", .folder = dir / "sub", .reportDb = {}}},
                                {2026, 3, 31}, org.db().path(), sab, [] { return false; }))
        run(templ);
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    // The sheet is searched as raw bytes, which works because its text is in the encoding of the
    // literals. The two RTF results below are Windows-1251 and are decoded first.
    const std::string sheet = pelt::test::readBytes(sab / "marka_plan.xml");
    for (const char* shown : {"за I квартал 2026 року", "Шахта 35", "400.00", "12.50", "Петренко"})
        EXPECT_NE(sheet.find(shown), std::string::npos) << shown;
    const std::string first = text::fromCp1251(pelt::test::readBytes(sab / "marka_plan_svod1.rtf"));
    const std::string third = text::fromCp1251(pelt::test::readBytes(sab / "marka_plan_svod3.rtf"));
    for (const char* shown : {"Рядок сьомий", "Шахта", "77.25"})
        EXPECT_NE(first.find(shown), std::string::npos) << shown;
    // The codes bz and cd are shown by the third template, while the volume a is looked for in the
    // first. Both figures are padded to two decimals, 3.5 to 3.50 and 8 to 8.00.
    for (const char* shown : {"3.50", "8.00"}) EXPECT_NE(third.find(shown), std::string::npos) << shown;
}

}  // namespace
}  // namespace pelt::reports::branch
