/*
 * Checks the rows behind the two organisation lists, that of the login window and that of the
 * organisation book, each as a tree or grouped by numbers. The tests store small trees in a
 * deliberate order and compare either the displayed texts, whose indent shows the level, or the
 * keys. The order key of the ini file, tested last, is what selects between the two forms.
 */
#include "shell/org/org_list_rows.h"

#include <gtest/gtest.h>

#include "org_fixture.h"
#include "platform/db/table.h"
#include "schema/system_tables.h"

namespace pelt::shell {
namespace {

std::vector<std::string> displays(const std::vector<OrgListRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.display());
    return out;
}

// Eight blanks for each level below the root: indent(2, "Бета-1") starts with 16.
std::string indent(int levels, std::string_view name) {
    return std::string(8 * levels, ' ') + std::string(name);
}

class OrgListRows : public test::OrgFixture {
protected:
    // R (999999) with A (2, stored before B) and B (1); A has A1 (5, stored first) and A2 (3), B has B1 (7);
    // A1 has D (4), three levels below the root.
    void addTree() {
        addOrg("R", "Р", "");
        addOrg("A", "Альфа", "R", 2, "12345678");
        addOrg("B", "Бета", "R", 1);
        addOrg("A1", "Альфа-1", "A", 5);
        addOrg("A2", "Альфа-2", "A", 3);
        addOrg("B1", "Бета-1", "B", 7);
        addOrg("D", "Дочірня", "A1", 4);
    }
};

TEST_F(OrgListRows, LoginListsTheTreeOrGroupsItByNumbers) {
    addTree();
    // Children follow their parent in stored order, not by number: Альфа (2) stays before Бета
    // (1), and Альфа-1 (5) before Альфа-2 (3).
    const auto tree = loginListRows(*system, false);
    EXPECT_EQ(displays(tree),
              (std::vector<std::string>{indent(0, "Р"), indent(1, "Альфа"), indent(2, "Альфа-1"),
                                        indent(3, "Дочірня"), indent(2, "Альфа-2"), indent(1, "Бета"),
                                        indent(2, "Бета-1")}));
    EXPECT_EQ(tree[1].key, "A");
    EXPECT_EQ(tree[1].napos, "Альфа");
    EXPECT_EQ(tree[1].codtown, "12345678");

    // The deep D has group 0 and level 0, so its number 4 puts it before the root.
    EXPECT_EQ(displays(loginListRows(*system, true)),
              (std::vector<std::string>{indent(3, "4 Дочірня"), indent(0, "999999 Р"), indent(1, "1 Бета"),
                                        indent(2, "7 Бета-1"), indent(1, "2 Альфа"), indent(2, "3 Альфа-2"),
                                        indent(2, "5 Альфа-1")}));
}

TEST_F(OrgListRows, GroupedLoginWithDefaultNumbersGoesLevelByLevel) {
    // All numbers are the default 999999, so A and B fall into one group together with their
    // children. Inside a group the level decides first, which puts both A and B before A1 and B1;
    // equal levels keep the tree order.
    addOrg("R", "R", "");
    addOrg("A", "A", "R");
    addOrg("A1", "A1", "A");
    addOrg("B", "B", "R");
    addOrg("B1", "B1", "B");
    std::vector<std::string> keys;
    for (const auto& row : loginListRows(*system, true)) keys.push_back(row.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"R", "A", "B", "A1", "B1"}));
}

TEST_F(OrgListRows, BookListsChildrenInKeyOrderOrByParentThenNumber) {
    addOrg("R", "R", "");
    addOrg("K3", "K3", "R", 1);
    addOrg("K1", "K1", "R", 2);
    addOrg("K2", "K2", "K3", 9);
    addOrg("K0", "K0", "K3", 8);
    std::vector<std::string> tree, grouped;
    // Unlike the login tree, this one sorts children by key: K1 comes before K3 although K3 was
    // stored first. The grouped book also shows no numbers, where the grouped login list does.
    for (const auto& row : orgBookRows(*system, false)) tree.push_back(row.display());
    for (const auto& row : orgBookRows(*system, true)) grouped.push_back(row.display());
    EXPECT_EQ(tree, (std::vector<std::string>{"R", indent(1, "K1"), indent(1, "K3"), indent(2, "K0"),
                                              indent(2, "K2")}));
    // Groups by the parent's key ("" < "K3" < "R"), members by number; the indents stay those of the tree.
    EXPECT_EQ(grouped, (std::vector<std::string>{"R", indent(2, "K0"), indent(2, "K2"), indent(1, "K3"),
                                                 indent(1, "K1")}));
}

TEST_F(OrgListRows, TreeRowWithoutOrgRowHasNoTextAndMarkedRowsAreListed) {
    addOrg("R", "R", "");
    addOrg("GONE", "Закрита", "R");
    // LOST gets a hierarchy row only, so the list has a key for it but no name; its text is then
    // fully empty, without even the indent.
    db::Table(*system, schema::hierarchy()).insert(db::FieldValues{{"p_parent", "R"}, {"p_child", "LOST"}});
    db::Table org(*system, schema::org());
    org.markDeleted({.where = "pkey = 'GONE'"});
    db::Table(*system, schema::hierarchy()).markDeleted({.where = "p_child = 'GONE'"});

    const auto rows = loginListRows(*system, false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].display(), indent(1, "Закрита"));
    EXPECT_EQ(rows[2].key, "LOST");
    EXPECT_EQ(rows[2].display(), "");
    // The key is matched without regard to blanks around it or letter case.
    EXPECT_EQ(rowOfKey(rows, " lost "), 2u);
    EXPECT_EQ(rowOfKey(rows, "NONE"), std::nullopt);
}

TEST_F(OrgListRows, OrderKeyOfSectionCall) {
    // Section and key match in any letter case, and any number but 0 switches grouping on. Text
    // that is no number, the key in another section, or no file at all leave the tree form.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"[call]\r\nZar=1\r\n", false},
        {"[call]\r\norder=0\r\n", false},
        {"[CALL]\r\nORDER= 1 \r\n", true},
        {"[call]\r\norder=2\r\n", true},
        {"[call]\r\norder=так\r\n", false},
        {"[other]\r\norder=1\r\n", false},
    };
    for (const auto& [ini, grouped] : cases) {
        writeIni(ini);
        EXPECT_EQ(listOrderGrouped(dir / "vuz.ini"), grouped) << ini;
    }
    EXPECT_FALSE(listOrderGrouped(dir / "missing.ini"));
}

}  // namespace
}  // namespace pelt::shell
