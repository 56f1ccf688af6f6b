#pragma once
// Carries out what a menu bar asks: sets its global, then opens its window through the form registry
// or runs its procedure. A window or procedure that is not there yet leaves its bar disabled.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/form_registry.h"
#include "shell/menu/menu_command.h"

namespace pelt::app {

class MainWindow;

using Procedure = std::function<void(const shell::menu::FormValues& args)>;

class CommandHandler {
public:
    CommandHandler(MainWindow& window, FormRegistry& forms) : window_(window), forms_(forms) {}

    void registerProcedure(std::string name, Procedure procedure);
    // A form registered or a procedure known, by name.
    bool isAvailable(std::string_view name) const;
    void run(const shell::menu::MenuCommand& command);

private:
    MainWindow& window_;
    FormRegistry& forms_;
    std::map<std::string, Procedure, std::less<>> procedures_;
};

// Sets the global a bar names (qvartal, _dk) in the process-wide state.
void assignGlobal(const shell::menu::GlobalAssignment& assignment);

}  // namespace pelt::app
