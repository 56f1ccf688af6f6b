/*
 * Checks an annex that can be filled with programme totals from Form 7 or summed up from its own
 * KEKV rows. DoSum rolls each programme up into a 9999 row, numbers rows as programme x 1000 +
 * KEKV and adds one grand total; for type 3 it instead sums types 1 and 2. Merging subordinates
 * can be undone by a second call with argument 1, and it matches rows by programme and KEKV where
 * row numbers collide. The helpers store rows, run one operation and read organisation A back as
 * text, with -1 standing for a cross mark. The last tests need no tree and check print values and
 * that the layouts of three annexes render.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "framework/print/print_service.h"
#include "reports/annexes/annex_prints.h"
#include "reports/balance/annex27.h"
#include "reports/balance/annex3.h"
#include "reports/balance/annex33.h"
#include "reports/balance/annex_tree.h"

namespace pelt::reports::balance {
namespace {

const framework::report::ReportIdentity kReport{.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1, .mk = 3};
const db::DateText kDate{"2026-12-31"};
using Cells = std::map<std::string, const char*>;

class Annex33 : public ::testing::Test, protected test::AnnexTree {
protected:
    std::unique_ptr<framework::annex::AnnexForm> open(std::int64_t type = 1) {
        framework::report::ReportIdentity id = kReport;
        id.naditp = type;
        return AnnexTree::open(annex33(), id, annex33Hooks());
    }
    // Number 0 suits the tests where DoSum does the numbering; the merge tests pass the finished
    // number themselves.
    void row(const std::string& org, std::int64_t kpk, std::int64_t kekv, Cells cells, std::int64_t type = 1,
             std::int64_t nstr = 0) {
        db::FieldValues values{
            {"datvz", kDate}, {"p_adi_tp", type}, {"kpk", kpk}, {"kekv", kekv}, {"nstr", nstr}};
        for (const auto& [field, amount] : cells) values.emplace_back(field, *db::Decimal::parse(amount));
        table(org, "form_dod232y").insert(values);
    }
    // The defaults describe a row that from7 takes: period kind 3, row 20, d_m 2. A test that
    // changes just one of them shows that this field alone keeps a row out.
    void form7(std::int64_t kpk, Cells cells, std::int64_t mk = 3, std::int64_t nstr = 20,
               std::int64_t dm = 2) {
        db::FieldValues values{{"datvz", kDate}, {"p_adi_tp", 1}, {"kpk", kpk},    {"d_m", dm},
                               {"m_k", mk},      {"nstr", nstr},  {"oderg", false}};
        for (const auto& [field, amount] : cells) values.emplace_back(field, *db::Decimal::parse(amount));
        table("A", "form7kd").insert(values);
    }
    // Returned by value, so a caller such as grandTotal() can narrow its own copy by a further
    // field.
    framework::report::ReportCondition rowsOf(std::int64_t kpk, std::int64_t kekv, std::int64_t type = 1) {
        framework::report::ReportCondition rows;
        rows.add("datvz", kDate).add("p_adi_tp", type).add("kpk", kpk).add("kekv", kekv);
        return rows;
    }
    std::string cell(std::int64_t kpk, std::int64_t kekv, const char* field, std::int64_t type = 1) {
        return amount("form_dod232y", rowsOf(kpk, kekv, type), field);
    }
    // "nstr cname" of the row, or "none".
    std::string numbered(std::int64_t kpk, std::int64_t kekv, std::int64_t type = 1) {
        db::Table& t = table("A", "form_dod232y");
        const auto rows = t.fetch(rowsOf(kpk, kekv, type).toQuery(t.decl()));
        if (rows.empty()) return "none";
        return std::to_string(framework::report::wholeOf(rows.front()["nstr"])) + " " +
               std::string(rows.front()["cname"].text());
    }
    // The row number is needed because the institution's own programme total has the same
    // programme and KEKV.
    std::string grandTotal(const char* field) {
        return amount("form_dod232y", rowsOf(-1, 9999).add("nstr", 100000009998), field);
    }
    // Counts the rows of one type over all programmes, which reveals extra or leftover rows that a
    // lookup by key would miss.
    std::int64_t rows(std::int64_t type = 1) {
        framework::report::ReportCondition report;
        report.add("datvz", kDate).add("p_adi_tp", type);
        return table("A", "form_dod232y").count(report.toQuery(table("A", "form_dod232y").decl()));
    }
};

TEST_F(Annex33, FillsOneProgrammeTotalPerProgrammeOfFormSevenAfterTheDeleteQuestion) {
    // 1102 is stored before 1101, yet the results are numbered 10 for 1101 and 20 for 1102: the
    // order follows the programme, not the storage.
    form7(1102, {{"f1", "5"}, {"f2r", "6"}, {"f3", "7"}, {"f4", "8"}});
    form7(1101, {{"f1", "1"}, {"f2r", "2"}});
    form7(1101, {{"f1", "-1"}, {"f2r", "3"}});  // a crossed cell counts 0
    form7(1101, {{"f1", "100"}}, 1);            // the quarterly report of the date
    form7(1101, {{"f1", "100"}}, 3, 10);        // not the programme's total row
    form7(1101, {{"f1", "100"}}, 3, 20, 1);     // the other budget kind
    form7(-1, {{"f1", "100"}});
    row("A", 1101, 2111, {{"c1", "42"}});
    auto form = open();

    // No answer has been queued yet, so the question counts as No, from7 returns false and nothing
    // is deleted.
    EXPECT_FALSE(from7(*form));
    EXPECT_EQ(cell(1101, 2111, "c1"), "42.00") << "No keeps the typed rows";
    messages->answers = {true};
    EXPECT_TRUE(from7(*form));
    // Two programme totals and nothing else, so the typed row with 42 is gone.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(numbered(1101, 9999), "10 Разом за програмою 1101");
    EXPECT_EQ(numbered(1102, 9999), "20 Разом за програмою 1102");
    EXPECT_EQ(cell(1101, 9999, "c1"), "1.00");
    // f2r goes to c5, where the two rows of 1101 give 2 + 3 = 5. For 1102, f4 goes to c4 and f3 to
    // c7, and c2 has no source and becomes 0.
    EXPECT_EQ(cell(1101, 9999, "c5"), "5.00");
    EXPECT_EQ(cell(1102, 9999, "c4"), "8.00");
    EXPECT_EQ(cell(1102, 9999, "c7"), "7.00");
    EXPECT_EQ(cell(1102, 9999, "c2"), "0.00");
}

TEST_F(Annex33, RollsUpEachProgrammeIntoOneTotalAndNumbersByProgrammeAndKekv) {
    row("A", 1101, 9999, {{"c1", "50"}, {"c5", "60"}});  // from Form 7, no KEKV rows: kept
    row("A", 1102, 9999, {{"c1", "999"}});
    row("A", 1102, 2111, {{"c1", "1"}, {"c8", "-1"}});
    row("A", 1102, 2112, {{"c1", "2"}});
    row("A", 1102, 2110, {{"c1", "40"}});  // typed: takes the sum of 2111 and 2112
    row("A", 1102, 5, {{"c1", "100"}});
    row("A", 1102, 0, {{"c1", "1000"}});
    row("A", -1, 0, {{"c2", "3"}});
    row("A", -1, 9999, {{"c1", "123"}});  // the previous grand total
    // With 0 the KEKV levels DoSum creates, such as 2100, are dropped after they have served the
    // programme total. The typed 2110 stays and takes 1 + 2 = 3 in place of its 40.
    shell::appState().setSetting("DOD_19_KEKV", db::Decimal(0));
    auto form = open();
    row("A", 0, 2210, {{"c3", "4"}});  // typed since the opening, with KPK 0
    form->DoSum();
    // The second run must find its own totals and rebuild them. If it summed them as details, 1103
    // and the grand total would grow with each press.
    form->DoSum();
    struct Case {
        std::int64_t kpk, kekv;
        const char* field;
        const char* expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1101, 9999, "c1", "50.00"},
             {1102, 9999, "c1", "1103.00"},  // 2000 (3) + KEKV 5 (100) + KEKV 0 (1000)
             {1102, 9999, "c8", "-1.00"},    // summed as it stands
             {1102, 2110, "c1", "3.00"},
             {1102, 2100, "c1", "none"},  // created, then dropped with DOD_19_KEKV 0
             {-1, 2210, "c3", "4.00"},    // a typed row of KPK 0 is the institution's, not new
         })
        EXPECT_EQ(cell(c.kpk, c.kekv, c.field), c.expected) << c.kpk << "/" << c.kekv << " " << c.field;
    // 1102 x 1000 + 2110 = 1104110. The formula holds for the institution's programme -1 too: KEKV
    // 0 gives -1000 and KEKV 9999 gives 8999.
    EXPECT_EQ(numbered(1102, 2110), "1104110 ");
    EXPECT_EQ(numbered(1101, 9999), "1110999 ");
    EXPECT_EQ(numbered(-1, 0), "-1000 ");
    EXPECT_EQ(table("A", "form_dod232y").count(rowsOf(-1, 9999).toQuery(table("A", "form_dod232y").decl())),
              2)
        << "the institution's programme total and one grand total";
    EXPECT_EQ(numbered(-1, 9999), "8999 Разом за програмою -1:");
    // 50 + 1103 = 1153. The institution's rows have amounts only in c2 and c3, so they add nothing
    // to c1, and the old 123 is not carried along.
    EXPECT_EQ(grandTotal("c1"), "1153.00") << "the programme totals, the institution's among them";

    // With 1 the created levels stay in the table. The programme total remains 1103, so 2110, 2100
    // and 2000 are not each counted into it.
    shell::appState().setSetting("DOD_19_KEKV", db::Decimal(1));
    form->DoSum();
    EXPECT_EQ(cell(1102, 2100, "c1"), "3.00");
    EXPECT_EQ(cell(1102, 2000, "c1"), "3.00");
    EXPECT_EQ(cell(1102, 9999, "c1"), "1103.00");
}

TEST_F(Annex33, EmptyReportGetsOnlyTheGrandTotal) {
    // With no rows there is no programme total either, not even the institution's, which is why
    // numbered() finds the grand total as the only match.
    open()->DoSum();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(numbered(-1, 9999), "100000009998 Разом:");
    EXPECT_EQ(grandTotal("c1"), "0.00");
}

TEST_F(Annex33, TypeThreeIsTheSumOfTypesOneAndTwoByProgrammeAndKekv) {
    row("A", 1101, 2111, {{"c1", "1"}}, 1, 1103111);
    row("A", 1101, 2111, {{"c1", "2"}}, 2, 1103111);
    row("A", 1101, 9999, {{"c1", "10"}}, 1, 1110999);
    row("A", 1101, 9999, {{"c1", "20"}}, 2, 1110999);
    row("A", 1101, 2111, {{"c1", "500"}}, 4);
    row("A", 1101, 2111, {{"c1", "77"}}, 3);  // the previous type-3 row
    // The setting that keeps created KEKV levels is on, yet the report ends with two rows: type 3
    // takes over the rows of types 1 and 2 and builds neither levels nor a grand total.
    shell::appState().setSetting("DOD_19_KEKV", db::Decimal(1));
    open(3)->DoSum();
    // 1 + 2 = 3: the 500 of type 4 is left out and the earlier 77 is replaced.
    EXPECT_EQ(cell(1101, 2111, "c1", 3), "3.00");
    EXPECT_EQ(cell(1101, 9999, "c1", 3), "30.00");
    EXPECT_EQ(numbered(1101, 2111, 3), "1103111 ");
    EXPECT_EQ(rows(3), 2);
}

TEST_F(Annex33, SubordinatesMergeByRowNumberAndAppendTheRowsTheReportLacks) {
    row("A", 1101, 9999, {{"c1", "1"}, {"c2", "-1"}, {"c3", "5"}}, 1, 1110999);
    row("A1", 1101, 9999, {{"c1", "10"}, {"c2", "10"}, {"c3", "-1"}}, 1, 1110999);
    row("A2", 1101, 9999, {{"c1", "100"}}, 1, 1110999);
    row("A2", 1103, 2111, {{"c1", "7"}, {"c3", "-1"}}, 1, 1103111);
    row("A1", 1103, 2111, {{"c1", "3"}}, 1, 1103111);  // meets the row A2 appended
    auto form = open();
    form->do_sum_uorg(0);
    // 1 + 10 + 100 = 111, with all three rows meeting under number 1110999.
    EXPECT_EQ(cell(1101, 9999, "c1"), "111.00");
    EXPECT_EQ(cell(1101, 9999, "c2"), "-1.00") << "an own cross stays";
    EXPECT_EQ(cell(1101, 9999, "c3"), "5.00") << "a subordinate's cross adds nothing";
    // Both subordinates hold this row and A does not. It is appended once and gathers 7 + 3 = 10,
    // and the cross in c3 arrives as 0, not as a mark.
    EXPECT_EQ(cell(1103, 2111, "c1"), "10.00");
    EXPECT_EQ(cell(1103, 2111, "c3"), "0.00");
    EXPECT_TRUE(form->l_uorg_sum);
    // Taking the merge back subtracts the amounts but deletes no row, so the report keeps the
    // appended row at 0.
    form->do_sum_uorg(1);
    EXPECT_EQ(cell(1101, 9999, "c1"), "1.00");
    EXPECT_EQ(cell(1103, 2111, "c1"), "0.00") << "an appended row stays with nothing in it";
    EXPECT_FALSE(form->l_uorg_sum);
}

TEST_F(Annex33, ProgrammesWhoseRowNumbersMeetMergeByProgrammeAndKekv) {
    // 1101 x 1000 + 3210 = 1102 x 1000 + 2210 = 1104210.
    row("A", 1101, 3210, {{"c1", "5"}}, 1, 1104210);
    row("A1", 1102, 2210, {{"c1", "10"}}, 1, 1104210);
    row("A2", 1101, 3210, {{"c1", "0.33"}}, 1, 1104210);
    auto form = open();
    // Number 1104210 stands for two programmes here. By number alone 5 + 10 + 0.33 would land in
    // one row; by programme and KEKV, 1101 gets 5.33 and 1102 its own 10.
    form->do_sum_uorg(0);
    EXPECT_EQ(cell(1101, 3210, "c1"), "5.33");
    EXPECT_EQ(cell(1102, 2210, "c1"), "10.00");
    // The way back has to pair rows by the same key as the merge did, or the 10 would be taken
    // from programme 1101.
    form->do_sum_uorg(1);
    EXPECT_EQ(cell(1101, 3210, "c1"), "5.00");
    EXPECT_EQ(cell(1102, 2210, "c1"), "0.00");
}

TEST_F(Annex33, MissingSubordinateStopsTheMergeNamedAndChangesNothing) {
    row("A", 1101, 9999, {{"c1", "1"}}, 1, 1110999);
    row("A1", 1101, 9999, {{"c1", "10"}}, 1, 1110999);
    // A1 stays readable with 10 to add. The 1.00 below shows that one missing subordinate holds
    // back the others' amounts as well, where a partial merge would read 11.00.
    std::filesystem::remove(reportDb("A2"));
    auto form = open();
    form->do_sum_uorg(0);
    EXPECT_EQ(cell(1101, 9999, "c1"), "1.00");
    EXPECT_FALSE(form->l_uorg_sum);
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_NE(messages->shown.back().text.find("A2"), std::string::npos) << messages->shown.back().text;
}

TEST_F(Annex33, DivisionKeepsTheCrossAndRoundingSparesTheKopeckColumns) {
    row("A", 1101, 9999, {{"c1", "-1"}, {"c2", "2500"}, {"c4", "10.40"}, {"c5", "10.40"}});
    auto form = open();
    // Rounding takes 10.40 to 10 in c4 and leaves c5 with its kopecks.
    form->do_round(0);
    EXPECT_EQ(cell(1101, 9999, "c4"), "10.00");
    EXPECT_EQ(cell(1101, 9999, "c5"), "10.40");
    form->do_div_1000();
    // The cross is a mark, not an amount: divided by 1000 it would be lost as an ordinary small
    // number, while 2500 becomes 2.50.
    EXPECT_EQ(cell(1101, 9999, "c1"), "-1.00");
    EXPECT_EQ(cell(1101, 9999, "c2"), "2.50");
}

TEST(Annex33Prints, TheSummaryOfAnAnnualReportReadsAnnualAndItsFormPrintTheNextDay) {
    const auto annex = annex33();
    // Finds a named field of a named table and returns its value from the first row, or "none" if
    // the table, the field or a row is absent. It serves text fields only, since std::get throws
    // when the cell holds another type.
    const auto valueOf = [](const print::PrintJob& job, const char* table, const char* field) {
        for (const print::PrintTable& t : job.tables)
            for (std::size_t i = 0; t.name == table && i < t.fields.size(); ++i)
                if (t.fields[i].name == field && !t.rows.empty())
                    return std::get<std::string>(t.rows.front()[i]);
        return std::string("none");
    };
    // The period kind mk alone picks the word, each with its leading space. The report date is the
    // same in all three rounds.
    for (const auto& [mk, words] :
         std::map<std::int64_t, const char*>{{1, " (квартальна)"}, {2, " (місячна)"}, {3, " (річна)"}}) {
        framework::report::ReportIdentity id = kReport;
        id.mk = mk;
        EXPECT_EQ(valueOf(annexes::linesPrintJob(annex, *annex.subordinatePrint, {}, id, {}), "val", "_mk"),
                  words);
    }
    const auto form = annexes::formPrintJob(annex, {}, kReport, {}, {});
    // 31 December 2026 plus one day gives January 2027. The year is text padded on the left to ten
    // characters, so the spaces belong to the expected value.
    EXPECT_EQ(valueOf(form, "val", "MyMonth"), "Січня");
    EXPECT_EQ(valueOf(form, "val", "MyYear"), "      2027");
}

TEST(AnnualAnnexLayouts, EachPrintRendersThroughItsLayout) {
    const framework::report::ReportIdentity id = kReport;
    for (const framework::annex::AnnexDeclaration& annex : {annex3(), annex33(), annex27(2026)}) {
        // The jobs carry no report rows, so each layout has to render from its header values
        // alone.
        std::vector<print::PrintJob> jobs = {annexes::formPrintJob(annex, {}, id, {}, {})};
        if (annex.subordinatePrint)
            jobs.push_back(annexes::linesPrintJob(annex, *annex.subordinatePrint, {}, id, {}, "Бюджет"));
        for (const print::PrintJob& job : jobs) {
            const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
            EXPECT_TRUE(result.ok) << job.layout << ": " << result.error;
            EXPECT_NE(result.html.find("(додаток"), std::string::npos) << job.layout;
            // The report type text was passed only to the subordinates' print, so the form's own
            // layout is not expected to show it.
            if (job.layout != annex.formPrint.layout) {
                EXPECT_NE(result.html.find("Бюджет"), std::string::npos)
                    << "the report type in " << job.layout;
            }
        }
    }
}

}  // namespace
}  // namespace pelt::reports::balance
