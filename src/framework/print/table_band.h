#pragma once
// The markup of a table band: a table whose heading (captions and column numbers) repeats on every
// printed page and whose detail row shows the columns of each record.
#include <string>

#include "framework/print/print_job.h"

namespace pelt::print {

// Field added to a band's table: the style of its row ("font-weight:bold" for bold rows, else empty).
inline constexpr std::string_view kRowStyleField = "PRINT_ROW_STYLE";

// HTML with the report generator's group over `band.source`, UTF-8. Captions are escaped here; the
// values are escaped by the source.
std::string tableBandMarkup(const TableBand& band);

}  // namespace pelt::print
