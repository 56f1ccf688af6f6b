#pragma once
// The reference on foreign-currency operations (form d_inval): indicators of the row book's column
// rad_inval, each given its KEKV by the user, rolled up by code; subordinates merged by row number.
#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes {

framework::annex::AnnexDeclaration foreignCurrencyNote();
framework::annex::AnnexHooks foreignCurrencyNoteHooks();

}  // namespace pelt::reports::annexes
