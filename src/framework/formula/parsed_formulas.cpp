#include "framework/formula/parsed_formulas.h"

#include <algorithm>

#include "framework/formula/parser.h"

namespace pelt::framework::formula {
namespace {

using Parsed = ParsedFormulas::Parsed;

void listCells(const Formula& f, Parsed& p) {
    p.cellPrefixes.reserve(f.cells.size());
    p.cellRows.reserve(f.cells.size());
    for (const CellName& cell : f.cells) {
        auto known = std::find(p.prefixes.begin(), p.prefixes.end(), cell.prefix);
        if (known == p.prefixes.end()) known = p.prefixes.insert(known, cell.prefix);
        p.cellPrefixes.push_back(static_cast<std::uint32_t>(known - p.prefixes.begin()));
        p.cellRows.push_back(cell.row);
    }
}

// Adds the operand at node `index` to the plain sum; false when it is neither a cell nor a number, negated
// or not.
bool addOperand(const Formula& f, std::int32_t index, bool negative, Parsed& p) {
    const Node* n = &f.nodes[static_cast<std::size_t>(index)];
    if (n->op == Op::Negate) {
        negative = !negative;
        n = &f.nodes[static_cast<std::size_t>(n->a)];
    }
    if (n->op == Op::Cell) {
        p.sum.push_back({n->a, false, negative});
        return true;
    }
    if (n->op != Op::Number) return false;
    p.numbers.push_back(n->number);
    p.sum.push_back({static_cast<std::int32_t>(p.numbers.size() - 1), true, negative});
    return true;
}

void readAsSum(const Formula& f, Parsed& p) {
    const Node& root = f.nodes[static_cast<std::size_t>(f.root)];
    bool plain = true;
    if (root.op == Op::Sum) {
        for (std::int32_t i = root.a; plain && i < root.a + root.b; ++i) {
            const SumTerm& t = f.terms[static_cast<std::size_t>(i)];
            plain = addOperand(f, t.node, t.negative, p);
        }
    } else {
        plain = addOperand(f, f.root, false, p);
    }
    p.plainSum = plain;
    if (!plain) {
        p.sum.clear();
        p.numbers.clear();
    }
}

}  // namespace

std::pair<const std::string*, const ParsedFormulas::Parsed*> ParsedFormulas::of(std::string_view text) {
    auto it = byText_.find(text);
    if (it == byText_.end()) {
        it = byText_.emplace(std::string(text), Parsed{}).first;
        Parsed& p = it->second;
        try {
            p.formula = parseFormula(text);
            listCells(*p.formula, p);
            readAsSum(*p.formula, p);
        } catch (const ParseError& e) {
            p.error = e.what();
        }
    }
    return {&it->first, &it->second};
}

}  // namespace pelt::framework::formula
