#include <gtest/gtest.h>

#include "branch_fixture.h"
#include "reports/branch/pull_rules_text.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch {
namespace {

TEST(RuleEditorText, ReadableTextFromTheCatalogues) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    const auto put = [&](const char* table, db::FieldValues values) {
        return db::Table::stored(org.db(), table).insert(values);
    };
    put("c1", {{"pkey", "F1"}, {"cname", "TEP_ZVIT "}, {"desc", "ТЕП"}});
    put("c1", {{"pkey", "F2"}, {"cname", "ZATR_VUZ"}, {"desc", " Витрати "}});
    const auto gone = put("c1", {{"pkey", "F3"}, {"cname", "MARKA_VUZ"}, {"desc", "Марки"}});
    db::Table::stored(org.db(), "c1").markDeleted(gone);
    put("c2", {{"pkey", "F1"}, {"col", "sum_plan"}, {"desc", "3"}});
    put("c2", {{"pkey", "F2"}, {"col", "psum_all"}, {"desc", "5"}});
    put("c2", {{"pkey", "F2"}, {"col", "fsum_all"}, {"desc", "10"}});
    put("c2", {{"pkey", "F3"}, {"col", "v_p_vaga"}, {"desc", "7"}});
    const auto catalogue = RuleCatalogue::read(org.db());

    const std::vector<std::pair<const char*, const char*>> references = {
        {"[TEP_ZVIT;sum_plan;10]", "ТЕП, Графа№3, Рядок№10"},
        {"[ ZATR_VUZ ; fsum_all ; 06 ]", "Витрати, Графа№10, Рядок№06"},
        {"[tep_zvit;sum_plan;10]", ", Графа№, Рядок№10"},
        {"[ZATR_VUZ;sum_plan;1]", "Витрати, Графа№, Рядок№1"},
        {"[MARKA_VUZ;v_p_vaga;1]", ", Графа№, Рядок№1"},
    };
    for (const auto& [reference, text] : references) EXPECT_EQ(referenceText(catalogue, reference), text);

    EXPECT_EQ(ruleText(catalogue, "[TEP_ZVIT;sum_plan;10]", "[ZATR_VUZ;psum_all;5] + [ZATR_VUZ;fsum_all;6]-"),
              "ТЕП, Графа№3, Рядок№10 = Витрати, Графа№5, Рядок№5+Витрати, Графа№10, Рядок№6-");
    EXPECT_EQ(ruleText(catalogue, "[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all;5]-[ZATR_VUZ;fsum"),
              "ТЕП, Графа№3, Рядок№1 = Витрати, Графа№5, Рядок№5-");
    EXPECT_EQ(ruleText(catalogue, "", ""), " = ");
}

}  // namespace
}  // namespace pelt::reports::branch
