#include "reports/treasury/prints/heading_words.h"

#include "reports/treasury/kpk_group_totals.h"

namespace pelt::reports::treasury::prints {

HeadingWords headingWords(TreasuryKind kind, text::Date ddate, std::int64_t mk) {
    return headingWordsOf(groupHeadingDate(kind, ddate, mk), ddate);
}

}  // namespace pelt::reports::treasury::prints
