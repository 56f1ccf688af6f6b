#pragma once
// The page of the energy workbooks: landscape A4, one page wide, the spreadsheet's usual margins.
#include "platform/office/page_setup.h"

namespace pelt::reports::energy {

inline office::PageSetup energyWorkbookPage() {
    return {
        .landscape = true,
        .paper = office::Paper::A4,
        .margins =
            office::Margins{.left = 0.75, .right = 0.75, .top = 1, .bottom = 1, .header = 0.5, .footer = 0.5},
        .fitPagesWide = 1,
        .fitPagesTall = 0};
}

}  // namespace pelt::reports::energy
