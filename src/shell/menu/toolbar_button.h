#pragma once
// The buttons of the two shared toolbars, named as their windows' controls.
#include <cstddef>

namespace pelt::shell::menu {

enum class ToolbarButton {
    // tbr_search
    cmdSearch,
    cmdFindBeg,
    cmdFilter,
    cmdClearFilter,
    // tbr_koshto
    cmd1,
    cmd2,
    cmd3,
    cmd4,
    cmdSumForAllKpk,
    cmdSumAll,
    cmdMinusAll,
    cmdRound,
    cmdDiv1000,
    cmdSetNull,
    cmdCopyColBuf,
    cmdCopyColTo,
    cmdParus,
    cmdSendToK,
};

inline constexpr std::size_t kToolbarButtonCount = static_cast<std::size_t>(ToolbarButton::cmdSendToK) + 1;

}  // namespace pelt::shell::menu
