/*
 * Chooses between two constant editions by two state flags; with either flag off it is
 * kMainEdition.
 */
#include "shell/startup/edition.h"

#include "shell/core/app_state.h"

namespace pelt::shell {

bool isBranchEdition(const AppState& state) { return state.gOtr && state.gOsn; }

const Edition& editionOf(const AppState& state) {
    return isBranchEdition(state) ? kBranchEdition : kMainEdition;
}

}  // namespace pelt::shell
