#pragma once
#include <string>

#include "shell/menu/menu_context.h"

namespace pelt::shell::menu::testing {

// The process-wide values as plain fields; defaults are those of a run after login.
struct FakeMenuContext : MenuContext {
    bool menuAcces = false;
    bool osn = false;
    bool zar = false;
    bool nal = false;
    bool otr = false;
    bool en = false;
    double chkAdiTp = 0;
    std::string valuta = "грн";

    bool MENU_ACCES() const override { return menuAcces; }
    bool gOsn() const override { return osn; }
    bool gZar() const override { return zar; }
    bool gNal() const override { return nal; }
    bool gOtr() const override { return otr; }
    bool gEn() const override { return en; }
    double CHK_ADI_TP() const override { return chkAdiTp; }
    std::string VALUTA() const override { return valuta; }
};

}  // namespace pelt::shell::menu::testing
