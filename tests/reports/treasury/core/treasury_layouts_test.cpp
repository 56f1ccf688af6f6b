#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/report/cells.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::test {
namespace {

using reports::treasury::TreasuryKind;

db::TableDecl declOf(TreasuryKind kind) {
    switch (kind) {
        case TreasuryKind::Form2:
            return reports::treasury::form2();
        case TreasuryKind::Form2V:
            return reports::treasury::form2_v();
        case TreasuryKind::Form41:
            return reports::treasury::form41();
    }
    return {};
}

TEST(TreasuryLayout, ListsMatchTheTables) {
    for (TreasuryKind kind : {TreasuryKind::Form2, TreasuryKind::Form2V, TreasuryKind::Form41}) {
        const auto& layout = reports::treasury::treasuryLayout(kind);
        SCOPED_TRACE(layout.formName);
        EXPECT_EQ(reports::treasury::treasuryKindOf(layout.formName), kind);
        const db::TableDecl decl = declOf(kind);
        EXPECT_EQ(decl.name, layout.table);
        const auto tableAmounts = framework::report::amountFields(decl);
        EXPECT_EQ(std::set<std::string>(layout.amountFields.begin(), layout.amountFields.end()),
                  std::set<std::string>(tableAmounts.begin(), tableAmounts.end()));
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            EXPECT_EQ(layout.columns[i].number, static_cast<int>(i) + 1);
            EXPECT_NE(decl.find(layout.columns[i].field), nullptr) << layout.columns[i].field;
            EXPECT_TRUE(layout.columns[i].caption.ends_with(" " + std::to_string(i + 1)))
                << layout.columns[i].caption;
        }
        for (const auto* list : {&layout.sumFields, &layout.allKpkFields, &layout.mergeFields, &layout.roundFields,
                                 &layout.div1000Fields, &layout.nullFields})
            for (const std::string& f : *list)
                EXPECT_NE(std::find(layout.amountFields.begin(), layout.amountFields.end(), f),
                          layout.amountFields.end())
                    << f;
    }
    EXPECT_EQ(reports::treasury::treasuryLayout(TreasuryKind::Form2).columns.size(), 10U);
    EXPECT_EQ(reports::treasury::treasuryLayout(TreasuryKind::Form41).columns.size(), 14U);
    EXPECT_EQ(reports::treasury::treasuryLayout(TreasuryKind::Form2V).columns.size(), 17U);
    EXPECT_FALSE(reports::treasury::treasuryKindOf("4_2_kd"));
    EXPECT_FALSE(reports::treasury::treasuryDecl(TreasuryKind::Form41).is_to_parus);
    EXPECT_TRUE(reports::treasury::treasuryDecl(TreasuryKind::Form2V).is_to_parus);
}

}  // namespace
}  // namespace pelt::test
