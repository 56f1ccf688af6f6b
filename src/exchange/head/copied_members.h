#pragma once
// The copied members of the family sum (BuiltRows::Copies) do no arithmetic: each level of the take,
// from the current organisation up, takes its children's rows of the date as they are, numbered 1, 2, ...
// in row-number order, in place of the rows an earlier take of the same computer left there; its rows of
// other computers stay. All levels in one transaction.
#include "exchange/head/family_sum.h"

namespace pelt::exchange::head {

// Gives the levels copied. Throws (nothing written) as sumUpTheTree does.
int copyUpTheTree(const WalkSetup& setup, const SumMember& member);

}  // namespace pelt::exchange::head
