#include "framework/formula/parsed_formulas.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace pelt::framework::formula {
namespace {

using Parsed = ParsedFormulas::Parsed;

// The operand at node `index` as a plain sum's: false when it is neither a cell nor a number, negated or
// not.
bool addOperand(const Formula& f, std::int32_t index, bool negative, PlainSum& sum) {
    const Node* n = &f.nodes[static_cast<std::size_t>(index)];
    if (n->op == Op::Negate) {
        negative = !negative;
        n = &f.nodes[static_cast<std::size_t>(n->a)];
    }
    if (n->op == Op::Cell) {
        sum.operands.push_back({n->a, false, negative});
        return true;
    }
    if (n->op != Op::Number) return false;
    sum.numbers.push_back(n->number);
    sum.operands.push_back({static_cast<std::int32_t>(sum.numbers.size() - 1), true, negative});
    return true;
}

// The tree as a plain sum (its cells left out), or false.
bool readAsSum(const Formula& f, PlainSum& sum) {
    sum.operands.clear();
    sum.numbers.clear();
    const Node& root = f.nodes[static_cast<std::size_t>(f.root)];
    if (root.op != Op::Sum) return addOperand(f, f.root, false, sum);
    for (std::int32_t i = root.a; i < root.a + root.b; ++i) {
        const SumTerm& t = f.terms[static_cast<std::size_t>(i)];
        if (!addOperand(f, t.node, t.negative, sum)) return false;
    }
    return true;
}

std::size_t hashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

}  // namespace

void ParsedFormulas::keepCells(const std::vector<CellName>& cells, Parsed& p) {
    p.firstPrefix = static_cast<std::uint32_t>(prefixes_.size());
    p.firstCell = static_cast<std::uint32_t>(cellRows_.size());
    p.cellCount = static_cast<std::uint32_t>(cells.size());
    for (const CellName& cell : cells) {
        const auto first = prefixes_.begin() + p.firstPrefix;
        const auto known = std::find(first, prefixes_.end(), cell.prefix);
        cellPrefixes_.push_back(static_cast<std::uint32_t>(known - first));
        if (known == prefixes_.end()) prefixes_.push_back(cell.prefix);
        cellRows_.push_back(cell.row);
    }
    p.prefixCount = static_cast<std::uint32_t>(prefixes_.size() - p.firstPrefix);
}

std::string_view ParsedFormulas::keepText(std::string_view text) {
    if (text.size() > blockSize_ - blockUsed_) {
        blockSize_ = std::max<std::size_t>(std::max<std::size_t>(2 * blockSize_, 4096), text.size());
        blocks_.push_back(std::make_unique<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    blockUsed_ += text.size();
    return {at, text.size()};
}

// Doubles the slots, keeping each parse's place by its text's hash.
void ParsedFormulas::grow() {
    std::vector<std::uint32_t> slots(std::max<std::size_t>(64, 2 * slots_.size()), 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        std::size_t at = hashOf(texts_[i]) & mask;
        while (slots[at] != 0) at = (at + 1) & mask;
        slots[at] = static_cast<std::uint32_t>(i + 1);
    }
    slots_ = std::move(slots);
}

std::pair<std::string_view, const ParsedFormulas::Parsed*> ParsedFormulas::of(std::string_view text) {
    if (2 * (texts_.size() + 1) > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hashOf(text) & mask;
    for (; slots_[at] != 0; at = (at + 1) & mask)
        if (const std::uint32_t i = slots_[at] - 1; texts_[i] == text) return {texts_[i], &parsed_[i]};
    const std::string_view kept = keepText(text);
    slots_[at] = static_cast<std::uint32_t>(texts_.size() + 1);
    texts_.push_back(kept);
    Parsed& p = parsed_.emplace_back();
    PlainSum& sum = scratch_;
    if (readPlainSum(text, sum)) {
        keepCells(sum.cells, p);
        p.plainSum = true;
    } else {
        try {
            p.formula = parseFormula(text);
            keepCells(p.formula->cells, p);
            p.plainSum = readAsSum(*p.formula, sum);
        } catch (const ParseError& e) {
            p.error = e.what();
        }
    }
    if (p.plainSum) {
        p.firstOperand = static_cast<std::uint32_t>(operands_.size());
        p.operandCount = static_cast<std::uint32_t>(sum.operands.size());
        operands_.insert(operands_.end(), sum.operands.begin(), sum.operands.end());
        p.firstNumber = static_cast<std::uint32_t>(numbers_.size());
        p.numberCount = static_cast<std::uint32_t>(sum.numbers.size());
        numbers_.insert(numbers_.end(), sum.numbers.begin(), sum.numbers.end());
    }
    return {kept, &p};
}

}  // namespace pelt::framework::formula
