#pragma once
// The quarter of a dated document and the period words its prints read.
#include <string>

#include "platform/text/date.h"

namespace pelt::framework::record_set {

// 1 to 4 for the months 1 to 12; 0 for an empty date.
int quarterOf(const text::Date& date);
// The first day of the quarter: 1 January, 1 April, 1 July or 1 October.
text::Date quarterStart(int year, int quarter);
// "перший квартал 2026", "перше півріччя 2026", "9 місяців 2026" or "рік 2026": the words of the
// quarter of `date`, a blank and the year (the prints' Monthi).
std::string periodWords(const text::Date& date);

}  // namespace pelt::framework::record_set
