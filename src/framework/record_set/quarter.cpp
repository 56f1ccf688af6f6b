/*
 * Converts between dates and quarters, and words a quarter for headings.
 */
#include "framework/record_set/quarter.h"

#include "framework/print/heading_words.h"

namespace pelt::framework::record_set {

// Integer division: month 3 gives 1, month 4 gives 2. A month outside 1 to 12 gives 0.
int quarterOf(const text::Date& date) { return date.month < 1 || date.month > 12 ? 0 : (date.month + 2) / 3; }

// Quarter 3 starts in month 3 * 3 - 2 = 7.
text::Date quarterStart(int year, int quarter) { return {year, 3 * quarter - 2, 1}; }

std::string periodWords(const text::Date& date) {
    const int q = quarterOf(date);
    return q == 0 ? std::string() : print::periodPhrase(q) + " " + std::to_string(date.year);
}

}  // namespace pelt::framework::record_set
