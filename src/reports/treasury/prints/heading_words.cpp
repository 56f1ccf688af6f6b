/*
 * Works out the heading date by form and period kind and turns it into the heading's words.
 */
#include "reports/treasury/prints/heading_words.h"

#include "reports/treasury/kpk_group_totals.h"

namespace pelt::reports::treasury::prints {

HeadingWords headingWords(const TreasuryLayout& form, text::Date ddate, std::int64_t mk) {
    const text::Date heading = groupHeadingDate(form, ddate, mk);
    // Without the layout's flag the second date is the report's own ddate, not the heading date.
    return headingWordsOf(heading, form.prints.quarterOfHeadingDate ? heading : ddate);
}

}  // namespace pelt::reports::treasury::prints
