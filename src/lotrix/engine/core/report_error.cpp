/*
 * Builds one UTF-8 text, converting only the markup, which arrives as Windows-1251 bytes.
 */
#include "lotrix/engine/core/report_error.h"

#include "platform/text/codepage.h"

namespace lotrix {

ReportError::ReportError(std::string_view message, std::string_view markup)
    : std::runtime_error(std::string(message) + pelt::text::fromCp1251(markup)) {}

}  // namespace lotrix
