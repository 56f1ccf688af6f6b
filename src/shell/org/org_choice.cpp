/*
 * Carries the choice of organisation from the list into the application state. openLoginList
 * prepares the rows and preselects one, login_ok takes the selection and, once any question is
 * confirmed, hands it to choose_org, which sets the state.
 */
#include "shell/org/org_choice.h"

#include "platform/db/container.h"
#include "platform/db/machine_order.h"
#include "platform/db/schema_sync.h"
#include "platform/db/stored_structure.h"
#include "platform/db/table.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/core/system_tables_use.h"

namespace pelt::shell {
namespace {

// Does nothing when the field exists, so it can run at each opening. The default 999999 is the
// largest number that fits the card's six-digit limit for this field.
void addMissingOrd(db::Container& system) {
    auto decl = db::storedDecl(system, "org");
    if (decl.find("iord") != nullptr) return;
    decl.fields.push_back(db::fields::I("iord").withDefault(999999));
    db::ensureTable(system, decl);
}

}  // namespace

OrgList openLoginList(db::Container& system, LoginMode mode) {
    // Comes before the rows are read, so the list is built from a table that has the field.
    addMissingOrd(system);
    const auto& state = appState();
    OrgList list(loginListRows(system, listOrderGrouped(state.lcfileini)));
    list.selectKey(mode == LoginMode::StartUp ? state.THIS_ORG : state.CURRENT_ORG);
    return list;
}

// The state receives the normalised key, while the count of direct children uses the key as passed
// and includes marked rows.
void choose_org(db::Container& system, std::string_view key) {
    auto& state = appState();
    state.CURRENT_ORG = db::keyText(key);
    state.P_CHILD_NUM = static_cast<int>(hierarchyTable(system).count(
        {.where = "p_parent = :k", .params = {{"k", std::string(key), "p_parent"}}, .withDeleted = true}));
    state.MENU_ACCES = false;
}

std::optional<std::string> selectedOrgOrWarn(const OrgList& list, std::string_view title) {
    auto key = list.selectedKey();
    if (!key) messages().show(MessageIcon::Exclamation, title, kNoOrgSelected);
    return key;
}

LoginResult login_ok(db::Container& system, LoginMode mode, const OrgList& list,
                     const std::function<void()>& closeOthers) {
    // Tested first, so without a selection no question is asked and no window closes.
    const auto key = selectedOrgOrWarn(list, kLoginTitle);
    if (!key) return LoginResult::StayOpen;
    if (mode == LoginMode::Change) {
        if (!messages().ask(
                "Изменение текущей организации",
                "Для изменения текущей организации программа должна закрыть все окна. Продолжить?"))
            return LoginResult::Declined;
        // The windows close before choose_org runs, while the old organisation is still current.
        // The test is needed because calling an empty std::function throws.
        if (closeOthers) closeOthers();
    }
    choose_org(system, *key);
    return LoginResult::Chosen;
}

bool login_cancel() { return messages().ask("Выход", "Выйти?"); }

}  // namespace pelt::shell
