#pragma once
// The markup of a table band: a table whose heading (captions and column numbers) repeats on every
// printed page and whose detail row shows the columns of each record.
#include <string>

#include "framework/print/print_job.h"

namespace pelt::print {

// Field added to a band's table: the style of its row ("font-weight:bold" for bold rows, else empty).
inline constexpr std::string_view kRowStyleField = "PRINT_ROW_STYLE";

// The kinds of column that the heading cells name in their attribute data-kind.
inline constexpr std::string_view kTextKind = "text";
inline constexpr std::string_view kCodeKind = "code";
inline constexpr std::string_view kAmountKind = "amount";

// An amount column has a number format; a column without one is a code unless it is left-aligned text.
bool isAmountColumn(const PrintColumn& column);

// HTML with the report generator's group over `band.source` between the band marks, UTF-8. Captions
// are escaped here; the values are escaped by the source.
std::string tableBandMarkup(const TableBand& band);

}  // namespace pelt::print
