/*
 * Exercises annex six from its stored rows to its printed pages: calculating formulas, filling the
 * list from the reference book, combining report types and programmes, and building the print jobs
 * and the sheet of subordinates. Tests insert rows straight into form_d1s, open a report for one
 * date, programme and type, call one action and compare the stored cells. A cell of -1 is a
 * crossed cell: it counts as 0 in sums and keeps its mark when results are written.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/self_supporting/annex_six.h"
#include "reports/self_supporting/annex_six_print.h"
#include "reports/self_supporting/annex_six_sheet.h"
#include "reports/self_supporting/fixed_rule_report.h"
#include "schema/reference_books.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

using reports::self_supporting::annexSix;

struct AnnexSixTree : StatementTree {
    // A row of form_d1s with its part, formula and first amounts; other reports by type or KPK.
    std::int64_t row(std::int64_t nstr, const char* formula2, const std::vector<const char*>& amounts,
                     std::int64_t type = kStatement.naditp, std::int64_t kpk = kStatement.nkpk,
                     const char* name = "", const char* part = "1") {
        // Date, programme and type together decide which report a row belongs to; the defaults put
        // it in the kStatement report that open() uses.
        db::FieldValues values{{"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                               {"kpk", kpk},
                               {"p_adi_tp", type},
                               {"nstr", nstr},
                               {"cname", name},
                               {"formula", part},
                               {"formula2", formula2}};
        // Amounts fill n1, n2 and so on in order. Cells beyond the list are not set and read back
        // as 0.
        for (std::size_t i = 0; i < amounts.size(); ++i)
            values.emplace_back("n" + std::to_string(i + 1), *db::Decimal::parse(amounts[i]));
        return tableOf("A", "form_d1s").insert(values);
    }
    void bookEntry(const std::string& org, std::int64_t nstr, const char* name, const char* part,
                   const char* formula2) {
        tableOf(org, "d1s_spr")
            .insert(
                db::FieldValues{{"nstr", nstr}, {"cname", name}, {"formula", part}, {"formula2", formula2}});
    }
    // n1..n<count> of the row, joined by "|".
    std::string cells(std::int64_t recno, int count = 4) {
        // Reads the stored row again, so it shows what an action wrote; amounts are brought to
        // whole numbers to keep the expected texts short.
        const auto r = tableOf("A", "form_d1s").get(recno);
        std::string out;
        for (int i = 1; i <= count; ++i)
            out += (i > 1 ? "|" : "") + (*r)["n" + std::to_string(i)].decimal().rescaled(0).toString();
        return out;
    }
    reports::self_supporting::FixedRuleReport& open(framework::report::ReportIdentity id = kStatement,
                                                    const std::filesystem::path& bookFolder = {}) {
        // The fixture owns each report through a pointer, so a returned reference stays valid when
        // a later open() makes the vector grow. An empty bookFolder means organisation A's own
        // folder.
        reports.push_back(std::make_unique<reports::self_supporting::FixedRuleReport>(
            annexSix(), id, framework::report::ReportEnv{},
            framework::report::currentPlaces(shell::appState()),
            bookFolder.empty() ? folders.at("A") : bookFolder));
        return *reports.back();
    }
    std::vector<std::unique_ptr<reports::self_supporting::FixedRuleReport>> reports;
};

TEST(AnnexSixTest, EachFormulaFillsItsFirstThreeCellsInStoredOrder) {
    AnnexSixTree t;
    // The order of these inserts is part of the test, because formulas are worked out in stored
    // order and not by dependency.
    const auto ten = t.row(10, "", {"5", "7", "1", "9"});
    const auto twenty = t.row(20, "", {"3", "-1", "2"});
    // Gives 5 + 3 = 8, 7 + 0 = 7 and 1 + 2 = 3; the 44 in the fourth cell lies outside the three
    // that a formula fills.
    const auto sum = t.row(30, "s10+s20", {"0", "0", "0", "44"});
    // Stored before the formula row it names, which counts with its stored cells.
    const auto forward = t.row(40, "s50-s10", {});
    // Row 40 comes first and uses 100, 200 and 300 from here, giving 100 - 5 = 95, 193 and 299.
    // This row then takes the finished 8, 7 and 3 of row 30, not the zeros it was stored with.
    const auto later = t.row(50, "s30", {"100", "200", "300"});
    // The formula ends in a plus, so the row is reported as a failure and keeps its amounts, while
    // the rows after it are still calculated.
    const auto wrong = t.row(60, "s10+", {"1", "2", "3"});
    const auto crossed = t.row(70, "s10", {"-1", "0", "0"});
    t.row(10, "", {"1000", "1000", "1000"}, kStatement.naditp + 1);  // another report type

    const auto result = t.open().form().dosum();
    // A crossed cell counts 0; a crossed result keeps its mark.
    EXPECT_EQ(t.cells(sum), "8|7|3|44");
    EXPECT_EQ(t.cells(forward), "95|193|299|0");
    EXPECT_EQ(t.cells(later), "8|7|3|0");
    EXPECT_EQ(t.cells(crossed), "-1|7|1|0");
    EXPECT_EQ(t.cells(wrong), "1|2|3|0");
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures.front().row, 60);
    EXPECT_EQ(t.cells(ten), "5|7|1|9");
    EXPECT_EQ(t.cells(twenty), "3|-1|2|0");
}

TEST(AnnexSixTest, TheListStopsAt390AndTheFormulasAreTakenUpTo140) {
    AnnexSixTree t;
    t.bookEntry("A", 10, "Дохід", "1", "");
    t.bookEntry("A", 150, "Витрати", "2", "");
    t.bookEntry("A", 400, "Поза списком", "3", "");
    auto& form = t.open().form();
    // Entries 10 and 150 are added and 400 is past the limit. The second call adds 0, because rows
    // already in the report are not inserted again.
    EXPECT_EQ(form.addList(), 2);
    EXPECT_EQ(form.addList(), 0);
    db::Table& book = t.tableOf("A", "d1s_spr");
    // The formulas are put in the book after the list was filled, so one found in a report row can
    // have come from takeFormulas alone.
    for (const db::Record& entry : book.fetch()) book.update(entry.recno(), {{"formula2", "s1"}});
    form.takeFormulas();
    std::map<std::int64_t, std::string> formulas;
    for (const db::Record& r : t.tableOf("A", "form_d1s").fetch())
        formulas[r["nstr"].decimal().rescaled(0).mantissa()] =
            std::string(r["formula"].text()) + ":" + std::string(r["formula2"].text());
    // Each value is the part, a colon and the formula. Row 150 is in the list but above 140, so
    // its formula stays empty.
    EXPECT_EQ(formulas, (std::map<std::int64_t, std::string>{{10, "1:s1"}, {150, "2:"}}));
}

TEST(AnnexSixTest, TheBookIsReadFromTheSharedFolder) {
    AnnexSixTree t;
    t.bookEntry("R", 10, "Рядок кореня", "1", "");
    t.bookEntry("A", 20, "Власний рядок", "1", "");
    // The book comes from R's folder while the rows are still stored for A, so A's own entry 20
    // must not turn up.
    t.open(kStatement, t.folders.at("R")).form().addList();
    const auto rows = t.tableOf("A", "form_d1s").fetch();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0]["cname"].text(), "Рядок кореня");
}

TEST(AnnexSixTest, TypeThreeTakesTheSingleTypesSums) {
    AnnexSixTree t;
    db::Table types(t.tableOf("A", "adi_tp").container(), schema::adi_tp());
    // Pairs of a type's uid and its class tp: types 1 and 2 are single, 3 is the combined one and
    // 4 has class 0.
    for (auto [uid, tp] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 0}})
        types.insert(db::FieldValues{{"uid", uid}, {"tp", tp}});
    // The formula must be ignored for the combined type: no row 20 exists, so following it could
    // not give 7.
    const auto combined = t.row(10, "s20", {"0", "-1", "0", "0"}, 3);
    t.row(10, "", {"2", "2", "2", "2"}, 1);
    t.row(10, "", {"5", "5", "5", "5"}, 2);
    t.row(10, "", {"100", "100", "100", "100"}, 4);                       // class 0: not summed
    t.row(10, "", {"100", "100", "100", "100"}, 1, kStatement.nkpk + 1);  // another programme
    t.open({.ddate = kStatement.ddate, .nkpk = kStatement.nkpk, .naditp = 3}).form().dosum();
    // Each cell is 2 + 5 = 7 except the crossed one. The fourth cell is summed as well, unlike
    // with formulas, which stop at the third.
    EXPECT_EQ(t.cells(combined), "7|-1|7|7");
}

TEST(AnnexSixTest, AllProgrammesSumRowsOfTheSameNumberAndName) {
    AnnexSixTree t;
    // A programme of -1 marks the report for all programmes. The 50 stored here is replaced by the
    // sum, not added to it.
    const auto all = t.row(10, "", {"50", "-1"}, kStatement.naditp, -1, "Дохід");
    const auto other = t.row(20, "", {"50", "50"}, kStatement.naditp, -1, "Витрати");
    t.row(10, "", {"3", "4"}, kStatement.naditp, 1, " Дохід ");
    t.row(10, "", {"100", "100"}, kStatement.naditp, 2, "Інший дохід");
    t.row(10, "", {"1000", "1000"}, kStatement.naditp + 1, 1, "Дохід");  // another type
    t.open({.ddate = kStatement.ddate, .nkpk = -1, .naditp = kStatement.naditp}).form().do_sum_for_all_kpk();
    // The name matches once outer spaces are dropped, so 3 is taken; the row with the same number
    // but another name adds nothing. The 4 does not replace the cross.
    EXPECT_EQ(t.cells(all, 2), "3|-1");
    // No programme has a row 20, so its old amounts become 0 and are not kept.
    EXPECT_EQ(t.cells(other, 2), "0|0");
}

TEST(AnnexSixTest, PartOnePrintsAloneAndPartsTwoAndThreeByPart) {
    AnnexSixTree t;
    // The parts are stored out of order, and one row has none, so the job has to select and sort
    // by part: part 2 comes before part 3 although its row number is higher, and the row without a
    // part is in neither print.
    t.row(10, "", {"1"}, kStatement.naditp, kStatement.nkpk, "Третя частина", "3");
    t.row(20, "", {"2"}, kStatement.naditp, kStatement.nkpk, "Перша частина", "1");
    t.row(30, "", {"3"}, kStatement.naditp, kStatement.nkpk, "Друга частина", "2");
    t.row(40, "", {"4"}, kStatement.naditp, kStatement.nkpk, "Без частини", "");
    const auto rows = t.tableOf("A", "form_d1s").fetch();
    using reports::self_supporting::AnnexSixPrint;
    const auto names = [&](AnnexSixPrint which) {
        const print::PrintJob job =
            reports::self_supporting::annexSixPrintJob(which, rows, kStatement, 0, {});
        std::vector<std::string> out;
        // The first value of a printed row is its name; std::get throws if that column ever stops
        // being text.
        for (const auto& values : job.tables.front().rows)
            out.push_back(std::get<std::string>(values.front()));
        return out;
    };
    EXPECT_EQ(names(AnnexSixPrint::PartOne), (std::vector<std::string>{"Перша частина"}));
    EXPECT_EQ(names(AnnexSixPrint::PartsTwoAndThree),
              (std::vector<std::string>{"Друга частина", "Третя частина"}));

    auto& report = t.open();
    for (auto [which, shown] : {std::pair{AnnexSixPrint::PartOne, "Перша частина"},
                                {AnnexSixPrint::PartsTwoAndThree, "Третя частина"}}) {
        // Here the rows are not passed in: the print is made from the open report and rendered
        // through the installed layout.
        const print::PrintResult printed =
            reports::self_supporting::renderAnnexSixPrint(report, which, 0, print::programRepFolder());
        ASSERT_TRUE(printed.ok) << printed.error;
        EXPECT_NE(printed.html.find(shown), std::string::npos);
        EXPECT_NE(printed.html.find("Липня"), std::string::npos) << "the day after the report";
    }
}

TEST(AnnexSixTest, TheSheetListsEachSubordinatesRowsWithoutTheEmptyOnes) {
    AnnexSixTree t;
    // Writes into the organisation's own form_d1s, with the date, programme and type of the report
    // that A opens.
    const auto subordinateRow = [&](const char* org, std::int64_t nstr, const char* n1) {
        t.tableOf(org, "form_d1s")
            .insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                                    {"kpk", kStatement.nkpk},
                                    {"p_adi_tp", kStatement.naditp},
                                    {"nstr", nstr},
                                    {"cname", "Рядок"},
                                    {"n1", *db::Decimal::parse(n1)}});
    };
    subordinateRow("A1", 20, "5");
    // Row 10 has nothing but a cross, which makes it empty for the sheet. Row 20 of A2 holds 0 but
    // stays, since A1 has an amount in the same row.
    subordinateRow("A2", 10, "-1");
    subordinateRow("A2", 20, "0");
    const framework::consolidation::OrgTree tree{
        .system = *t.system, .root = t.dir.path(), .thisOrg = t.keys.at("R"), .currentOrg = t.keys.at("A")};
    // The answer has to be waiting before annexSixSheet is called, as it is used up while the
    // sheet is built.
    t.messages->answers = {false};
    const auto job = reports::self_supporting::annexSixSheet(t.open(), tree);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->layout, "ad_15y_1");
    std::vector<std::string> lines;
    for (const auto& values : job->tables.front().rows)
        lines.push_back(std::to_string(std::get<std::int32_t>(values[0])) + " " +
                        std::get<std::string>(values[1]));
    EXPECT_EQ(lines, (std::vector<std::string>{"20 A1", "20 A2"}));
    EXPECT_TRUE(print::renderPrint(*job, print::programRepFolder()).ok);

    // Seen from A1 there are no subordinates to list, so no job is returned and the user gets a
    // message.
    const framework::consolidation::OrgTree leaf{
        .system = *t.system, .root = t.dir.path(), .thisOrg = t.keys.at("R"), .currentOrg = t.keys.at("A1")};
    EXPECT_FALSE(reports::self_supporting::annexSixSheet(t.open(), leaf).has_value());
    EXPECT_EQ(t.messages->shown.back().text, "Нет данных");
}

}  // namespace
}  // namespace pelt::test
