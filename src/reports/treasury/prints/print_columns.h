#pragma once
// The table band of a treasury print: the form's grid columns with their headings and numbers.
#include <string>
#include <string_view>

#include "framework/print/print_job.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

// A grid caption as a print heading: the dash rules, the trailing column number and the hyphenation
// breaks of the grid header taken out.
std::string printCaption(std::string_view gridCaption);

// The settings that shape printed amounts.
struct AmountStyle {
    bool grouped = false;  // MY_SEPARAT 1: digits grouped in threes
    int nl = 0;            // NL: a zero prints blank (0), as 0.00 (1; grouped: 0), as a dash (2)
};

// The generator's number code for amounts of that style.
std::string amountFormat(AmountStyle style);

// A band over `source` showing the form's grid columns in their order, numbered from 1; amounts by
// amountFormat() (a cross mark prints "X"), rows bold by lbold.
print::TableBand formBand(const TreasuryLayout& form, std::string source, AmountStyle style);

}  // namespace pelt::reports::treasury::prints
