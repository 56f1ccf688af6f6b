/*
 * Compares each treasury form layout with the declaration of the table it describes, so that a
 * field misspelled or left out on one side fails here. One loop puts every registered layout
 * through the same rules: lookup by form name, table name, amount fields, column order, and the
 * field lists of the single operations. After the loop come facts it can't derive, such as the
 * number of columns of particular forms and their is_to_parus flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/report/cells.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::test {
namespace {

using reports::treasury::TreasuryLayout;

TEST(TreasuryLayout, ListsMatchTheTables) {
    for (const TreasuryLayout* each : reports::treasury::treasuryLayouts()) {
        const TreasuryLayout& layout = *each;
        SCOPED_TRACE(layout.formName);
        // Pointers are compared, so the lookup must return the very object of the list, not an
        // equal copy.
        EXPECT_EQ(reports::treasury::treasuryLayoutOf(layout.formName), each);
        const db::TableDecl& decl = layout.tableDecl;
        EXPECT_EQ(decl.name, layout.table);
        const auto tableAmounts = framework::report::amountFields(decl);
        // Compared as sets: the order is free, but an amount field missing on either side fails.
        EXPECT_EQ(std::set<std::string>(layout.amountFields.begin(), layout.amountFields.end()),
                  std::set<std::string>(tableAmounts.begin(), tableAmounts.end()));
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            // Numbers start at 1 and have no gaps: the column at index 0 is number 1 and its
            // caption ends in " 1".
            EXPECT_EQ(layout.columns[i].number, static_cast<int>(i) + 1);
            EXPECT_NE(decl.find(layout.columns[i].field), nullptr) << layout.columns[i].field;
            EXPECT_TRUE(layout.columns[i].caption.ends_with(" " + std::to_string(i + 1)))
                << layout.columns[i].caption;
        }
        // An operation's list may be empty, but whatever it names must be an amount field of the
        // form.
        for (const auto* list : {&layout.sumFields, &layout.allKpkFields, &layout.mergeFields,
                                 &layout.roundFields, &layout.div1000Fields, &layout.nullFields})
            for (const std::string& f : *list)
                EXPECT_NE(std::find(layout.amountFields.begin(), layout.amountFields.end(), f),
                          layout.amountFields.end())
                    << f;
    }
    EXPECT_EQ(reports::treasury::treasuryLayouts().size(), 12U);
    EXPECT_EQ(reports::treasury::form431Layout().columns.size(), 18U);
    EXPECT_EQ(reports::treasury::form2Layout().columns.size(), 10U);
    EXPECT_EQ(reports::treasury::form41Layout().columns.size(), 14U);
    EXPECT_EQ(reports::treasury::form2vLayout().columns.size(), 17U);
    EXPECT_EQ(reports::treasury::form7Layout().columns.size(), 13U);
    EXPECT_EQ(reports::treasury::form42Layout().columns.size(), 11U);
    EXPECT_EQ(reports::treasury::form44Layout().columns.size(), 10U);
    EXPECT_EQ(reports::treasury::form45Layout().columns.size(), 9U);
    EXPECT_TRUE(reports::treasury::form45Layout().reportForm().is_to_parus);
    EXPECT_EQ(reports::treasury::treasuryLayoutOf("4_2_kd"), &reports::treasury::form42Layout());
    EXPECT_EQ(reports::treasury::form43Layout().columns.size(), 11U);
    EXPECT_EQ(reports::treasury::treasuryLayoutOf("4_3_kd"), &reports::treasury::form43Layout());
    // An unknown form name gives a null pointer, not some default layout.
    EXPECT_FALSE(reports::treasury::treasuryLayoutOf("4_3_kd_2"));
    EXPECT_FALSE(reports::treasury::form41Layout().reportForm().is_to_parus);
    EXPECT_TRUE(reports::treasury::form2vLayout().reportForm().is_to_parus);
}

}  // namespace
}  // namespace pelt::test
