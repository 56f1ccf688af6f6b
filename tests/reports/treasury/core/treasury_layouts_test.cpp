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
        const auto& spec = reports::treasury::treasuryLayout(kind);
        SCOPED_TRACE(spec.formName);
        EXPECT_EQ(reports::treasury::treasuryKindOf(spec.formName), kind);
        const db::TableDecl decl = declOf(kind);
        EXPECT_EQ(decl.name, spec.table);
        const auto tableAmounts = framework::report::amountFields(decl);
        EXPECT_EQ(std::set<std::string>(spec.amountFields.begin(), spec.amountFields.end()),
                  std::set<std::string>(tableAmounts.begin(), tableAmounts.end()));
        for (std::size_t i = 0; i < spec.columns.size(); ++i) {
            EXPECT_EQ(spec.columns[i].number, static_cast<int>(i) + 1);
            EXPECT_NE(decl.find(spec.columns[i].field), nullptr) << spec.columns[i].field;
            EXPECT_TRUE(spec.columns[i].caption.ends_with(" " + std::to_string(i + 1)))
                << spec.columns[i].caption;
        }
        for (const auto* list : {&spec.sumFields, &spec.allKpkFields, &spec.mergeFields, &spec.roundFields,
                                 &spec.div1000Fields, &spec.nullFields})
            for (const std::string& f : *list)
                EXPECT_NE(std::find(spec.amountFields.begin(), spec.amountFields.end(), f),
                          spec.amountFields.end())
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
