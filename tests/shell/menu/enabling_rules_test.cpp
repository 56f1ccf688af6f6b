#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fake_menu_context.h"
#include "menu_lookup.h"
#include "shell/menu/bar_builders.h"
#include "shell/menu/bar_state.h"
#include "shell/menu/editions.h"

namespace pelt::shell::menu {
namespace {

using testing::barAt;
using testing::FakeMenuContext;

const FormAvailability kEveryForm = [](std::string_view) { return true; };

std::set<std::string> enabledPads(const MenuContext& context) {
    std::set<std::string> keys;
    for (const auto& pad : mainMenu()) {
        if (isPadEnabled(pad, context)) keys.insert(pad.key);
    }
    return keys;
}

TEST(EnablingRules, PadsFollowLoginAndPartSwitches) {
    const std::set<std::string> budgetPads{
        "balance", "d", "m", "quarterly_annexes", "annual", "register", "self_supporting", "other"};
    const std::set<std::string> sharedPads{"reference", "service", "help"};
    const auto join = [](std::set<std::string> a, const std::set<std::string>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    struct Case {
        std::string name;
        FakeMenuContext context;
        std::set<std::string> enabled;
    };
    const auto context = [](bool menuAcces, bool osn, bool zar, bool nal, bool otr, bool en) {
        FakeMenuContext c;
        c.menuAcces = menuAcces;
        c.osn = osn;
        c.zar = zar;
        c.nal = nal;
        c.otr = otr;
        c.en = en;
        return c;
    };
    const std::vector<Case> cases{
        {"start-up, no switch", context(true, false, false, false, false, false), {}},
        {"start-up, switches on", context(true, false, true, false, true, false), {"payroll", "branch"}},
        {"start-up, Osn on", context(true, true, false, false, false, true), {"energy"}},
        {"after login", context(false, false, false, false, false, false), join(budgetPads, sharedPads)},
        {"after login, Osn on", context(false, true, false, true, false, false), join(sharedPads, {"tax"})},
        {"after login, every switch", context(false, false, true, true, true, true),
         join(join(budgetPads, sharedPads), {"payroll", "tax", "branch", "energy"})},
    };
    for (const auto& c : cases) EXPECT_EQ(enabledPads(c.context), c.enabled) << c.name;
}

struct BarCase {
    std::string name;
    std::string pad;
    std::vector<int> path;
    FakeMenuContext context;
    bool enabled;
};

FakeMenuContext withOsn() {
    FakeMenuContext c;
    c.osn = true;
    return c;
}

FakeMenuContext withOtr() {
    FakeMenuContext c;
    c.otr = true;
    return c;
}

FakeMenuContext withValuta(std::string valuta) {
    FakeMenuContext c;
    c.valuta = std::move(valuta);
    return c;
}

TEST(EnablingRules, BarsFollowTheirOwnConditions) {
    const std::vector<BarCase> cases{
        {"KEKV book with Osn", "reference", {1}, withOsn(), false},
        {"estimate with Osn", "reference", {2}, withOsn(), false},
        {"organisations with Osn", "reference", {3}, withOsn(), true},
        {"KPK book with Osn", "reference", {6}, withOsn(), false},
        {"tax offices with Osn", "reference", {7}, withOsn(), true},
        {"KEKV book without Osn", "reference", {1}, FakeMenuContext{}, true},
        {"branch transfer without Otr", "service", {8}, FakeMenuContext{}, false},
        {"branch transfer with Otr", "service", {8}, withOtr(), true},
        {"sales book, hryvnia", "tax", {2, 4}, withValuta("грн"), false},
        {"purchase book, hryvnia in a longer text", "tax", {2, 5}, withValuta("тис. грн."), false},
        {"sales book, upper case", "tax", {2, 4}, withValuta("ГРН"), true},
        {"purchase book, dollars", "tax", {2, 5}, withValuta("USD"), true},
        {"section I with hryvnia", "tax", {2, 1}, withValuta("грн"), true},
        {"quarterly register 2", "register", {2, 2}, FakeMenuContext{}, false},
        {"quarterly register 3", "register", {2, 3}, FakeMenuContext{}, false},
        {"quarterly register 4", "register", {2, 4}, FakeMenuContext{}, true},
        {"annex 12", "quarterly_annexes", {1}, FakeMenuContext{}, false},
        {"annex 13", "quarterly_annexes", {2}, FakeMenuContext{}, false},
        {"annual annex 13", "annual", {7, 2}, FakeMenuContext{}, false},
        {"unused annual annex 27", "annual", {7, 23, 1}, FakeMenuContext{}, false},
        {"pension type book", "payroll", {1, 1}, FakeMenuContext{}, false},
        {"pension report book", "payroll", {1, 2}, FakeMenuContext{}, false},
        {"pension report", "payroll", {1, 3}, FakeMenuContext{}, true},
        {"pension annex", "payroll", {1, 4}, FakeMenuContext{}, false},
    };
    const auto menu = mainMenu();
    for (const auto& c : cases) {
        EXPECT_EQ(isBarEnabled(barAt(menu, c.pad, c.path), c.context, kEveryForm), c.enabled) << c.name;
    }
}

TEST(EnablingRules, BarNeedsEveryFormItOpens) {
    const auto menu = mainMenu();
    const FakeMenuContext context;
    const auto only = [](std::set<std::string> forms) -> FormAvailability {
        return
            [forms = std::move(forms)](std::string_view form) { return forms.contains(std::string(form)); };
    };
    const Bar& form2 = barAt(menu, "d", {1});
    EXPECT_FALSE(isBarEnabled(form2, context, only({})));
    EXPECT_FALSE(isBarEnabled(form2, context, only({"pre_form"})));
    EXPECT_FALSE(isBarEnabled(form2, context, only({"2_kd"})));
    EXPECT_TRUE(isBarEnabled(form2, context, only({"pre_form", "2_kd"})));

    // A procedure needs the shell to carry it out, and the windows it opens.
    const Bar& adminMode = barAt(menu, "service", {18});
    EXPECT_FALSE(isBarEnabled(adminMode, context, only({"root_key", "root"})));
    EXPECT_FALSE(isBarEnabled(adminMode, context, only({"admin_mode", "root_key"})));
    EXPECT_TRUE(isBarEnabled(adminMode, context, only({"admin_mode", "root_key", "root"})));

    // The note list needs the form of its kind of note too.
    const Bar notes = window("Додаток 21", "dovidka_pre", {text("dovidka5"), text("Додаток 21")});
    EXPECT_FALSE(isBarEnabled(notes, context, only({"dovidka_pre"})));
    EXPECT_TRUE(isBarEnabled(notes, context, only({"dovidka_pre", "dovidka5"})));

    // A sub-popup needs nothing.
    EXPECT_TRUE(isBarEnabled(barAt(menu, "register", {1}), context, only({})));
    // A registered form does not lift the bar's own rule.
    EXPECT_FALSE(isBarEnabled(barAt(menu, "register", {2, 2}), context, kEveryForm));
}

}  // namespace
}  // namespace pelt::shell::menu
