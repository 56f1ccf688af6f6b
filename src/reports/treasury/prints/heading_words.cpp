#include "reports/treasury/prints/heading_words.h"

#include "reports/treasury/kpk_group_totals.h"

namespace pelt::reports::treasury::prints {

HeadingWords headingWords(const TreasuryLayout& form, text::Date ddate, std::int64_t mk) {
    return headingWordsOf(groupHeadingDate(form, ddate, mk), ddate);
}

}  // namespace pelt::reports::treasury::prints
