#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "app/form_registry.h"
#include "shell/menu/bar_state.h"
#include "shell/menu/editions.h"

namespace pelt::app {
namespace {

using shell::menu::FormValues;

// Both editions name exactly the forms of the catalogue: none unknown, none left over.
TEST(FormCatalogue, MatchesTheFormsTheMenusName) {
    std::set<std::string> named = shell::menu::formsNamedIn(shell::menu::mainMenu());
    named.merge(shell::menu::formsNamedIn(shell::menu::branchMenu()));

    std::set<std::string> catalogue;
    for (auto name : menuFormCatalogue()) {
        EXPECT_TRUE(catalogue.insert(std::string(name)).second) << "twice: " << name;
    }
    EXPECT_EQ(named, catalogue);
}

TEST(FormRegistry, OpensRegisteredFormsWithTheirValues) {
    FormRegistry registry;
    FormValues received;
    EXPECT_FALSE(registry.isRegistered("bal_spr"));
    registry.registerForm("bal_spr", [&](const FormValues& values, QWidget*) {
        received = values;
        return nullptr;
    });
    EXPECT_TRUE(registry.isRegistered("bal_spr"));
    EXPECT_FALSE(registry.isRegistered("BAL_SPR"));
    EXPECT_EQ(registry.open("bal_spr", {shell::menu::number(2)}, nullptr), nullptr);
    EXPECT_EQ(received, FormValues{shell::menu::number(2)});
}

TEST(FormRegistry, RefusesBadRegistrationsAndUnknownForms) {
    FormRegistry registry;
    const FormFactory factory = [](const FormValues&, QWidget*) { return nullptr; };
    registry.registerForm("2_kd", factory);
    EXPECT_THROW(registry.registerForm("2_kd", factory), std::invalid_argument);
    EXPECT_THROW(registry.registerForm("", factory), std::invalid_argument);
    EXPECT_THROW(registry.registerForm("4_1_kd", nullptr), std::invalid_argument);
    EXPECT_FALSE(registry.isRegistered("4_1_kd"));
    EXPECT_THROW(registry.open("4_1_kd", {}, nullptr), std::out_of_range);
}

TEST(FormRegistry, DialogsHandTheirResultBack) {
    FormRegistry registry;
    registry.registerDialog("energo_month", [](const FormValues&, QWidget*) {
        return std::optional(shell::menu::text("112010"));
    });
    EXPECT_TRUE(registry.isRegistered("energo_month"));
    EXPECT_EQ(registry.ask("energo_month", {}, nullptr), std::optional(shell::menu::text("112010")));
    EXPECT_THROW(registry.open("energo_month", {}, nullptr), std::out_of_range);
    EXPECT_THROW(registry.registerForm("energo_month", [](const FormValues&, QWidget*) { return nullptr; }),
                 std::invalid_argument);
    EXPECT_THROW(registry.registerDialog("root_key", nullptr), std::invalid_argument);
    EXPECT_THROW(registry.ask("root_key", {}, nullptr), std::out_of_range);
}

}  // namespace
}  // namespace pelt::app
