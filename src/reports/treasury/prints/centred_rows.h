#pragma once
// The row fields of the sheets whose number, code and amounts stand centred in their columns.
#include <cstdint>
#include <string>
#include <vector>

#include "reports/treasury/prints/generator_sheet.h"

namespace pelt::reports::treasury::prints {

struct CentredRows {
    std::vector<std::string> fields;  // the amount fields, in file order
    std::int64_t partRow = 0;         // the row whose cname1 is its name after "у тому числі:"
    bool trimPart = true;             // that part loses the blank after the words
    // The form whose fields other than its amount cells show whole numbers; none: every field two
    // decimals.
    const TreasuryLayout* form = nullptr;
    std::string limitField;      // shown only on the limit codes; empty: none
    bool secondName = false;     // a row's cnamem, when not blank, is its name
    bool subZerosOnNl1 = false;  // with NL 1 the heading line shows its zeros
};

// cname, cname1, nstr (5 wide), kekv (4 wide), then the amounts (17 wide); the heading line has no
// number or code.
SheetRowFields centredRowFields(CentredRows rows);

}  // namespace pelt::reports::treasury::prints
