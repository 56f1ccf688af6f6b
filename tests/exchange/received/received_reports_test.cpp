/*
 * Checks the list that shows a head organisation which subordinates have handed in a report, and
 * the print job made from it. receivedReports combines the programme codes in the head's kpk table
 * with the subordinates, and looks in their report databases for a row of the date. Its last
 * argument decides whether only the reports found are listed or also the pairs that a
 * subordinate's KFK setting leads one to expect. orgZvitJob then turns the rows and the period
 * into tables for the layout. The fixtures close their own containers before the list is read.
 */
#include "exchange/received/received_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "app/tables/all_report_tables.h"
#include "exchange/archive/archive_fixture.h"
#include "framework/consolidation/consolidation_error.h"
#include "framework/consolidation/org_links.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::received {
namespace {

TEST(ReceivedReports, TheKfkListMatchesWholeItems) {
    // An item must match as a whole: "112," contains the text "12," and "120," begins with 12, yet
    // neither holds the code. Blanks around an item and a missing last comma make no difference,
    // and an empty list holds nothing.
    const std::pair<const char*, bool> cases[] = {{"12,", true},   {"112,", false}, {" 7, 12 ,", true},
                                                  {"120,", false}, {"", false},     {"12", true}};
    for (const auto& [list, expected] : cases) EXPECT_EQ(kfkHolds(list, 12), expected) << list;
}

// The shared child has an empty folder, so looking for its report would open the head's own
// database and find the head's form 2. The test makes such a hit possible in all other respects
// and expects only fin and mng.
TEST(ReceivedReports, AChildInTheHeadsFolderIsNotListedWithTheHeadsOwnReport) {
    app::registerAllReportTables();
    test::TempDir dir;
    archive::test_support::Installation at(dir / "a");
    const auto econ = at.data() / "econ";
    const std::string shared = at.addOrg("Спільна", at.keyOf("econ"), "");
    {
        db::Container head(shell::reportDatabaseOf(econ));
        auto kpk = db::Table::stored(head, "kpk");
        // Emptying the table first leaves 12 as the only programme, so there can be at most one
        // row for each subordinate.
        kpk.zap();
        kpk.insert(db::FieldValues{{"kpk", 12}});
        // The head's own report, which the child would show as its own.
        db::Table::stored(head, "form2")
            .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"kpk", 12}});
        db::Container fin(shell::reportDatabaseOf(econ / "fin"));
        db::Table::stored(fin, "form2").insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"kpk", 12}});
        db::Container system(at.systemDb());
        auto settings = db::Table::stored(system, "settings");
        // The new organisation gets a fitting KFK list too, so it is its folder that keeps it out
        // and not its settings. It needs an insert, while fin and mng have their rows changed.
        settings.insert(db::FieldValues{{"p_child", shared}, {"c_name", "KFK"}, {"c_val", "12,"}});
        for (const char* folder : {"fin", "mng"})
            for (const auto& row : settings.fetch({.where = "p_child = :k AND c_name = 'KFK'",
                                                   .params = {{"k", at.keyOf(folder), "p_child"}}}))
                settings.update(row.recno(), db::FieldValues{{"c_val", "12,"}});
    }
    db::Container system(at.systemDb());
    const framework::consolidation::OrgTree tree{system, at.data(), at.keyOf(""), at.keyOf("econ")};
    const framework::consolidation::OrgDirectory directory(tree);
    // fin has a row of form 2 for the date and mng has none, so they are expected as found and not
    // found.
    std::vector<std::string> expected = {directory.nameOf(at.keyOf("fin")) + " так",
                                         directory.nameOf(at.keyOf("mng")) + " ні"};
    std::vector<std::string> listed;
    for (const auto& row : receivedReports(tree, shell::reportDatabaseOf(econ), "form2", {2011, 3, 31}, true))
        listed.push_back(row.cname + (row.da ? " так" : " ні"));
    // Sorting both sides leaves the order of the subordinates out of this check.
    std::ranges::sort(expected);
    std::ranges::sort(listed);
    EXPECT_EQ(listed, expected);
}

// Runs the same data through both modes. With false, what counts is the row in the database. With
// true, the KFK lists decide which pairs appear.
TEST(ReceivedReports, PairsEachProgrammeWithTheSubordinatesThatHaveIt) {
    app::registerAllReportTables();
    test::TempDir dir;
    archive::test_support::Installation at(dir / "a");
    const auto econ = at.data() / "econ";
    {
        db::Container head(shell::reportDatabaseOf(econ));
        auto kpk = db::Table::stored(head, "kpk");
        kpk.zap();
        // Inserted in descending order on purpose of the check below, where 12 comes before 112.
        for (int code : {112, 12}) kpk.insert(db::FieldValues{{"kpk", code}});
        db::Container fin(shell::reportDatabaseOf(econ / "fin"));
        auto form2 = db::Table::stored(fin, "form2");
        form2.insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"kpk", 12}});
        form2.insert(db::FieldValues{{"datvz", db::DateText{"2011-02-28"}}, {"kpk", 112}});  // another date
        const auto marked =
            form2.insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"kpk", 112}});
        // The row has the right date and programme but is marked as deleted, so 112 must not count
        // as received from fin.
        form2.markDeleted(marked);
        db::Container system(at.systemDb());
        auto settings = db::Table::stored(system, "settings");
        for (const auto& [folder, list] : {std::pair{"fin", "112,"}, {"mng", "12,112"}})
            for (const auto& row : settings.fetch({.where = "p_child = :k AND c_name = 'KFK'",
                                   .params = {{"k", at.keyOf(folder), "p_child"}}}))
                settings.update(row.recno(), db::FieldValues{{"c_val", list}});
    }
    db::Container system(at.systemDb());
    const framework::consolidation::OrgTree tree{system, at.data(), at.keyOf(""), at.keyOf("econ")};
    const auto head = shell::reportDatabaseOf(econ);
    const auto found = receivedReports(tree, head, "form2", {2011, 3, 31}, false);
    // Only fin's row for 12 is left: the one for 112 of this date is deleted and the other belongs
    // to February. fin's KFK list does not contain 12, and the report is shown all the same.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kpk, 12);
    EXPECT_TRUE(found[0].da);
    EXPECT_EQ(found[0].cname, "Кафедра фінансів і обліку");

    // Every pair the KFK lists admit, found or not: fin's "112," does not hold 12.
    std::vector<std::tuple<std::int64_t, std::string, bool>> pairs;
    for (const auto& row : receivedReports(tree, head, "form2", {2011, 3, 31}, true))
        pairs.emplace_back(row.kpk, row.cname, row.da);
    // fin's report for 12, found above, is absent here because its list admits only 112. The three
    // remaining pairs have no row for the date, so all are marked as not found.
    EXPECT_EQ(pairs, (std::vector<std::tuple<std::int64_t, std::string, bool>>{
                         {12, "Кафедра менеджменту", false},
                         {112, "Кафедра фінансів і обліку", false},
                         {112, "Кафедра менеджменту", false}}));
    const auto job = orgZvitJob(found, {"Форма 2", {2011, 3, 31}, 1});
    EXPECT_EQ(job.layout, "org_zvit");
    // The second table of the job carries the list, one row for each report found. The first holds
    // the values of the period.
    EXPECT_EQ(job.tables[1].rows.size(), 1u);
}

// A subordinate's report database that cannot be read stops the list with that subordinate's name.
TEST(ReceivedReports, AnUnreadableSubordinateDatabaseIsNamed) {
    app::registerAllReportTables();
    test::TempDir dir;
    archive::test_support::Installation at(dir / "a");
    const auto econ = at.data() / "econ";
    {
        // The file is overwritten with 4096 bytes that form no database, so it exists but cannot
        // be read. The scope closes the stream, which puts the bytes on disk before the list is
        // asked for.
        std::ofstream damaged(shell::reportDatabaseOf(econ / "fin"), std::ios::binary | std::ios::trunc);
        damaged << std::string(4096, 'x');
    }
    db::Container system(at.systemDb());
    const framework::consolidation::OrgTree tree{system, at.data(), at.keyOf(""), at.keyOf("econ")};
    try {
        receivedReports(tree, shell::reportDatabaseOf(econ), "form2", {2011, 3, 31}, true);
        FAIL() << "the damaged database was read as empty";
    } catch (const framework::consolidation::ConsolidationError& e) {
        // Two parts of the message are checked: the name of the subordinate and the statement that
        // no list was made. An error that stops everything is expected here, as a shortened list
        // would look like a report not handed in.
        EXPECT_NE(std::string(e.what()).find("«Кафедра фінансів і обліку»"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Список звітів не складено."), std::string::npos) << e.what();
    }
}

// The period values the layout gets beside the list: the reference date is the day after the date, but for
// the year the date itself.
TEST(ReceivedReports, ThePrintHandsThePeriodItsTextsAndMonths) {
    struct Case {
        text::Date date;
        int kind;
        std::string reference;
    };
    // The dates cover the end of a month, a day within one, 28 February of a leap year, which is
    // followed by the 29th, and the turn of the year. With kind 3, 31 December stays as it is,
    // while with kind 1 it becomes 01/01/2012. An empty date gives an empty text.
    for (const auto& c : std::vector<Case>{{{2011, 3, 31}, 1, "01/04/2011"},
                                           {{2011, 2, 15}, 2, "16/02/2011"},
                                           {{2012, 2, 28}, 2, "29/02/2012"},
                                           {{2011, 12, 31}, 1, "01/01/2012"},
                                           {{2011, 12, 31}, 3, "31/12/2011"},
                                           {{}, 1, ""}}) {
        const auto job = orgZvitJob({}, {"  Форма 2 ", c.date, c.kind});
        const auto& cap = job.tables[0];
        ASSERT_EQ(cap.rows.size(), 1u);
        std::map<std::string, lotrix::MemoryValue> values;
        // Values are gathered by field name, so the checks do not depend on the order of the
        // columns.
        for (std::size_t i = 0; i < cap.fields.size(); ++i) values[cap.fields[i].name] = cap.rows[0][i];
        // The title was passed with blanks around it and must arrive trimmed.
        EXPECT_EQ(values["CAPTION"], lotrix::MemoryValue(std::string("Форма 2")));
        EXPECT_EQ(values["M_K"], lotrix::MemoryValue(std::int32_t{c.kind}));
        EXPECT_EQ(values["DATE_REF"], lotrix::MemoryValue(c.reference)) << c.reference;
    }
    const auto job = orgZvitJob({}, {"Форма 2", {2011, 3, 31}, 1});
    // Collects the first column of the named table, row by row. A table that is absent gives an
    // empty list, which then fails the comparison.
    const auto texts = [&](std::string_view table) {
        std::vector<std::string> out;
        for (const auto& t : job.tables)
            if (t.name == table)
                for (const auto& row : t.rows) out.push_back(std::get<std::string>(row[0]));
        return out;
    };
    // The fourth text is a single blank, not an empty string, so the table keeps four rows.
    EXPECT_EQ(texts("kv"), (std::vector<std::string>{"перший квартал", "перше півріччя", "9 місяців", " "}));
    // Thirteen rows: January stands again after December, so the month that follows December can
    // be read from the next row.
    EXPECT_EQ(texts("mes"),
              (std::vector<std::string>{"Січня", "Лютого", "Березня", "Квітня", "Травня", "Червня", "Липня",
                                        "Серпня", "Вересня", "Жовтня", "Листопада", "Грудня", "Січня"}));
}

}  // namespace
}  // namespace pelt::exchange::received
