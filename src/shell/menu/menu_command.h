#pragma once
// What the shell carries out when a bar is chosen: an optional global to set, then a window or a procedure.
#include <optional>
#include <string_view>
#include <variant>

#include "shell/menu/bar.h"
#include "shell/menu/menu_context.h"

namespace pelt::shell::menu {

inline constexpr std::string_view kPreForm = "pre_form";
// The list dialog of dated notes; its first value is the kind of note.
inline constexpr std::string_view kNoteList = "dovidka_pre";
// The launcher of a branch report, which opens the report window its first value names.
inline constexpr std::string_view kBranchLauncher = "otr_pre_form";

struct MenuCommand {
    std::optional<GlobalAssignment> assign;
    std::variant<OpenForm, RunProcedure> run;
};

// The values of the report parameter dialog, in its order: form, caption, m, all-KPK flag, class,
// budget kind, open-at-once, fixed period. A value the bar does not give is false in the middle
// and left out at the end. The class goes only where the bar's rule and CHK_ADI_TP allow it.
FormValues preFormValues(const OpenReport& report, const MenuContext& context);

// The command of a bar; none for separators, sub-popups and bars without an action.
std::optional<MenuCommand> commandFor(const Bar& bar, const MenuContext& context);

}  // namespace pelt::shell::menu
