/*
 * Checks the table of administrator items and the ways to run them. An item is found by its code,
 * itemUnavailable tells whether the supplied operations and import context can serve it, and
 * runAdminItem runs it or turns the refusal or failure into one recorded message. runUnattended
 * bypasses the list and runs a repair on a given folder, which it writes into the shared
 * application state.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "schema/admin/admin_items.h"
#include "schema/imports/import_members.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"

namespace pelt::schema::admin {
namespace {

TEST(AdminItems, ListTheThirtyFiveItemsInOrderEachWithItsOwnOperation) {
    const auto& items = adminItems();
    ASSERT_EQ(items.size(), 35u);
    std::set<AdminAction> codes;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AdminItem& item = items[i];
        SCOPED_TRACE(item.caption);
        EXPECT_EQ(item.number, static_cast<int>(i) + 1);
        // insert reports false for a code already in the set, so two items sharing a code fail
        // here.
        EXPECT_TRUE(codes.insert(item.code).second);
        // Addresses are compared, so the lookup must return the table's own element and not an
        // equal copy.
        EXPECT_EQ(findAdminItem(item.code), &item);
        switch (item.via) {
            case Via::Operation:
                EXPECT_NE(item.operation, nullptr);
                break;
            case Via::Structure:
                EXPECT_NE(item.structure, nullptr);
                break;
            case Via::Builtin:
                EXPECT_NE(item.builtin, nullptr);
                break;
            case Via::Import: {
                // The import runs by its item text, so the caption must be a member's item.
                const auto& members = imports::members();
                EXPECT_TRUE(std::any_of(members.begin(), members.end(), [&](const imports::MemberDecl& m) {
                    return m.item == item.caption;
                }));
                break;
            }
        }
    }
    // Positions are pinned as well as the count: index 14 is item number 15, and index 34 is the
    // last one, number 35.
    EXPECT_EQ(items[14].caption, "Импорт справочной информации для формы 2Ф");
    EXPECT_EQ(items[34].code, AdminAction::ZAKR_GOD);
}

TEST(AdminItems, AnOperationNotSuppliedIsUnavailableAndRunsNothing) {
    test::ScopedMessages messages;
    const imports::ImportContext ctx;
    AdminOperations ops;
    const AdminItem& zap = *findAdminItem(AdminAction::MAKE_ZAP);
    const AdminItem& repair = *findAdminItem(AdminAction::UPDATE_STRU);

    // Each call gets a fresh pair of ops and ctx, so the operations assigned further down take
    // effect without looking the items up again.
    EXPECT_TRUE(itemUnavailable(zap, {ops, ctx}).has_value());
    EXPECT_TRUE(itemUnavailable(repair, {ops, ctx}).has_value());
    EXPECT_FALSE(runAdminItem(zap, {ops, ctx}));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_NE(messages->shown[0].text.find("ZAP & др."), std::string::npos);

    int zaps = 0;
    std::vector<bool> repairs;
    ops.do_make_zap = [&] { ++zaps; };
    ops.updatestru = [&](bool silent) { repairs.push_back(silent); };
    EXPECT_FALSE(itemUnavailable(zap, {ops, ctx}).has_value());
    EXPECT_TRUE(runAdminItem(zap, {ops, ctx}));
    EXPECT_TRUE(runAdminItem(repair, {ops, ctx}));
    EXPECT_EQ(zaps, 1);
    // A repair started from the list is told silent = false, unlike the unattended run, which
    // passes true.
    EXPECT_EQ(repairs, std::vector<bool>{false});
    // Still the one message from the refused run: the two successful runs added none.
    EXPECT_EQ(messages->shown.size(), 1u);
}

TEST(AdminItems, AFailingOperationEndsAsAMessageNotAnEscapingError) {
    test::ScopedMessages messages;
    const imports::ImportContext ctx;
    AdminOperations ops;
    ops._zakr_god = [] { throw std::runtime_error("database is locked"); };
    // Starts as true so that the later check proves runAdminItem returned false, and did not
    // merely leave the variable untouched.
    bool ran = true;
    EXPECT_NO_THROW(ran = runAdminItem(*findAdminItem(AdminAction::ZAKR_GOD), {ops, ctx}));
    EXPECT_FALSE(ran);
    ASSERT_EQ(messages->shown.size(), 1u);
    // The message must carry both the error's own text and the item's caption, so the user sees
    // what failed and why.
    EXPECT_NE(messages->shown[0].text.find("database is locked"), std::string::npos);
    EXPECT_NE(messages->shown[0].text.find("Закрытие года"), std::string::npos);
}

TEST(AdminItems, AnImportWhoseTemplateTableIsMissingIsUnavailable) {
    test::ScopedMessages messages;
    imports::ImportContext ctx;
    // A folder that does not exist, so the import finds no template; the reason must then name the
    // table, kpk.
    ctx.PROJ_PATH = std::filesystem::temp_directory_path() / "pelt_no_such_program";
    const AdminOperations ops;
    const auto reason = itemUnavailable(*findAdminItem(AdminAction::DO_MAKE_KPK), {ops, ctx});
    ASSERT_TRUE(reason.has_value());
    EXPECT_NE(reason->find("kpk"), std::string::npos);
    EXPECT_FALSE(runAdminItem(*findAdminItem(AdminAction::DO_MAKE_KPK), {ops, ctx}));
}

TEST(AdminItems, TheBranchRepairIsOfferedWithTheBranchTables) {
    // A precondition of the test: the repair is expected to be available only because there are
    // branch tables to work on.
    ASSERT_FALSE(branchSchema().tables().empty());
    const imports::ImportContext ctx;
    AdminOperations ops;
    ops.updateotrstru = [](bool) {};
    EXPECT_FALSE(itemUnavailable(*findAdminItem(AdminAction::UPDATE_OTR_STRU), {ops, ctx}).has_value());
}

TEST(AdminItems, TheUnattendedRunRepairsTheGivenFolderSilently) {
    test::ScopedMessages messages;
    // runUnattended overwrites this process-wide path, so it is kept here and put back at the end.
    // Only EXPECT checks follow, which do not leave the test early, so a failed check still
    // reaches the restore.
    const auto saved = shell::appState().DB_R_PATH;
    struct Case {
        bool branch;
        std::vector<std::string> expected;
    };
    // The flag selects exactly one repair. Both operations log into the same list, so running the
    // wrong one, or both, would show up in the comparison.
    for (const Case& c : {Case{false, {"report true"}}, Case{true, {"branch true"}}}) {
        std::vector<std::string> runs;
        AdminOperations ops;
        ops.updatestru = [&](bool silent) {
            runs.push_back(std::string("report ") + (silent ? "true" : "false"));
        };
        ops.updateotrstru = [&](bool silent) {
            runs.push_back(std::string("branch ") + (silent ? "true" : "false"));
        };
        EXPECT_TRUE(runUnattended("/data/org7", c.branch, ops));
        EXPECT_EQ(runs, c.expected);
        EXPECT_EQ(shell::appState().DB_R_PATH, "/data/org7");
    }
    // With no operations supplied the run fails before it touches the path. The single message
    // belongs to this call, as the count covers the whole test and so also shows that the two good
    // runs were silent.
    shell::appState().DB_R_PATH = "/kept";
    EXPECT_FALSE(runUnattended("/data/org7", false, {}));
    EXPECT_EQ(shell::appState().DB_R_PATH, "/kept");
    EXPECT_EQ(messages->shown.size(), 1u);
    shell::appState().DB_R_PATH = saved;
}

}  // namespace
}  // namespace pelt::schema::admin
