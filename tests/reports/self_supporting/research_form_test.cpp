/*
 * Tests the research report, which keeps volumes in form_d4n and staff in form_d4n2 under one date
 * and programme. Most tests seed both tables, because the operations treat them differently:
 * listing and deleting cover both, row totals and the merge of subordinates touch the volumes
 * only, and the all-programme sum fills both. Results are read back from the tables as strings.
 * The last test follows the data on into the print job and the rendered page.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/self_supporting/research_print.h"
#include "reports/self_supporting/research_report.h"
#include "schema/reference_books.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

using reports::self_supporting::ResearchReport;

// Seeds both tables through one insert() and owns the opened reports, so references from open()
// stay valid for the whole test.
struct ResearchTree : StatementTree {
    std::int64_t volume(std::int64_t nstr, const std::vector<const char*>& cells,
                        std::int64_t kpk = kStatement.nkpk, const std::string& org = "A") {
        return insert(org, "form_d4n", nstr, cells, kpk);
    }
    std::int64_t staff(std::int64_t nstr, const std::vector<const char*>& cells,
                       std::int64_t kpk = kStatement.nkpk) {
        return insert("A", "form_d4n2", nstr, cells, kpk);
    }
    // A row is identified by date, programme and row code, with no header and no report type. Both
    // tables number their amount columns from n1, so one function serves them.
    std::int64_t insert(const std::string& org, const std::string& table, std::int64_t nstr,
                        const std::vector<const char*>& cells, std::int64_t kpk) {
        db::FieldValues values{{"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                               {"kpk", kpk},
                               {"nstr", nstr},
                               {"cname", "рядок"}};
        for (std::size_t i = 0; i < cells.size(); ++i)
            values.emplace_back("n" + std::to_string(i + 1), *db::Decimal::parse(cells[i]));
        return tableOf(org, table).insert(values);
    }
    // nstr:n1|n2|... of the report's rows of `table`, in row-code order.
    std::string rows(const std::string& table, int cells, std::int64_t kpk = kStatement.nkpk) {
        std::string out;
        for (const db::Record& r : tableOf("A", table).fetch({.order = "nstr"})) {
            // Only the programme is compared; the rows seeded through this tree share one date.
            if (r["kpk"].decimal().rescaled(0).mantissa() != kpk) continue;
            out += (out.empty() ? "" : " ") + r["nstr"].decimal().rescaled(0).toString() + ":";
            for (int i = 1; i <= cells; ++i)
                out += (i > 1 ? "|" : "") + r["n" + std::to_string(i)].decimal().rescaled(0).toString();
        }
        return out;
    }
    // The whole identity can be replaced, since tests vary the date, the programme and the report
    // type.
    ResearchReport& open(framework::report::ReportIdentity id = kStatement) {
        reports.push_back(std::make_unique<ResearchReport>(
            id, framework::report::ReportEnv{}, framework::report::currentPlaces(shell::appState())));
        return *reports.back();
    }
    std::vector<std::unique_ptr<ResearchReport>> reports;
};

// Listing replaces what was there: the 5 in row 10, the unknown row 99 and the staff's 3 all
// disappear, and a second call does not double the rows. Only the report's own programme is
// affected.
TEST(ResearchFormTest, TheListRebuildsBothTablesWhateverTheReportType) {
    ResearchTree t;
    t.volume(10, {"5"});
    t.volume(99, {"7"});
    t.staff(90, {"3"});
    t.volume(10, {"1"}, kStatement.nkpk + 1);  // another programme keeps its rows
    auto& form = t.open({.ddate = kStatement.ddate, .nkpk = kStatement.nkpk, .naditp = 9}).form();
    form.insert_list();
    form.insert_list();
    EXPECT_EQ(t.rows("form_d4n", 1), "10:0 20:0 25:0 30:0 40:0 50:0 51:0 60:0 70:0 80:0");
    EXPECT_EQ(t.rows("form_d4n2", 1), "90:0 100:0 110:0");
    EXPECT_EQ(t.rows("form_d4n", 1, kStatement.nkpk + 1), "10:1");
    // The list was made under report type 9, yet a report opened with the usual type finds the
    // same ten rows, so the type plays no part in selecting them.
    EXPECT_EQ(t.open().form().table().count(t.open().form().condition().toQuery(form.table().decl())), 10);
}

// In each volume row n5 is n1+n3 and n6 is n2+n4. Row 20 gives 100+50=150, and 80 with the crossed
// -1 counted as 0. In row 30 the crossed n5 stays -1 although 1+3 is 4, while n6 changes from 9 to
// 2+4=6.
TEST(ResearchFormTest, TotalsAddTheFundsAndLeaveTheStaffAlone) {
    ResearchTree t;
    t.volume(20, {"100", "80", "50", "-1", "0", "0"});
    t.volume(30, {"1", "2", "3", "4", "-1", "9"});
    t.staff(90, {"3", "4", "5"});
    t.open().form().DoSum();
    // A crossed addend counts 0; a crossed total keeps its mark.
    EXPECT_EQ(t.rows("form_d4n", 6), "20:100|80|50|-1|150|80 30:1|2|3|4|-1|6");
    EXPECT_EQ(t.rows("form_d4n2", 3), "90:3|4|5");
}

TEST(ResearchFormTest, DeleteAllAsksOnlyWhenTheVolumesHaveRows) {
    ResearchTree t;
    t.volume(10, {"5"});
    t.staff(90, {"3"});
    auto& form = t.open().form();
    // Sets the reply to the coming question. A refusal must leave both tables as they were, so the
    // staff row is checked afterwards.
    t.messages->answers = {false};
    EXPECT_FALSE(form.deleteEverything());
    EXPECT_EQ(t.rows("form_d4n2", 1), "90:3");
    t.messages->answers = {true};
    EXPECT_TRUE(form.deleteEverything());
    // The two strings are joined so that one comparison proves both tables empty.
    EXPECT_EQ(t.rows("form_d4n", 1) + t.rows("form_d4n2", 1), "");
    EXPECT_TRUE(form.is_save);

    t.staff(100, {"1"});
    // Only a staff row is left now. It must be deleted without a question, so the number of shown
    // messages is remembered and compared after the call.
    const std::size_t asked = t.messages->shown.size();
    EXPECT_TRUE(form.deleteEverything());
    EXPECT_EQ(t.rows("form_d4n2", 1), "");
    EXPECT_EQ(t.messages->shown.size(), asked);
}

TEST(ResearchFormTest, AllProgrammesAndSubordinates) {
    ResearchTree t;
    t.volume(10, {"0", "-1"}, -1);
    t.staff(90, {"9"}, -1);
    t.volume(10, {"3", "4"}, 1);
    t.volume(10, {"5", "6"}, 2);
    t.staff(90, {"2"}, 1);
    // Programme -1 is the all-programme report. Row 10 takes 3+5=8 while its crossed n2 keeps the
    // -1, and the staff's 9 is replaced by the 2 of programme 1.
    auto& all = t.open({.ddate = kStatement.ddate, .nkpk = -1, .naditp = kStatement.naditp}).form();
    all.do_sum_for_all_kpk();
    EXPECT_EQ(t.rows("form_d4n", 2, -1), "10:8|-1");
    EXPECT_EQ(t.rows("form_d4n2", 1, -1), "90:2");

    // Seeded only after the sum above, so that it saw just programmes 1 and 2.
    t.volume(10, {"1", "1", "1", "1"});
    t.staff(90, {"7"});
    t.volume(10, {"10", "20", "30", "40"}, kStatement.nkpk, "A1");
    t.insert("A1", "form_d4n2", 90, {"100"}, kStatement.nkpk);
    auto& own = t.open().form();
    // The subordinate's amounts are added to the report's own, 1+10=11 up to 1+40=41, and the
    // totals are then formed from the merged cells: 11+31=42 and 21+41=62. The staff stays at 7,
    // since the subordinate's 100 is not merged.
    own.do_sum_uorg(0);
    EXPECT_EQ(t.rows("form_d4n", 6), "10:11|21|31|41|42|62");
    EXPECT_EQ(t.rows("form_d4n2", 1), "90:7");
}

TEST(ResearchFormTest, TheDecemberPrintIsDatedTheFirstOfJanuaryWithTheStaffAsValues) {
    ResearchTree t;
    // Opens the programme book in the same container to give the programme a name. The job below
    // gets the name as an argument, but the rendered page is expected to show it without being
    // handed it.
    db::Table(t.tableOf("A", "kpk").container(), schema::kpk())
        .insert({{"kpk", kStatement.nkpk}, {"ckpk", "Наука"}, {"kvk", 1}});
    const framework::report::ReportIdentity december{
        .ddate = {2011, 12, 31}, .nkpk = kStatement.nkpk, .naditp = 2};
    auto& report = t.open(december);
    report.form().insert_list();
    db::Table& staff = t.tableOf("A", "form_d4n2");
    // Each staff row gets its own code as n2, so a printed value reveals which row it came from.
    for (const db::Record& r : staff.fetch()) staff.update(r.recno(), {{"n2", r["nstr"].decimal()}});
    const auto job = reports::self_supporting::researchPrintJob(
        t.tableOf("A", "form_d4n").fetch(), staff.fetch(), december, {{kStatement.nkpk, "Наука"}}, 0, {});
    const auto& tmp = job.tables[0];
    ASSERT_EQ(tmp.rows.size(), 10U);
    // Looks a field up by name in the table's first row, so the checks do not depend on field
    // order. An unknown name is reported as a failure before an empty value is returned.
    const auto at = [&](const print::PrintTable& table, const char* name) {
        for (std::size_t i = 0; i < table.fields.size(); ++i)
            if (table.fields[i].name == name) return table.rows[0][i];
        ADD_FAILURE() << name;
        return lotrix::MemoryValue{};
    };
    // The report is dated 31 December 2011, and the print carries the next day, so day, month and
    // year all change.
    EXPECT_EQ(std::get<std::string>(at(tmp, "MyDay")), "1");
    EXPECT_EQ(std::get<std::string>(at(tmp, "MyMonth")), "Січня");
    EXPECT_NE(std::get<std::string>(at(tmp, "MyYear")).find("2012"), std::string::npos);
    const auto& val = job.tables[1];
    // Staff rows become numbered values of a single record. Codes are padded to three digits, and
    // n32 is column n2 of the third row, which is row 110.
    EXPECT_EQ(std::get<std::string>(at(val, "nstr1")), "090");
    EXPECT_EQ(std::get<std::string>(at(val, "nstr2")), "100");
    EXPECT_EQ(std::get<db::Decimal>(at(val, "n32")).rescaled(0).toString(), "110");
    // Volume rows alone are not enough: with no staff rows and no programme names passed in, the
    // first table has no rows.
    EXPECT_TRUE(reports::self_supporting::researchPrintJob(t.tableOf("A", "form_d4n").fetch(), {}, december,
                                                           {}, 0, {})
                    .tables[0]
                    .rows.empty());

    const print::PrintResult printed =
        reports::self_supporting::renderResearchPrint(report, 0, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    for (const char* text :
         {"Незакінчене виробництво на початок року", "кандидата наук", "090", "Наука", "1 Січня 2012"})
        EXPECT_NE(printed.html.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace pelt::test
