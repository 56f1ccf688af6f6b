#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "framework/formula/evaluate.h"
#include "framework/formula/messages.h"
#include "framework/formula/run.h"
#include "framework/formula/term_index.h"

namespace pelt::framework::formula {
namespace {

// A field written by a prefix: where it sits in the records and what it can hold.
struct Target {
    std::size_t index;
    int decimals;
    int width;  // 0 when the width is not checked
};

// One operand of a formula read as a plain sum: the term it reads and the sign written before it.
struct SignedTerm {
    std::int32_t term;
    bool negative;
};

struct BoundFormula {
    const Formula* formula;
    const std::string* text;
    std::int32_t firstSlot;  // the slots of the formula's cells start here in Run::slots_
    std::int32_t term;
    const Target* target;
    std::string lastError;
    // A formula that only adds and subtracts cells and numbers is summed from Run::sums_ in its order:
    // `sumCount` operands from `firstSum`; -1 for any other formula, which walks its tree.
    std::int32_t firstSum = -1, sumCount = 0;
};

struct Row {
    db::Record* record;
    std::int64_t number;
    std::int32_t firstTerm;  // the terms of the part's columns, one after another
    std::vector<BoundFormula> formulas;
    std::vector<FormulaFailure> bindFailures;
    std::vector<db::Value> original;  // the cells of a formula row before the passes, one per column
};

struct Part {
    const PartBinder* binder;
    std::vector<std::size_t> columns;        // record index of each column's field
    std::vector<Target> targets;             // per column
    std::vector<std::size_t> formulaFields;  // record index of each formula slot's text
    std::vector<Row> rows;                   // in pass order
};

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::int64_t rowNumberOf(const db::Value& value) { return value.decimal().rescaled(0).mantissa(); }

Target targetOf(const db::FieldDecl& field, std::size_t index) {
    return {index, field.isScaled() ? field.decimals : 0, field.isScaled() ? field.width : 0};
}

// The amount as the field stores it, or FormulaError when it is wider than the field.
db::Decimal storedAmount(const Exact& value, const Target& target, std::string_view field) {
    const db::Decimal amount = value.toDecimal(target.decimals);
    if (target.width > 0) {
        const int digits = target.width - (target.decimals > 0 ? target.decimals + 1 : 0) -
                           (amount.mantissa() < 0 ? 1 : 0) + target.decimals;
        std::uint64_t limit = 1;
        for (int i = 0; i < digits && i < 19; ++i) limit *= 10;
        const std::uint64_t magnitude = amount.mantissa() < 0
                                            ? 0 - static_cast<std::uint64_t>(amount.mantissa())
                                            : static_cast<std::uint64_t>(amount.mantissa());
        if (digits < 19 && magnitude >= limit)
            throw FormulaError(fmt::format("{} {}", messages::kFieldTooNarrow, field));
    }
    return amount;
}

class Run {
public:
    Run(const FormBinder& binder, std::vector<std::vector<db::Record>>& rows, ParsedFormulas& parsed)
        : binder_(binder), parsed_(parsed) {
        if (rows.size() != binder.parts.size())
            throw std::invalid_argument("formula run: one row vector per part is needed");
        for (std::size_t p = 0; p < rows.size(); ++p) preparePart(binder.parts[p], rows[p]);
        termIndex_.seal();
        for (Part& part : parts_)
            for (Row& row : part.rows) bindRow(part, row);
        keepOriginals();
    }

    RunResult run() {
        for (const Part& part : parts_) load(part);
        for (const Step& step : binder_.steps) {
            Part& part = parts_.at(step.part);
            for (int cycle = 0; cycle < step.plan.cycles; ++cycle) {
                load(part);
                for (int pass = 1; pass <= step.plan.passes; ++pass)
                    evaluatePass(part, pass >= step.plan.firstWritingPass);
            }
        }
        return finish();
    }

private:
    void preparePart(const PartBinder& binder, std::vector<db::Record>& records) {
        Part part{&binder, {}, {}, {}, {}};
        const db::TableDecl& decl = binder.table->decl();
        if (!records.empty()) {
            const db::Layout& layout = records.front().layout();
            for (const TermColumn& c : binder.columns) {
                part.columns.push_back(layout.at(c.field));
                part.targets.push_back(targetOf(decl.field(c.field), part.columns.back()));
            }
            for (const FormulaSlot& slot : binder.formulas) part.formulaFields.push_back(layout.at(slot.formulaField));
            const std::size_t rowIndex = layout.at(binder.rowField);
            part.rows.reserve(records.size());
            for (db::Record& r : records) part.rows.push_back({&r, rowNumberOf(r.at(rowIndex)), 0, {}, {}, {}});
        }
        std::vector<std::size_t> prefixes;
        for (const TermColumn& c : binder.columns) prefixes.push_back(prefixIndex(c.prefix));
        const auto byNumber = [](const Row& a, const Row& b) { return a.number < b.number; };
        if (binder.byRowNumber && !std::is_sorted(part.rows.begin(), part.rows.end(), byNumber))
            std::stable_sort(part.rows.begin(), part.rows.end(), byNumber);
        for (Row& row : part.rows) {
            row.firstTerm = static_cast<std::int32_t>(terms_.size());
            for (const std::size_t prefix : prefixes) {
                termIndex_.add(prefix, row.number, static_cast<std::int32_t>(terms_.size()));
                terms_.emplace_back();
            }
        }
        parts_.push_back(std::move(part));
    }

    std::size_t prefixIndex(const std::string& prefix) {
        const auto [it, fresh] = prefixes_.try_emplace(prefix, prefixes_.size());
        return it->second;
    }

    std::size_t columnOf(const Part& part, const std::string& prefix) const {
        for (std::size_t c = 0; c < part.binder->columns.size(); ++c)
            if (part.binder->columns[c].prefix == prefix) return c;
        throw std::invalid_argument("formula run: part " + part.binder->name + " has no column for " +
                                    prefix);
    }

    static const std::string& readAs(const FormulaSlot& slot, const std::string& prefix) {
        for (const auto& [from, to] : slot.readAs)
            if (from == prefix) return to;
        return prefix;
    }

    void bindRow(const Part& part, Row& row) {
        for (std::size_t s = 0; s < part.binder->formulas.size(); ++s) {
            const FormulaSlot& slot = part.binder->formulas[s];
            const std::string_view text = trimmed(row.record->at(part.formulaFields[s]).text());
            if (text.empty()) continue;
            const std::size_t column = columnOf(part, slot.prefix);
            const auto [key, p] = parsed_.of(text);
            std::string error = p->error;
            const auto firstSlot = static_cast<std::int32_t>(slots_.size());
            // Cells mostly share one prefix: it is looked up again only when it changes.
            const std::string* lastPrefix = nullptr;
            std::optional<std::size_t> prefix;
            for (std::size_t i = 0; error.empty() && i < p->formula->cells.size(); ++i) {
                const CellName& cell = p->formula->cells[i];
                if (!lastPrefix || *lastPrefix != cell.prefix) {
                    lastPrefix = &cell.prefix;
                    const auto known = prefixes_.find(readAs(slot, cell.prefix));
                    prefix = known == prefixes_.end() ? std::nullopt : std::optional(known->second);
                }
                const std::optional<std::int32_t> term =
                    prefix ? termIndex_.find(*prefix, cell.row) : std::nullopt;
                if (!prefix) {
                    error = fmt::format("{} «{}»", messages::kUnboundPrefix, cell.prefix);
                } else if (term) {
                    slots_.push_back(*term);
                } else if (binder_.options.absentRowIsZero) {
                    slots_.push_back(kNoTerm);
                } else {
                    error = fmt::format("{} {}", messages::kAbsentRow, cell.row);
                }
            }
            if (!error.empty()) {
                slots_.resize(static_cast<std::size_t>(firstSlot));
                row.bindFailures.push_back({part.binder->name, row.number, *key, error});
                continue;
            }
            BoundFormula bound{&*p->formula, key, firstSlot, row.firstTerm + static_cast<std::int32_t>(column),
                               &part.targets[column], {}};
            readAsSum(bound);
            row.formulas.push_back(std::move(bound));
        }
    }

    // The operands of `f` in `sums_` when it is a sum (or a single operand) of cells, numbers and their
    // negations; numbers become terms of their own that no load overwrites. An absent row's cell adds 0
    // and is left out.
    void readAsSum(BoundFormula& f) {
        const Formula& tree = *f.formula;
        const Node& root = tree.nodes[static_cast<std::size_t>(tree.root)];
        const auto operand = [&](std::int32_t index, bool negative) -> std::optional<SignedTerm> {
            const Node* n = &tree.nodes[static_cast<std::size_t>(index)];
            if (n->op == Op::Negate) {
                negative = !negative;
                n = &tree.nodes[static_cast<std::size_t>(n->a)];
            }
            if (n->op == Op::Cell) return SignedTerm{slots_[static_cast<std::size_t>(f.firstSlot + n->a)], negative};
            if (n->op != Op::Number) return std::nullopt;
            terms_.push_back(n->number);
            return SignedTerm{static_cast<std::int32_t>(terms_.size() - 1), negative};
        };
        const auto first = static_cast<std::int32_t>(sums_.size());
        bool plain = true;
        if (root.op == Op::Sum) {
            for (std::int32_t i = root.a; plain && i < root.a + root.b; ++i) {
                const SumTerm& t = tree.terms[static_cast<std::size_t>(i)];
                const auto o = operand(t.node, t.negative);
                plain = o.has_value();
                if (o && o->term != kNoTerm) sums_.push_back(*o);
            }
        } else {
            const auto o = operand(tree.root, false);
            plain = o.has_value();
            if (o && o->term != kNoTerm) sums_.push_back(*o);
        }
        if (!plain) {
            sums_.resize(static_cast<std::size_t>(first));
            return;
        }
        f.firstSum = first;
        f.sumCount = static_cast<std::int32_t>(sums_.size()) - first;
    }

    Exact valueOf(const BoundFormula& f) const {
        if (f.firstSum < 0)
            return evaluate(*f.formula,
                            std::span(slots_).subspan(static_cast<std::size_t>(f.firstSlot), f.formula->cells.size()),
                            terms_);
        Exact total;
        for (std::int32_t i = f.firstSum; i < f.firstSum + f.sumCount; ++i) {
            const SignedTerm& t = sums_[static_cast<std::size_t>(i)];
            const Exact& value = terms_[static_cast<std::size_t>(t.term)];
            total = t.negative ? total - value : total + value;
        }
        return total;
    }

    bool startsAtZero(const Row& row) const {
        return binder_.options.formulaRows == FormulaRowStart::Zero && !row.formulas.empty() &&
               row.bindFailures.empty();
    }

    void load(const Part& part) {
        for (const Row& row : part.rows) {
            const bool zero = startsAtZero(row);
            for (std::size_t c = 0; c < part.columns.size(); ++c) {
                Exact& term = terms_[static_cast<std::size_t>(row.firstTerm) + c];
                const db::Decimal cell = row.record->at(part.columns[c]).decimal();
                term = zero || cell.isCross() ? Exact() : Exact::fromDecimal(cell);
            }
        }
    }

    void evaluatePass(Part& part, bool write) {
        for (Row& row : part.rows) {
            if (!row.bindFailures.empty()) continue;
            for (BoundFormula& f : row.formulas) {
                try {
                    const Exact result = valueOf(f);
                    db::Value& cell = row.record->at(f.target->index);
                    if (write && !cell.decimal().isCross())
                        cell = storedAmount(result, *f.target, row.record->nameAt(f.target->index));
                    terms_[static_cast<std::size_t>(f.term)] = result;
                    f.lastError.clear();
                } catch (const FormulaError& e) {
                    f.lastError = e.what();
                }
            }
        }
    }

    RunResult finish() {
        RunResult result;
        for (Part& part : parts_) {
            for (Row& row : part.rows) {
                std::vector<FormulaFailure> failures = row.bindFailures;
                for (const BoundFormula& f : row.formulas)
                    if (!f.lastError.empty())
                        failures.push_back({part.binder->name, row.number, *f.text, f.lastError});
                if (failures.empty()) continue;
                restore(part, row);
                for (FormulaFailure& failure : failures)
                    if (std::find(result.failures.begin(), result.failures.end(), failure) ==
                        result.failures.end())
                        result.failures.push_back(std::move(failure));
            }
        }
        return result;
    }

    // Keeps the cells of every formula row before the passes, so that a failed row can be restored.
    void keepOriginals() {
        for (Part& part : parts_)
            for (Row& row : part.rows)
                if (!row.formulas.empty() || !row.bindFailures.empty())
                    for (std::size_t index : part.columns) row.original.push_back(row.record->at(index));
    }

    void restore(const Part& part, Row& row) const {
        for (std::size_t c = 0; c < row.original.size(); ++c)
            row.record->at(part.columns[c]) = row.original[c];
    }

    const FormBinder& binder_;
    ParsedFormulas& parsed_;
    std::vector<Part> parts_;
    std::vector<Exact> terms_;
    std::vector<std::int32_t> slots_;
    std::vector<SignedTerm> sums_;
    TermIndex termIndex_;
    std::map<std::string, std::size_t, std::less<>> prefixes_;
};

}  // namespace

RunResult computeFormulas(const FormBinder& binder, std::vector<std::vector<db::Record>>& rows,
                          ParsedFormulas* parsed) {
    if (parsed) return Run(binder, rows, *parsed).run();
    ParsedFormulas once;
    return Run(binder, rows, once).run();
}

}  // namespace pelt::framework::formula
