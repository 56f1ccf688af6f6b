#pragma once
// The file name a print proposes when it is saved as PDF: the form's name and the report date.
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/date.h"

namespace pelt::print {

// "Форма № 2" of 30.09.2026 gives "Форма_2_2026-09-30.pdf": the words of the caption joined by "_",
// without "№", lone dashes and the characters a file name cannot hold; "print.pdf" for an empty caption.
std::string pdfFileName(std::string_view caption, std::optional<text::Date> date);

}  // namespace pelt::print
