#pragma once
// The declarations of the quarterly annexes.
#include "framework/annex/annex_declaration.h"

namespace pelt::reports::annexes {

// Annex 13 (form d_21_2004_1): debtor and creditor debts on the row book's lines; rows 130 and 140
// totals, carried up to the ancestors.
framework::annex::AnnexDeclaration annex13();
// Annex 25 (form dod_29): balances on other bank accounts, a free list closed by "Усього".
framework::annex::AnnexDeclaration annex25();
// Annex 26 (form d_20): deposit operations on the fixed lines of the row book, lines 10 and 60 totals.
framework::annex::AnnexDeclaration annex26();

// Annex 34 (form dod_16 on d_16): non-budget payables by creditor, a free list closed by "Разом".
framework::annex::AnnexDeclaration annex34();
// Annex 35 (form dod_34): central-measure expenditure over the 27 regions, closed by "Усього:".
framework::annex::AnnexDeclaration annex35();

// Annex 38 (form dod_38): administrative services by revenue code, closed by "Разом"; carried up by
// programme and revenue code.
framework::annex::AnnexDeclaration annex38();

}  // namespace pelt::reports::annexes
