#pragma once
// A bar of a popup: its prompt, the condition that greys it and its action.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shell/menu/disabled_when.h"
#include "shell/menu/menu_value.h"

namespace pelt::shell::menu {

// Opens a window by form name, passing the values in order (none for most bars).
struct OpenForm {
    std::string form{};
    FormValues values{};
    friend bool operator==(const OpenForm&, const OpenForm&) = default;
};

// Opens the report parameter dialog for a report form.
struct OpenReport {
    std::string form{};
    std::string caption{};
    int m = 0;                           // call kind, 0 to 4
    bool allKpk = false;                 // the KPK list offers the row -1 of all programmes
    std::optional<std::string> adiTp{};  // report-type class "0", "1" or "2"
    bool adiTpOnlyWithChk = false;       // adiTp is passed only when CHK_ADI_TP is 1
    std::optional<int> budget{};         // 1 state budget, 2 local budget, 0 on some annexes
    std::optional<int> period{};         // fixed period kind: 1 quarterly, 3 annual
};

// A procedure that the shell carries out; forms are the windows it may open.
struct RunProcedure {
    std::string name{};
    FormValues args{};
    std::vector<std::string> forms{};
    friend bool operator==(const RunProcedure&, const RunProcedure&) = default;
};

struct Bar;

struct SubPopup {
    std::vector<Bar> bars;  // no initialiser: Bar is incomplete here
};

struct Separator {};

// A bar that is always greyed and does nothing.
struct NoAction {};

using BarAction = std::variant<NoAction, Separator, OpenForm, OpenReport, RunProcedure, SubPopup>;

// A global the bar sets just before its action runs (qvartal, _dk).
struct GlobalAssignment {
    std::string name{};
    MenuValue value{};
    friend bool operator==(const GlobalAssignment&, const GlobalAssignment&) = default;
};

struct Bar {
    std::string prompt{};
    BarAction action{};
    DisabledWhen disabledWhen = DisabledWhen::never;
    std::string shortcut{};  // "Ctrl+F4", "F1"; empty when none
    std::optional<GlobalAssignment> assign{};

    bool isSeparator() const { return std::holds_alternative<Separator>(action); }
    const SubPopup* subPopup() const { return std::get_if<SubPopup>(&action); }
};

}  // namespace pelt::shell::menu
