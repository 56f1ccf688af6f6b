/*
 * Builds the root's Form 2 from two sources, its own postings and its direct subordinates' filled
 * reports, and checks each step against figures read back from the stored rows. The subordinates
 * are summed by hand first; the root is then listed, imported, summed and totalled in that order.
 * Checking row 10 between the import and the summation keeps the two contributions apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "reports/self_supporting/demo_statements.h"
#include "reports/self_supporting/statement_import.h"
#include "reports/self_supporting/statement_report.h"
#include "support/demo_state.h"
#include "support/demo_tree.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

namespace self_supporting = reports::self_supporting;
using Figures = std::map<std::int64_t, std::pair<db::Decimal, db::Decimal>>;

Figures figuresOf(self_supporting::StatementForm& form) {
    Figures out;
    // Each row number maps to the current and previous period's amounts. Assignment replaces, so a
    // repeated number would keep its last row.
    for (const db::Record& row : form.table().fetch(form.condition().toQuery(form.table().decl())))
        out[row["nstr"].decimal().rescaled(0).mantissa()] = {row["n_p_now"].decimal(),
                                                             row["n_p_pre"].decimal()};
    return out;
}

// The root's Form 2 imports the year's and last year's sales from the demo's postings and adds its
// direct subordinates' filled reports, whose operating loss shows on the loss line.
TEST(DemoStatementsTest, TheRootImportsItsSalesAndAddsItsSubordinates) {
    TempDir dir;
    openDemoInstallation(dir.path());
    auto& state = shell::appState();
    self_supporting::writeDemoStatements(state.MAIN_DB_PATH, state.lcfileini, 2026);

    const DemoTree tree = enterDemoRoot();
    const auto& members = tree.members;
    const auto id = self_supporting::demoStatementReport(2026);
    ScopedMessages messages;
    Figures children;
    for (const auto& member : members) {
        if (member.depth != 1) continue;
        self_supporting::StatementReport child(self_supporting::form2(), id, {}, tree.places(member.link));
        const Figures own = figuresOf(child.form());
        // A loss leaves row 100 at zero and puts a positive amount on row 105; at() throws if
        // either row is missing.
        EXPECT_TRUE(own.at(100).first.isZero());
        EXPECT_GT(own.at(105).first, db::Decimal(0));
        for (const auto& [nstr, pair] : own)
            children[nstr] = {children[nstr].first + pair.first, children[nstr].second + pair.second};
    }
    ASSERT_FALSE(children.empty());

    self_supporting::StatementReport root(self_supporting::form2(), id, {},
                                          tree.places(members.front().link));
    auto& form = root.form();
    form.addList();
    const auto imported = self_supporting::importPostings(form, state.lcfileini);
    ASSERT_TRUE(std::holds_alternative<self_supporting::PostingsImport>(imported));
    // This year's sales come first and last year's second, still without the subordinates' share.
    EXPECT_EQ(figuresOf(form).at(10), std::pair(db::Decimal(533000), db::Decimal(489000)));
    form.do_sum_uorg(0);
    form.dosum();
    const Figures added = figuresOf(form);
    EXPECT_EQ(added.at(10).first, db::Decimal(533000) + children.at(10).first);
    // Both periods of row 40 equal the children's sum, so the root's own import contributes
    // nothing there.
    EXPECT_EQ(added.at(40), children.at(40));
    EXPECT_GT(added.at(220).first, db::Decimal(0));
    EXPECT_TRUE(messages->shown.empty());
}

}  // namespace
}  // namespace pelt::test
