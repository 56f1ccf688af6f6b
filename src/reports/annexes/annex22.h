#pragma once
// Annex 22 (form d_21 on dod_21; "Додаток 37" for a year): income from other own-revenue sources over
// the 24 oblasts, Crimea, Kyiv, Sevastopol and "ГУДКУ", closed by "Всього"; every row's closing balance
// is its opening balance plus receipts less cash expenditure.
#include <cstdint>

#include "framework/annex/annex_form.h"

namespace pelt::reports::annexes {

// The declaration for the period kind the report is opened with.
framework::annex::AnnexDeclaration annex22(std::int64_t mk);
framework::annex::AnnexHooks annex22Hooks();

}  // namespace pelt::reports::annexes
