#pragma once
// Evaluates a formula text over named cell values, for the evaluator tests.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/formula/evaluate.h"
#include "framework/formula/parser.h"

namespace pelt::framework::formula::test {

using Cells = std::map<std::pair<std::string, std::int64_t>, long long>;

// The value as text at `decimals`; cells missing from `cells` read 0.
inline std::string valueOf(const std::string& text, const Cells& cells = {}, int decimals = 2) {
    const Formula f = parseFormula(text);
    std::vector<Exact> terms;
    std::vector<std::int32_t> slots;
    for (const CellName& c : f.cells) {
        const auto found = cells.find({c.prefix, c.row});
        if (found == cells.end()) {
            slots.push_back(kNoTerm);
            continue;
        }
        slots.push_back(static_cast<std::int32_t>(terms.size()));
        terms.push_back(Exact::fromInteger(found->second));
    }
    return evaluate(f, slots, terms).toDecimal(decimals).toString();
}

// The reason the text is refused or fails to evaluate; "accepted" when it gives a value.
inline std::string errorOf(const std::string& text, const Cells& cells = {}) {
    try {
        valueOf(text, cells);
    } catch (const FormulaError& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace pelt::framework::formula::test
