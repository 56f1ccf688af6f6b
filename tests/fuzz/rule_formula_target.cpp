#include <cstdlib>

#include "framework/rules/rule_formula.h"
#include "fuzz/fuzz_targets.h"

namespace pelt::fuzz {

bool parseRuleFormula(std::string_view input) {
    const auto side = framework::rules::parseSide(input);
    // A side either has its references or says why not.
    if (side.terms.empty() && side.error.empty()) std::abort();
    return side.error.empty();
}

}  // namespace pelt::fuzz
