/*
 * Checks the printing of the fixed-rule forms at three levels: splitting a column heading into
 * caption and number, building the print job from stored rows, and rendering finished HTML.
 * PrintedReport supplies report rows and, where needed, the programme's book entry. The job test
 * passes the programme names in directly, while the rendering test stores the programme in the
 * book and lets the report find it. Without a programme name the job has no rows, so that entry
 * has to exist before rendering.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/self_supporting/fixed_rule_print.h"
#include "reports/self_supporting/fixed_rule_report.h"
#include "schema/reference_books.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

using reports::self_supporting::form3;
using reports::self_supporting::form4;
using reports::self_supporting::printCaption;

TEST(FixedRulePrintTest, HeadingsSplitIntoCaptionAndNumber) {
    struct Case {
        const char* heading;
        const char* caption;
        const char* number;
    };
    // Runs of dashes or underscores separate the pieces. A last piece that is a number is split
    // off, and the others are joined with commas, so "Надходження" and "3" part ways in the second
    // case. "Доходи" is no number and stays in the caption.
    for (const Case& c : {Case{"Код рядка ----------------- 2", "Код рядка", "2"},
                          {"За звітний період -------------------- Надходження -------------------------- 3",
                           "За звітний період, Надходження", "3"},
                          {"Разом -------------------------- 11", "Разом", "11"},
                          {"Без номера", "Без номера", ""},
                          {"Разом ____ Доходи", "Разом, Доходи", ""}}) {
        const auto [caption, number] = printCaption(c.heading);
        EXPECT_EQ(caption, c.caption) << c.heading;
        EXPECT_EQ(number, c.number) << c.heading;
    }
}

struct PrintedReport : StatementTree {
    void row(const std::string& table, std::int64_t nstr, const char* name, const char* f1) {
        tableOf("A", table)
            .insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                                    {"kpk", kStatement.nkpk},
                                    {"p_adi_tp", kStatement.naditp},
                                    {"nstr", nstr},
                                    {"cname", name},
                                    {"f1", *db::Decimal::parse(f1)}});
    }
    void programme() {
        // Opens the container of A's `kpk` table again under the schema's own declaration of that
        // book before inserting the programme.
        db::Table(tableOf("A", "kpk").container(), schema::kpk())
            .insert({{"kpk", kStatement.nkpk}, {"ckpk", "Програма розвитку"}, {"kvk", 1}});
    }
};

TEST(FixedRulePrintTest, RowsInRowOrderWithTheProgrammeNameAndTheSignatureRowsLast) {
    PrintedReport t;
    // Inserted out of order on purpose, so the 10, 20, 70 expected below must come from the job's
    // sorting and not from the order of storage.
    t.row("f3", 70, "Разом", "9");
    t.row("f3", 10, "Надходження", "5");
    t.row("f3", 20, "Інше", "-1");
    const auto rows = t.tableOf("A", "f3").fetch();
    const std::map<std::int64_t, std::string> names{{kStatement.nkpk, "Програма"}};
    const print::PrintJob job =
        reports::self_supporting::fixedRulePrintJob(form3(), rows, kStatement, names, 1, {});
    const print::PrintTable& tmp = job.tables.front();
    ASSERT_EQ(tmp.rows.size(), 3U);
    // Finds a column by name, since values are held by position. An unknown name records a failure
    // and returns 0, so the test goes on with the first column; both returns must have the same
    // type for the lambda's deduction.
    const auto field = [&](const char* name) {
        for (std::size_t i = 0; i < tmp.fields.size(); ++i)
            if (tmp.fields[i].name == name) return i;
        ADD_FAILURE() << name;
        return std::size_t{0};
    };
    EXPECT_EQ(tmp.fields.back().name, "ckpk");
    EXPECT_EQ(tmp.fields[tmp.fields.size() - 2].name, "gr");
    std::vector<std::int32_t> order, gr;
    for (const auto& values : tmp.rows) {
        order.push_back(std::get<std::int32_t>(values[field("nstr")]));
        gr.push_back(std::get<std::int32_t>(values[field("gr")]));
        EXPECT_EQ(std::get<std::string>(values[field("ckpk")]), "Програма");
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{10, 20, 70}));
    // With 1 passed after the names, just the last row, 70, gets `gr` 1.
    EXPECT_EQ(gr, (std::vector<std::int32_t>{0, 0, 1}));
    // Index 1 is row 20 after sorting; its "-1" comes out with two decimals and keeps its sign.
    EXPECT_EQ(std::get<db::Decimal>(tmp.rows[1][field("f1")]).toString(), "-1.00");

    // Without the programme in the KPK book nothing is printed.
    EXPECT_TRUE(reports::self_supporting::fixedRulePrintJob(form3(), rows, kStatement, {}, 0, {})
                    .tables.front()
                    .rows.empty());
}

TEST(FixedRulePrintTest, EachFormPrintsThroughItsLayout) {
    struct Case {
        const reports::self_supporting::FixedRuleForm* form;
        std::vector<const char*> shown;
    };
    // Taken by value because the texts common to both forms are appended to each case's own list
    // below.
    for (Case c : {Case{&form3(), {"ЗВІТ ПРО РУХ ГРОШОВИХ КОШТІВ", "Надходження", "Червня"}},
                   Case{&form4(), {"ЗВІТ ПРО ВЛАСНИЙ КАПІТАЛ", "Вилучений капітал", "Разом"}}}) {
        PrintedReport t;
        // Both the programme and the row must be stored before rendering, which reads them through
        // the report. The typed 12.5 has to appear as "12.50".
        t.programme();
        t.row(c.form->table, 10, "Рядок десятий", "12.5");
        reports::self_supporting::FixedRuleReport report(*c.form, kStatement, {},
                                                         framework::report::currentPlaces(shell::appState()));
        const print::PrintResult printed =
            reports::self_supporting::renderFixedRulePrint(report, 0, print::programRepFolder());
        ASSERT_TRUE(printed.ok) << printed.error;
        c.shown.insert(c.shown.end(), {"Рядок десятий", "12.50", "Програма розвитку"});
        for (const char* text : c.shown)
            EXPECT_NE(printed.html.find(text), std::string::npos) << c.form->formName << ": " << text;
    }
}

}  // namespace
}  // namespace pelt::test
