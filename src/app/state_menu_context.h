/*
 * Answers the menus from a shell::AppState held by reference: a flag is read at the moment it is
 * asked for, so a change in the state shows without a refresh.
 */
#pragma once
// The menus' view of the process-wide state.
#include "shell/core/app_state.h"
#include "shell/menu/menu_context.h"

namespace pelt::app {

class StateMenuContext : public shell::menu::MenuContext {
public:
    explicit StateMenuContext(const shell::AppState& state) : state_(state) {}
    bool MENU_ACCES() const override { return state_.MENU_ACCES; }
    bool gOsn() const override { return state_.gOsn; }
    bool gZar() const override { return state_.gZar; }
    bool gNal() const override { return state_.gNal; }
    bool gOtr() const override { return state_.gOtr; }
    bool gEn() const override { return state_.gEn; }
    double CHK_ADI_TP() const override { return state_.settingNumber("CHK_ADI_TP").toDouble(); }
    std::string VALUTA() const override { return state_.settingText("VALUTA"); }

private:
    // Not owned; the state must outlive this object.
    const shell::AppState& state_;
};

}  // namespace pelt::app
