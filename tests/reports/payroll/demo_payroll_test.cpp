/*
 * Writes the 2026 staff-pay reports into a demo installation and compares the totals the root's
 * report collects with totals worked out here. For each form, figuresOf reads one column as
 * amounts by row number, and the figures of the depth 1 members are merged into the expected map.
 * The root's report is then totalled and read back through the same function. The demo data must
 * be written before any report is opened.
 */
#include <gtest/gtest.h>

#include <map>

#include "reports/payroll/demo_payroll.h"
#include "reports/payroll/pay_report.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

namespace payroll = reports::payroll;
using Figures = std::map<std::int64_t, db::Decimal>;
const db::Decimal kCross(-1);  // a crossed cell stays crossed and adds nothing

Figures figuresOf(payroll::PayForm& form, const char* cell) {
    Figures out;
    // The form's own condition limits the rows to its report; records with the same row number are
    // added together.
    for (const db::Record& row : form.table().fetch(form.condition().toQuery(form.table().decl())))
        out[row["nstr"].decimal().rescaled(0).mantissa()] += row[cell].decimal();
    return out;
}

// Every subordinate's staff-pay reports are filled and totalled; the root adds its direct
// subordinates' figures into its own listed report, row by row.
TEST(DemoPayrollTest, TheRootAddsItsSubordinatesFilledReports) {
    TempDir dir;
    openDemoInstallation(dir.path());
    auto& state = shell::appState();
    payroll::writeDemoPayroll(state.MAIN_DB_PATH, state.lcfileini, 2026);

    const DemoTree tree = enterDemoRoot();
    const auto& members = tree.members;
    const auto id = payroll::demoPayReport(2026);
    ScopedMessages messages;
    for (const auto& [form, cell] : {std::pair{"d_5", "n2"}, {"d_5_1", "n1"}, {"ch1", "f1"}}) {
        SCOPED_TRACE(form);
        Figures expected;
        for (const auto& member : members) {
            if (member.depth != 1) continue;
            payroll::PayReport child(payroll::payDeclaration(form), id, {}, tree.places(member.link));
            const Figures own = figuresOf(child.form(), cell);
            EXPECT_FALSE(own.empty());
            // A cross wins over amounts: 5, a cross and 7 give a cross, not 12 or 11.
            for (const auto& [nstr, value] : own)
                expected[nstr] =
                    value == kCross || expected[nstr] == kCross ? kCross : expected[nstr] + value;
        }
        payroll::PayReport root(payroll::payDeclaration(form), id, {}, tree.places(members.front().link));
        // The root's report must be listed before the subordinates are added into it.
        root.form().addList();
        root.form().do_sum_uorg(0);
        const Figures added = figuresOf(root.form(), cell);
        // A row missing from the root's report makes at() throw, which fails the test.
        for (const auto& [nstr, value] : expected) EXPECT_EQ(added.at(nstr), value) << "row " << nstr;
        EXPECT_NE(expected, Figures{});
    }
    EXPECT_TRUE(messages->shown.empty());
}

}  // namespace
}  // namespace pelt::test
