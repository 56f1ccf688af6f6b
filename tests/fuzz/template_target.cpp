/*
 * Parses a report template whose first byte selects the kind and is not part of the markup.
 */
#include "fuzz/fuzz_targets.h"
#include "lotrix/engine/core/report_error.h"
#include "lotrix/engine/core/template_parser.h"

namespace pelt::fuzz {

bool parseTemplate(std::string_view input) {
    if (input.empty()) return false;
    // The result runs from -1 to 3: byte 48 gives 48 % 5 - 1 = 2. The unsigned cast keeps bytes
    // above 127 from giving negative remainders.
    const auto kind = static_cast<lotrix::TemplateKind>(static_cast<unsigned char>(input[0]) % 5 - 1);
    try {
        lotrix::ParseTemplate(input.substr(1), kind);
        return true;
    } catch (const lotrix::ReportError&) {
        return false;  // a markup error
    }
}

}  // namespace pelt::fuzz
