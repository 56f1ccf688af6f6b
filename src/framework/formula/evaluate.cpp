/*
 * Computes a formula by walking its node tree recursively from the root, each node's value coming
 * from its children through Exact arithmetic. A FormulaError thrown at one node ends the whole
 * walk. The evaluator only borrows the formula and both spans for the length of the call and
 * changes none of them.
 */
#include "framework/formula/evaluate.h"

namespace pelt::framework::formula {
namespace {

class Evaluator {
public:
    Evaluator(const Formula& f, std::span<const std::int32_t> slots, std::span<const Exact> terms)
        : f_(f), slots_(slots), terms_(terms) {}

    Exact at(std::int32_t index) const {
        const Node& n = f_.nodes[static_cast<std::size_t>(index)];
        switch (n.op) {
            case Op::Number:
                return n.number;
            case Op::Cell:
                return cell(n);
            case Op::Negate:
                return -at(n.a);
            case Op::Sum: {
                Exact total;
                for (std::int32_t i = n.a; i < n.a + n.b; ++i) {
                    const SumTerm& t = f_.terms[static_cast<std::size_t>(i)];
                    const Node& term = f_.nodes[static_cast<std::size_t>(t.node)];
                    // A cell operand is read directly, which spares a recursive call per term;
                    // other operands go through at().
                    const Exact value = term.op == Op::Cell ? cell(term) : at(t.node);
                    total = t.negative ? total - value : total + value;
                }
                return total;
            }
            case Op::Multiply:
                return at(n.a) * at(n.b);
            case Op::Divide:
                return Exact::divide(at(n.a), at(n.b));
            case Op::Eq:
                // Comparisons yield the number 1 or 0, so they can stand inside arithmetic or as
                // an iif condition.
                return truth(at(n.a) == at(n.b));
            case Op::Ne:
                return truth(at(n.a) != at(n.b));
            case Op::Lt:
                return truth(at(n.a) < at(n.b));
            case Op::Le:
                return truth(at(n.a) <= at(n.b));
            case Op::Gt:
                return truth(at(n.a) > at(n.b));
            case Op::Ge:
                return truth(at(n.a) >= at(n.b));
            case Op::Iif:
                // Any nonzero condition picks b, zero picks c; a zero divisor in the other branch
                // therefore does not throw.
                return at(n.a).isZero() ? at(n.c) : at(n.b);
        }
        return Exact();
    }

private:
    Exact cell(const Node& n) const {
        // Neither index is checked: slots needs an entry for each cell read. With slots {2, -1},
        // cell 0 reads terms[2] and cell 1 is 0.
        const std::int32_t slot = slots_[static_cast<std::size_t>(n.a)];
        return slot == kNoTerm ? Exact() : terms_[static_cast<std::size_t>(slot)];
    }

    static Exact truth(bool value) { return Exact::fromInteger(value ? 1 : 0); }

    const Formula& f_;
    std::span<const std::int32_t> slots_;
    std::span<const Exact> terms_;
};

}  // namespace

Exact evaluate(const Formula& formula, std::span<const std::int32_t> slots, std::span<const Exact> terms) {
    return Evaluator(formula, slots, terms).at(formula.root);
}

}  // namespace pelt::framework::formula
