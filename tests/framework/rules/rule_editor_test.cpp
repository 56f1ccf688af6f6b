/*
 * Checks the functions behind the rule editor without a window: composing references, describing a
 * rule, storing rules, and keeping the books of forms and columns. The fixture creates three
 * tables in a temporary database and opens them as rules, s1 (forms) and s2 (columns). Columns
 * belong to a form through its generated pkey, not its code, so the tests look the key up by
 * record number before adding columns.
 */
#include "framework/rules/rule_editor.h"

#include <gtest/gtest.h>

#include "framework/rules/rule_tables.h"
#include "framework/rules/rule_text.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "support/temp_dir.h"

namespace pelt::framework::rules {
namespace {

class RuleEditorTest : public ::testing::Test {
protected:
    RuleEditorTest() : db(dir.path() / "kazna.db", db::OpenMode::Create) {
        // The tables must exist in the container before they are opened below, which is why the
        // members are optionals filled in the constructor body.
        for (const auto& decl : {ruleTable(kQuarterRules), formBook(), columnBook()})
            db::ensureTable(db, decl);
        rules.emplace(db, ruleTable(kQuarterRules));
        s1.emplace(db, formBook());
        s2.emplace(db, columnBook());
    }

    // The record must exist, since the result of get is dereferenced unchecked. The text is copied
    // into a string because the record is a temporary.
    std::string formKey(std::int64_t recno) { return std::string(s1->get(recno)->operator[]("pkey").text()); }

    // Order matters: the container is built from the folder's path, and destruction runs in
    // reverse, so tables go first, then the container, then the folder.
    test::TempDir dir;
    db::Container db;
    std::optional<db::Table> rules, s1, s2;
};

TEST_F(RuleEditorTest, ComposedReferencesDescribeTheRule) {
    // An empty form key means no form is chosen: a message comes back and nothing is stored. On
    // success the result is nullopt.
    EXPECT_EQ(addColumn(*s1, *s2, "", "sum_kas", "6"), std::string(kAddFormFirst));
    EXPECT_EQ(s2->count(), 0);

    // Both forms have the code form2 once trimmed. With the first marked deleted, the description
    // has to use the name of the second.
    const auto other = addForm(*s1, " form2 ", "Форма 2 (старий)");
    const auto form2 = addForm(*s1, "form2", "Звіт форми 2");
    s1->markDeleted(other);
    ASSERT_EQ(addColumn(*s1, *s2, formKey(form2), " sum_kas ", " 6 "), std::nullopt);
    addColumn(*s1, *s2, formKey(form2), "sum_fak", "7");

    // Blank text counts as empty, so the first reference stands alone; withSign then appends "-"
    // before the second one.
    std::string left = withCellReference("  ", "form2 ", " sum_kas", " 10 ");
    left = withCellReference(withSign(left, '-'), "form2", "sum_fak", "20");
    EXPECT_EQ(left, "[form2;sum_kas;10]-[form2;sum_fak;20]");
    // FORM2 finds no form because case matters here, so name and column number stay empty and only
    // row 3 is printed. The unknown column nosuch loses just its number, and the unclosed "[open"
    // is dropped.
    EXPECT_EQ(describeRule(*s1, *s2, left, " [FORM2;sum_kas;3] + [form2;nosuch;4] [open"),
              "Звіт форми 2, Графа№6, Рядок№10-Звіт форми 2, Графа№7, Рядок№20 = "
              ", Графа№, Рядок№3+Звіт форми 2, Графа№, Рядок№4");
}

TEST_F(RuleEditorTest, RulesAreStoredTrimmedAndReplaced) {
    // Replacing into an empty table adds.
    const auto first = replaceRule(*rules, std::nullopt, {" [a;b;1] ", "[a;b;2]  ", "  опис ", std::nullopt});
    // The absent type was stored as 0, and the surrounding spaces were cut before storing.
    const auto loaded = ruleFields(*rules->get(first));
    EXPECT_EQ(loaded.expr1, "[a;b;1]");
    EXPECT_EQ(loaded.expr2, "[a;b;2]");
    EXPECT_EQ(loaded.desc, "опис");
    EXPECT_EQ(loaded.type, 0);
    EXPECT_FALSE(rules->get(first)->operator[]("pkey").text().empty());

    const auto second = addRule(*rules, {"x", "y", "z", 2});
    // Replacing keeps the record number and adds no record, so the count stays at 2. The type
    // written is kTypeAfterReplace, which reads back as 4.
    EXPECT_EQ(replaceRule(*rules, second, {" p ", " q ", " r ", kTypeAfterReplace}), second);
    EXPECT_EQ(rules->count(), 2);
    const auto replaced = ruleFields(*rules->get(second));
    EXPECT_EQ(replaced.expr1 + replaced.expr2 + replaced.desc, "pqr");
    EXPECT_EQ(replaced.type, 4);
}

TEST_F(RuleEditorTest, DeletingAFormDeletesItsColumns) {
    const auto a = addForm(*s1, "a", "A");
    const auto b = addForm(*s1, "b", "B");
    addColumn(*s1, *s2, formKey(a), "c1", "1");
    addColumn(*s1, *s2, formKey(a), "c2", "2");
    addColumn(*s1, *s2, formKey(b), "c3", "3");
    // The columns of form a go with it, while c3 stays because it carries the key of form b.
    deleteForm(*s1, *s2, a);
    EXPECT_EQ(s1->count(), 1);
    EXPECT_TRUE(formColumns(*s2, formKey(a)).empty());
    ASSERT_EQ(formColumns(*s2, formKey(b)).size(), 1u);
    EXPECT_EQ(formColumns(*s2, formKey(b))[0]["col"].text(), "c3");
}

}  // namespace
}  // namespace pelt::framework::rules
