#pragma once
// The process-wide values that the menus' enabling rules and bar actions read.
#include <string>

namespace pelt::shell::menu {

class MenuContext {
public:
    virtual ~MenuContext() = default;

    // True until an organisation has been chosen in the login window.
    virtual bool MENU_ACCES() const = 0;
    // Switches of section Call of vuz.ini.
    virtual bool gOsn() const = 0;
    virtual bool gZar() const = 0;
    virtual bool gNal() const = 0;
    virtual bool gOtr() const = 0;
    virtual bool gEn() const = 0;
    // Settings of the current organisation.
    virtual double CHK_ADI_TP() const = 0;
    virtual std::string VALUTA() const = 0;
};

}  // namespace pelt::shell::menu
