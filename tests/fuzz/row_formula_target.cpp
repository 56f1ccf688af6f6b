#include <vector>

#include "framework/formula/evaluate.h"
#include "framework/formula/parser.h"
#include "fuzz/fuzz_targets.h"

namespace pelt::fuzz {

bool parseRowFormula(std::string_view input) {
    namespace formula = framework::formula;
    try {
        const formula::Formula parsed = formula::parseFormula(input);
        // Every cell reads 1, so that divisions have a divisor.
        std::vector<std::int32_t> slots(parsed.cells.size(), 0);
        const std::vector<formula::Exact> terms = {formula::Exact::fromInteger(1)};
        try {
            formula::evaluate(parsed, slots, terms);
        } catch (const formula::FormulaError&) {
            // an overflow or a zero divisor of the formula's own numbers
        }
        return true;
    } catch (const formula::ParseError&) {
        return false;
    }
}

}  // namespace pelt::fuzz
