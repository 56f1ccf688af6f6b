/*
 * Fills a demo installation with self-supporting reports and checks that the root's summation
 * equals the subordinates' figures added by hand. Three forms with different classes go through
 * one loop: an OpenForm function hides how each is opened and listed, and figuresOf reduces its
 * rows to amounts by row number. The children are read first to build the expected map, then the
 * root is listed, summed and compared with it. The demo data must be written before the root is
 * entered and the forms are opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "framework/report/cells.h"
#include "reports/self_supporting/demo_self_supporting.h"
#include "reports/self_supporting/demo_statements.h"
#include "reports/self_supporting/fixed_rule_report.h"
#include "reports/self_supporting/report_five_headers.h"
#include "reports/self_supporting/report_five_part_report.h"
#include "reports/self_supporting/research_report.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

namespace self_supporting = reports::self_supporting;
namespace report = framework::report;
using Figures = std::map<std::int64_t, db::Decimal>;

Figures figuresOf(report::ReportForm& form, const char* cell) {
    Figures out;
    // Fetches through the form's own condition, so only rows of the opened report count. Rows
    // sharing a number are added together, not overwritten.
    for (const db::Record& row : form.table().fetch(form.condition().toQuery(form.table().decl())))
        out[report::wholeOf(row["nstr"])] += row[cell].decimal();
    return out;
}

// Opens a form of the organisation at `places`, lists it where `list` says, and gives it to `step`.
using OpenForm = std::function<void(const report::ReportPlaces& places, bool list,
                                    const std::function<void(report::ReportForm&)>& step)>;

// Every subordinate's statements are filled and totalled; the root adds its direct subordinates'
// figures into its own listed report, row by row.
TEST(DemoSelfSupportingTest, TheRootAddsItsSubordinatesFilledReports) {
    TempDir dir;
    openDemoInstallation(dir.path());
    auto& state = shell::appState();
    self_supporting::writeDemoSelfSupporting(state.MAIN_DB_PATH, state.lcfileini, 2027);

    const DemoTree tree = enterDemoRoot();
    const auto& members = tree.members;
    const report::ReportIdentity id = self_supporting::demoStatementReport(2027);
    // The report lives only for the duration of the call, so `step` must finish with the form
    // before returning and keep no reference to it.
    const OpenForm cashFlow = [&](const report::ReportPlaces& at, bool list, const auto& step) {
        self_supporting::FixedRuleReport opened(self_supporting::form3(), id, {}, at);
        if (list) opened.form().addList();
        step(opened.form());
    };
    const OpenForm research = [&](const report::ReportPlaces& at, bool list, const auto& step) {
        self_supporting::ResearchReport opened(id, {}, at);
        if (list) opened.form().insert_list();
        step(opened.form());
    };
    const OpenForm partOne = [&](const report::ReportPlaces& at, bool list, const auto& step) {
        std::string key;
        {
            // The part report needs a header key: the organisation's first header is reused, and
            // one is created only where none exists. The inner block closes this container before
            // the report is opened on the same places.
            db::Container reports(at.reportDb);
            db::Table headers = db::Table::stored(reports, "g_vuz");
            const auto own = self_supporting::listHeaders(headers);
            key = own.empty() ? self_supporting::createHeader(headers, "31/12/2027", id.nkpk)->key
                              : own.front().key;
        }
        self_supporting::ReportFivePartReport opened(self_supporting::reportFivePartOne(),
                                                     {.header = key, .report = id}, {}, at);
        if (list) opened.form().addList();
        step(opened.form());
    };
    ScopedMessages messages;
    struct Case {
        const char* form;
        // A reference is enough because the three functions are named locals that outlive the
        // loop.
        const OpenForm& open;
        const char* cell;
    };
    // The first text only labels the trace and the last names the column compared, so the two "f3"
    // in the first case are unrelated.
    for (const Case& c :
         {Case{"f3", cashFlow, "f3"}, Case{"d_4_n", research, "n1"}, Case{"g_1", partOne, "col3"}}) {
        SCOPED_TRACE(c.form);
        const char* cell = c.cell;
        const OpenForm& open = c.open;
        Figures expected;
        for (const auto& member : members) {
            // Depth 1 keeps only the root's direct subordinates; figures of deeper members are not
            // added to the expectation.
            if (member.depth != 1) continue;
            open(tree.places(member.link), false, [&](report::ReportForm& child) {
                const Figures own = figuresOf(child, cell);
                EXPECT_FALSE(own.empty());
                for (const auto& [nstr, value] : own) expected[nstr] += value;
            });
        }
        // Listing gives the root its rows before the summation fills them. Map equality then
        // checks the row numbers as well as the amounts.
        open(tree.places(members.front().link), true, [&](report::ReportForm& root) {
            root.do_sum_uorg(0);
            EXPECT_EQ(figuresOf(root, cell), expected);
        });
        // Guards against a comparison of two empty maps passing unnoticed.
        EXPECT_NE(expected, Figures{});
    }
    EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().text;
}

}  // namespace
}  // namespace pelt::test
