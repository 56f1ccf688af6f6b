#include "framework/formula/parsed_formulas.h"

#include "framework/formula/parser.h"

namespace pelt::framework::formula {

std::pair<const std::string*, const ParsedFormulas::Parsed*> ParsedFormulas::of(std::string_view text) {
    auto it = byText_.find(text);
    if (it == byText_.end()) {
        it = byText_.emplace(std::string(text), Parsed{}).first;
        try {
            it->second.formula = parseFormula(text);
        } catch (const ParseError& e) {
            it->second.error = e.what();
        }
    }
    return {&it->first, &it->second};
}

}  // namespace pelt::framework::formula
