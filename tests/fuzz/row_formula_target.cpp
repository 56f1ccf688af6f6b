#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/formula/evaluate.h"
#include "framework/formula/parser.h"
#include "fuzz/fuzz_targets.h"

namespace pelt::fuzz {

namespace formula = framework::formula;

namespace {

// The values a cell may read, by its row number: the extremes of the exact number among them, so that
// short texts reach them too.
std::array<formula::Exact, 6> cellValues() {
    using formula::Exact;
    __extension__ typedef unsigned __int128 Magnitude;
    const auto highest = static_cast<Exact::Wide>(~Magnitude(0) >> 1);
    return {Exact::fromInteger(0),
            Exact::fromInteger(-7),
            Exact::fromMantissa(-1),
            Exact::fromMantissa(highest),
            Exact::fromMantissa(-highest - 1),
            Exact::fromInteger(1000000)};
}

}  // namespace

bool evaluateRowFormula(std::string_view input) {
    static const auto values = cellValues();
    formula::Formula parsed;
    try {
        parsed = formula::parseFormula(input);
    } catch (const formula::ParseError&) {
        return false;
    }
    std::vector<std::int32_t> slots;
    for (const formula::CellName& cell : parsed.cells)
        slots.push_back(cell.row % 7 == 6 ? formula::kNoTerm : static_cast<std::int32_t>(cell.row % 7));
    try {
        // A value that fits an amount gives one, rounded; any other is an overflow.
        formula::evaluate(parsed, slots, values).toDecimal(2);
    } catch (const formula::FormulaError&) {
        return false;
    }
    return true;
}

}  // namespace pelt::fuzz
