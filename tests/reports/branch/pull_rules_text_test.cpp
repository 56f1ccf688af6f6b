/*
 * Checks the readable text made from pull rules, whose references are written as
 * [form;column;row], and the storing of rules with their two catalogues. The first test writes
 * forms to c1 and columns to c2 by hand, reads them into a RuleCatalogue and compares the texts.
 * The second works through RuleEditor: the key it gives a form is needed to add columns, and the
 * composed references go to describe before the rule is stored.
 */
#include <gtest/gtest.h>

#include "branch_fixture.h"
#include "reports/branch/pull_rules_editor.h"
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
    // The spaces stored round cname and desc must not reach the result: F1 still matches TEP_ZVIT
    // and F2 reads Витрати.
    put("c1", {{"pkey", "F1"}, {"cname", "TEP_ZVIT "}, {"desc", "ТЕП"}});
    put("c1", {{"pkey", "F2"}, {"cname", "ZATR_VUZ"}, {"desc", " Витрати "}});
    const auto gone = put("c1", {{"pkey", "F3"}, {"cname", "MARKA_VUZ"}, {"desc", "Марки"}});
    // F3 is deleted while its column v_p_vaga stays live, so a column is found only through a live
    // form.
    db::Table::stored(org.db(), "c1").markDeleted(gone);
    put("c2", {{"pkey", "F1"}, {"col", "sum_plan"}, {"desc", "3"}});
    put("c2", {{"pkey", "F2"}, {"col", "psum_all"}, {"desc", "5"}});
    put("c2", {{"pkey", "F2"}, {"col", "fsum_all"}, {"desc", "10"}});
    put("c2", {{"pkey", "F3"}, {"col", "v_p_vaga"}, {"desc", "7"}});
    const auto catalogue = RuleCatalogue::read(org.db());

    // The row number is copied as written, so 06 stays 06. Letter case counts in form names, and a
    // column is looked up within its own form, so sum_plan under ZATR_VUZ leaves the number empty.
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
    // The unclosed last reference is dropped, but the minus before it stays.
    EXPECT_EQ(ruleText(catalogue, "[TEP_ZVIT;sum_plan;1]", "[ZATR_VUZ;psum_all;5]-[ZATR_VUZ;fsum"),
              "ТЕП, Графа№3, Рядок№1 = Витрати, Графа№5, Рядок№5-");
    EXPECT_EQ(ruleText(catalogue, "", ""), " = ");
}

TEST(RuleEditor, ComposesStoresAndKeepsTheCatalogues) {
    pelt::test::TempDir dir;
    test::BranchFolder org(dir / "org");
    RuleEditor editor(org.db());
    // A column without a form key is refused and leaves no row in c2.
    EXPECT_FALSE(editor.addColumn("", "sum_plan", "3"));
    EXPECT_EQ(db::Table::stored(org.db(), "c2").count(), 0);
    editor.addForm(" TEP_ZVIT ", " ТЕП ");
    editor.addForm("ZATR_VUZ", "Витрати");
    const auto forms = editor.forms();
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0]["cname"].text(), "TEP_ZVIT");
    const std::string tep(forms[0]["pkey"].text());
    const std::string cost(forms[1]["pkey"].text());
    EXPECT_TRUE(editor.addColumn(tep, " sum_plan ", "3"));
    EXPECT_TRUE(editor.addColumn(cost, "psum_all", "5"));
    EXPECT_TRUE(editor.addColumn(cost, "fsum_all", "10"));

    const auto left = ruleReference(" TEP_ZVIT", "sum_plan ", " 10 ");
    EXPECT_EQ(left, "[TEP_ZVIT;sum_plan;10]");
    auto right = appendToRight("", ruleReference("ZATR_VUZ", "psum_all", "5"));
    right = appendToRight(right + "  ", "-");
    right = appendToRight(right, ruleReference("ZATR_VUZ", "fsum_all", "6"));
    EXPECT_EQ(right, "[ZATR_VUZ;psum_all;5]-[ZATR_VUZ;fsum_all;6]");
    const auto desc = editor.describe(left, right);
    EXPECT_EQ(desc, "ТЕП, Графа№3, Рядок№10 = Витрати, Графа№5, Рядок№5-Витрати, Графа№10, Рядок№6");

    editor.replaceRule(0, left, right, desc);  // no rule yet: inserted
    auto rules = editor.rules();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]["expr2"].text(), right);
    // A known record number overwrites that rule: the ends are trimmed and 300 characters are cut
    // to 254.
    editor.replaceRule(rules[0].recno(), " [TEP_ZVIT;zal;1] ", "", std::string(300, 'x'));
    rules = editor.rules();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]["expr1"].text(), "[TEP_ZVIT;zal;1]");
    EXPECT_EQ(rules[0]["desc"].text().size(), 254u);
    editor.insertRule(left, right, desc);
    // rules was read before the insert, so its first record is the older rule and the new one
    // survives.
    editor.deleteRule(rules[0].recno());
    rules = editor.rules();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]["expr1"].text(), left);

    // The form takes its columns along.
    editor.deleteForm(forms[1].recno());
    EXPECT_EQ(editor.forms().size(), 1u);
    EXPECT_TRUE(editor.columnsOf(cost).empty());
    EXPECT_EQ(editor.columnsOf(tep).size(), 1u);
}

}  // namespace
}  // namespace pelt::reports::branch
