/*
 * Covers how the current organisation gets chosen, from the bare choose_org call up to the OK
 * button of the login window. The tests look mostly at the process state that a choice leaves
 * behind: CURRENT_ORG, P_CHILD_NUM and MENU_ACCES have to change together, or not at all when the
 * choice is refused or declined.
 */
#include "shell/org/org_choice.h"

#include <gtest/gtest.h>

#include "org_fixture.h"
#include "platform/db/schema_sync.h"
#include "platform/db/stored_structure.h"
#include "platform/db/table.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"

namespace pelt::shell {
namespace {

class OrgChoice : public test::OrgFixture {
protected:
    void SetUp() override {
        OrgFixture::SetUp();
        addOrg("_ROOT00001", "Управління", "");
        addOrg("_CHILD0001", "Школа 1", "_ROOT00001");
        addOrg("_CHILD0002", "Школа 2", "_ROOT00001");
        addOrg("_CHILD0003", "Школа 3", "_ROOT00001");
        // Only the hierarchy row is marked; the organisation's own row stays as it was.
        db::Table(*system, schema::hierarchy()).markDeleted({.where = "p_child = '_CHILD0003'"});
        appState().THIS_ORG = "_ROOT00001";
    }
};

TEST_F(OrgChoice, ChoosingSetsTheCurrentOrganisationAndItsSubordinateCount) {
    // The key comes with a trailing blank, which must not get into CURRENT_ORG.
    choose_org(*system, "_ROOT00001 ");
    EXPECT_EQ(appState().CURRENT_ORG, "_ROOT00001");
    EXPECT_EQ(appState().P_CHILD_NUM, 3);  // the marked row counts
    EXPECT_FALSE(appState().MENU_ACCES);
    choose_org(*system, "_CHILD0002");
    EXPECT_EQ(appState().P_CHILD_NUM, 0);
}

TEST_F(OrgChoice, LoginSelectsTheRootAtStartUpAndTheCurrentOneOnChange) {
    appState().CURRENT_ORG = "_CHILD0002";
    EXPECT_EQ(openLoginList(*system, LoginMode::StartUp).selectedKey(), "_ROOT00001");
    EXPECT_EQ(openLoginList(*system, LoginMode::Change).selectedKey(), "_CHILD0002");
}

TEST_F(OrgChoice, LoginAddsTheMissingNumberField) {
    // Rebuilds the org table without iord, which also drops the rows from SetUp, so the root is
    // inserted again. Opening the list must add the field to the stored table, and the old row
    // then shows 999999 as its number. order=1 is set because only the grouped list shows numbers.
    auto decl = schema::org();
    std::erase_if(decl.fields, [](const db::FieldDecl& f) { return f.name == "iord"; });
    system->dropTable("org");
    db::ensureTable(*system, decl);
    db::Table(*system, decl).insert(db::FieldValues{{"pkey", "_ROOT00001"}, {"napos", "Управління"}});

    writeIni("[call]\r\norder=1\r\n");
    const auto list = openLoginList(*system, LoginMode::StartUp);
    EXPECT_EQ(list.rows().front().display(), "999999 Управління");
    EXPECT_NE(db::storedDecl(*system, "org").find("iord"), nullptr);
}

// `closes` tells whether the callback that closes the window is expected to run.
struct OkCase {
    const char* name;
    LoginMode mode;
    bool selected;
    std::optional<bool> answer;  // to the question of the change mode
    LoginResult result;
    bool closes;
};

TEST_F(OrgChoice, OkOfTheLoginWindow) {
    const OkCase cases[] = {
        {"no selection", LoginMode::StartUp, false, std::nullopt, LoginResult::StayOpen, false},
        {"start-up", LoginMode::StartUp, true, std::nullopt, LoginResult::Chosen, false},
        {"change declined", LoginMode::Change, true, false, LoginResult::Declined, false},
        {"change accepted", LoginMode::Change, true, true, LoginResult::Chosen, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        appState().CURRENT_ORG = "_CHILD0002";
        appState().P_CHILD_NUM = 0;
        appState().MENU_ACCES = true;
        shown->shown.clear();
        if (c.answer) shown->answers.push_back(*c.answer);

        OrgList list(loginListRows(*system, false));
        if (c.selected) list.selectKey("_ROOT00001");
        std::string currentWhenClosing;
        // The callback records CURRENT_ORG at the moment it runs. For an accepted change that is
        // still _CHILD0002, so the window closes before the new organisation is set; in the other
        // cases it stays "" because the callback is not called.
        const auto result =
            login_ok(*system, c.mode, list, [&] { currentWhenClosing = appState().CURRENT_ORG; });

        EXPECT_EQ(result, c.result);
        EXPECT_EQ(currentWhenClosing, c.closes ? "_CHILD0002" : "");
        const bool chosen = c.result == LoginResult::Chosen;
        EXPECT_EQ(appState().CURRENT_ORG, chosen ? "_ROOT00001" : "_CHILD0002");
        EXPECT_EQ(appState().P_CHILD_NUM, chosen ? 3 : 0);
        EXPECT_EQ(appState().MENU_ACCES, !chosen);
        // A start-up choice is silent. A missing selection shows one message, and a change asks
        // one question whatever the answer.
        ASSERT_EQ(shown->shown.size(), c.selected && c.mode == LoginMode::StartUp ? 0u : 1u);
        if (!c.selected) {
            EXPECT_EQ(shown->shown[0].text, kNoOrgSelected);
            EXPECT_EQ(shown->shown[0].title, kLoginTitle);
        }
    }
}

}  // namespace
}  // namespace pelt::shell
