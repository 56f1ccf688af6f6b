#pragma once
// The annexes of loans and grants built on annex 31's window: free lists of agreements without totals,
// the subordinates' rows appended as copies that record their organisation.
#include "framework/annex/annex_declaration.h"

namespace pelt::reports::annexes::kpk {

// Annex 32 (form d_29y_n): foreign grants, always the report of all programmes; carried up to the
// ancestors by agreement number and date.
framework::annex::AnnexDeclaration annex32();
// Annex 17 (form d_17): loans of international financial organisations; nothing carried up.
framework::annex::AnnexDeclaration annex17();

}  // namespace pelt::reports::annexes::kpk
