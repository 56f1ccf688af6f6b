#pragma once
// A whole amount of money in Ukrainian words, followed by its unit in the form the amount requires.
#include <string>
#include <string_view>

#include "platform/db/decimal.h"

namespace pelt::framework::text {

// `nSum1` is rounded to a whole number of up to 15 digits. The unit forms go after 1 (`cTxtl`, "гривня"),
// after 2 to 4 (`cTxt2`, "гривні") and after the rest (`cTxt3`, "гривень"), the last two digits 11 to 19
// and whole thousands included.
// `nTypeWrite` chooses the units of the last group: 1 "одне", "два"; 2 "одна", "дві". Thousands are
// always feminine, millions and higher masculine. Zero gives empty text ("Одна тисяча гривень" for
// 1000). Throws std::invalid_argument for a negative amount, one of more than 15 digits or a
// `nTypeWrite` other than 1 or 2.
std::string CurrencyToUkr(const db::Decimal& nSum1, std::string_view cTxtl, std::string_view cTxt2,
                          std::string_view cTxt3, int nTypeWrite);

}  // namespace pelt::framework::text
