/*
 * Checks the balance row book in the template database kazna.db, opened read-only, so that a bad
 * edit to its rows shows up here. The two tables are read into BalanceBooks once, and both kinds
 * are then walked in the order rowsOfKind gives. A last check looks up a fixed list of row numbers
 * in kind 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "framework/formula/parser.h"
#include "platform/db/container.h"
#include "platform/fs/program_folder.h"
#include "reports/balance/balance_books.h"
#include "schema/report_schema.h"

namespace pelt::test {
namespace {

using reports::balance::BalanceBooks;
using reports::balance::FormulaKind;

// The totals make one pass in row order, so a total that names a later row or a row its kind lacks
// would silently count 0 for it.
TEST(ShippedBalanceBookTest, TotalsNameEarlierRowsOfTheirKindAndEveryRowHasAGroup) {
    db::Container reports(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    const db::Table rows(reports, *schema::reportSchema().find("bal_spr"));
    const db::Table groups(reports, *schema::reportSchema().find("bal_type"));
    const BalanceBooks books = BalanceBooks::read(rows, &groups);
    for (const std::int64_t kind : {1, 2}) {
        const auto book = books.rowsOfKind(kind);
        // An empty book would let the loop below pass without checking a row.
        ASSERT_FALSE(book.empty()) << kind;
        // Starts empty for each kind, so a row of kind 1 can't satisfy a total of kind 2.
        std::set<std::int64_t> before;
        for (const auto* row : book) {
            EXPECT_NE(books.group(row->groupKey), nullptr) << row->nstr;
            if (reports::balance::formulaKind(row->formula) == FormulaKind::Total) {
                for (const auto& cell : framework::formula::parseFormula(row->formula).cells)
                    EXPECT_TRUE(before.contains(cell.row))
                        << kind << ": " << row->nstr << " " << row->formula;
            }
            // Inserted after the formula check, so a total that names its own row fails too.
            EXPECT_TRUE(before.insert(row->nstr).second) << "twice: " << row->nstr;
        }
    }
    std::set<std::int64_t> budget;
    for (const auto* row : books.rowsOfKind(1)) budget.insert(row->nstr);
    for (const std::int64_t named : {121, 320, 480, 490, 571, 572, 670, 690, 750, 770})
        EXPECT_TRUE(budget.contains(named)) << named;
}

}  // namespace
}  // namespace pelt::test
