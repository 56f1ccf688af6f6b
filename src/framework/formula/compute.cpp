#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "framework/formula/evaluate.h"
#include "framework/formula/kept_texts.h"
#include "framework/formula/messages.h"
#include "framework/formula/run.h"
#include "framework/formula/stored_amount.h"
#include "framework/formula/term_index.h"
#include "platform/text/text_hash.h"

namespace pelt::framework::formula {
namespace {

// A field written by a prefix: where it sits in the records and what it can hold.
struct Target {
    std::size_t index;
    int decimals;
    int width;  // 0 when the width is not checked
};

// One operand of a formula read as a plain sum: the term it reads times two, plus one where a minus is
// written before it.
using SignedTerm = std::int32_t;

struct BoundFormula {
    std::uint32_t text;    // its place in Binding::texts
    std::uint32_t column;  // of the part, the one the formula computes
    std::int32_t tree;     // its place in Binding::trees, -1 for a plain sum
};

// A formula evaluated by its tree: the slots of its cells start at `firstSlot` in the binding's slots.
struct BoundTree {
    const Formula* formula;
    std::int32_t firstSlot;
};

// What the passes read of a bound formula, kept apart from the rest and small, so that a pass walks
// little memory.
struct PassFormula {
    std::int32_t term;
    // A formula that only adds and subtracts cells and numbers is summed from the binding's sums, from
    // `firstSum` up to `endSum`; -1 for any other formula, which walks its tree. From `endSum` up to
    // `endNet` the same sum with the terms added and subtracted alike left out (-1: none is), which gives
    // the same while no partial sum can overflow.
    std::int32_t firstSum = -1, endSum = -1, endNet = -1;
    bool cross = false;   // the text is "-1" under RunOptions::crossFormula
    bool failed = false;  // the run holds the formula's last error
};

struct Row {
    db::Record* record;
    std::int64_t number;
    std::size_t source;  // the record's place among those given

    std::int32_t firstTerm;  // the terms of the part's columns, one after another
    // The row's formulas in the binding's formulas and, for a formula row, its cells before the passes (one
    // per column) in Run::originals_.
    std::int32_t firstFormula = 0, formulaCount = 0, firstOriginal = -1;
    std::vector<FormulaFailure> bindFailures;
    std::vector<std::size_t> failedColumns;  // of the bind failures, in their order
};

struct Part {
    const PartBinder* binder;
    std::vector<std::size_t> columns;  // record index of each column's field
    std::vector<Target> targets;       // per column
    std::vector<std::size_t>
        formulaFields;                     // record index of each formula slot's text (kNoField: given apart)
    std::vector<std::size_t> slotColumns;  // the column each formula slot computes
    std::vector<Row> rows;                 // in pass order
    std::vector<std::size_t> prefixes;     // the prefix index of each column, once the terms are laid
};

constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

// Every blank sorts at or below the space, which most characters pass at one comparison.
bool isBlank(char c) { return c <= ' ' && (c == ' ' || c == '\t' || c == '\r' || c == '\n'); }

std::string_view trimmed(std::string_view s) {
    std::size_t first = 0, last = s.size();
    while (first < last && isBlank(s[first])) ++first;
    while (last > first && isBlank(s[last - 1])) --last;
    return s.substr(first, last - first);
}

// Decimal::isCross without building -1 at the cell's scale.
bool isCrossMark(const db::Decimal& cell) {
    static constexpr std::int64_t kUnits[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    return cell.mantissa() < 0 && cell.mantissa() == -kUnits[cell.scale()];
}

Exact roundedTerm(Exact value, int decimals) { return value.rounded(decimals); }

std::int64_t rowNumberOf(const db::Value& value) { return value.decimal().rescaled(0).mantissa(); }

// A field the table does not declare is only read.
Target targetOf(const db::FieldDecl* field, std::size_t index) {
    const bool scaled = field && field->isScaled();
    return {index, scaled ? field->decimals : 0, scaled ? field->width : 0};
}

// What binding the formulas of a run to its terms made. The store keeps the last one, and a run over rows
// of the same numbers and formula texts, bound the same way, takes it instead of binding again.
struct Binding {
    std::string shape;                  // the binder and the records' layout it was made for
    std::vector<std::int64_t> numbers;  // the rows' numbers, part after part, in pass order
    // Each row's formula texts slot by slot, trimmed (empty for an empty slot): read in order when the next
    // run checks its rows.
    KeptTexts texts;
    std::vector<Part> parts;
    std::vector<BoundFormula> formulas;     // row after row
    std::vector<BoundTree> trees;           // of the formulas that are no plain sum
    std::vector<PassFormula> passFormulas;  // of the formulas, in the same order
    std::vector<std::int32_t> slots;
    std::vector<SignedTerm> sums;
    std::vector<Exact> terms;  // the numbers' own terms hold their values; the cells' are loaded
};

class Run {
public:
    Run(const FormBinder& binder, std::vector<std::vector<db::Record>>& rows, ParsedFormulas& parsed)
        : binder_(binder), parsed_(parsed) {
        if (rows.size() != binder.parts.size())
            throw std::invalid_argument("formula run: one row vector per part is needed");
        std::vector<Part> parts;
        for (std::size_t p = 0; p < rows.size(); ++p) parts.push_back(shapePart(binder.parts[p], rows[p]));
        std::string shape = shapeOf(parts);
        if (auto kept = std::static_pointer_cast<Binding>(parsed.binding());
            kept && kept->shape == shape && sameRows(*kept, parts)) {
            b_ = std::move(kept);
            adopt(parts);
        } else {
            b_ = std::make_shared<Binding>();
            b_->shape = std::move(shape);
            b_->parts = std::move(parts);
            bind();
            parsed.keepBinding(b_);
        }
        if (needsOriginals()) keepOriginals();
    }

    RunResult run() {
        for (const Part& part : b_->parts) load(part);
        narrow_ = std::all_of(b_->terms.begin(), b_->terms.end(), narrow);
        // Until a pass runs, the terms hold what a load would give them again.
        bool loaded = true;
        for (const Step& step : binder_.steps) {
            Part& part = b_->parts.at(step.part);
            for (int cycle = 0; cycle < step.plan.cycles; ++cycle) {
                if (!std::exchange(loaded, false)) load(part);
                for (int pass = 1; pass <= step.plan.passes; ++pass)
                    evaluatePass(part, pass >= step.plan.firstWritingPass, true);
                if (step.plan.writeBack) evaluatePass(part, true, false);
            }
        }
        return finish();
    }

private:
    // The part's fields in the records and its rows in pass order, their terms not yet laid out.
    static Part shapePart(const PartBinder& binder, std::vector<db::Record>& records) {
        Part part{&binder, {}, {}, {}, {}, {}, {}};
        const db::TableDecl& decl = binder.table->decl();
        if (!records.empty()) {
            const db::Layout& layout = records.front().layout();
            for (const TermColumn& c : binder.columns) {
                part.columns.push_back(layout.at(c.field));
                part.targets.push_back(targetOf(decl.find(c.field), part.columns.back()));
            }
            const bool apart = !binder.texts.empty();
            if (apart && binder.texts.size() != records.size() * binder.formulas.size())
                throw std::invalid_argument("formula run: part " + binder.name +
                                            " needs a text per slot and row");
            for (const FormulaSlot& slot : binder.formulas) {
                part.formulaFields.push_back(apart ? kNoField : layout.at(slot.formulaField));
                part.slotColumns.push_back(findColumn(binder, slot.prefix));
            }
            const std::size_t rowIndex = layout.at(binder.rowField);
            part.rows.reserve(records.size());
            for (db::Record& r : records)
                part.rows.push_back({&r, rowNumberOf(r.at(rowIndex)), part.rows.size(), 0, 0, 0, -1, {}, {}});
        }
        const auto byNumber = [](const Row& a, const Row& b) { return a.number < b.number; };
        if (binder.byRowNumber && !std::is_sorted(part.rows.begin(), part.rows.end(), byNumber))
            std::stable_sort(part.rows.begin(), part.rows.end(), byNumber);
        return part;
    }

    // Everything binding depends on but the rows: the binder, the fields' places and precision.
    std::string shapeOf(const std::vector<Part>& parts) const {
        std::string shape;
        const auto add = [&](std::string_view text) { shape.append(text).push_back('\x1f'); };
        const auto addNumber = [&](std::size_t n) { add(std::to_string(n)); };
        const RunOptions& o = binder_.options;
        for (const bool flag : {o.absentRowIsZero, o.crossFormula, o.sharedRowCells})
            shape.push_back(flag ? '1' : '0');
        for (const auto& [alias, prefix] : binder_.aliases) add(alias), add(prefix);
        for (const Part& part : parts) {
            const PartBinder& b = *part.binder;
            add(b.name), add(b.rowField), addNumber(b.byRowNumber);
            for (const TermColumn& c : b.columns) add(c.prefix), add(c.field);
            for (const FormulaSlot& f : b.formulas) {
                add(f.formulaField), add(f.prefix);
                for (const auto& [from, to] : f.readAs) add(from), add(to);
            }
            for (const std::size_t c : part.columns) addNumber(c);
            for (const Target& t : part.targets)
                addNumber(static_cast<std::size_t>(t.decimals * 1000 + t.width));
            for (const std::size_t f : part.formulaFields) addNumber(f);
            shape.push_back('\x1e');
        }
        return shape;
    }

    static std::string_view formulaText(const Part& part, const Row& row, std::size_t slot) {
        if (part.formulaFields[slot] == kNoField)
            return trimmed(part.binder->texts[row.source * part.formulaFields.size() + slot]);
        return trimmed(row.record->at(part.formulaFields[slot]).text());
    }

    // Whether `parts` hold the rows `kept` was bound for: the same numbers and texts in the same order.
    static bool sameRows(const Binding& kept, const std::vector<Part>& parts) {
        std::size_t number = 0, text = 0;
        for (const Part& part : parts)
            for (const Row& row : part.rows) {
                if (number == kept.numbers.size() || kept.numbers[number++] != row.number) return false;
                for (std::size_t s = 0; s < part.formulaFields.size(); ++s)
                    if (text == kept.texts.size() || formulaText(part, row, s) != kept.texts[text++])
                        return false;
            }
        return number == kept.numbers.size() && text == kept.texts.size();
    }

    // Takes the kept binding for `parts`: their records and binders, no failure of an earlier run.
    void adopt(const std::vector<Part>& parts) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            Part& part = b_->parts[p];
            part.binder = parts[p].binder;
            for (std::size_t r = 0; r < part.rows.size(); ++r) {
                part.rows[r].record = parts[p].rows[r].record;
                part.rows[r].source = parts[p].rows[r].source;
            }
        }
        for (PassFormula& f : b_->passFormulas) f.failed = false;
    }

    void bind() {
        std::size_t rows = 0, cells = 0;
        for (const Part& part : b_->parts) {
            rows += part.rows.size();
            cells += part.rows.size() * part.binder->columns.size();
        }
        // The numbers' terms follow the cells'; most forms write a few numbers.
        b_->terms.reserve(cells + 64);
        termIndex_.reserve(rows);
        for (Part& part : b_->parts) layTerms(part);
        termIndex_.seal();
        for (const auto& [alias, prefix] : binder_.aliases)
            if (const auto known = prefixes_.find(prefix); known != prefixes_.end())
                prefixes_.try_emplace(alias, known->second);
        reserveFormulas();
        prepareReadings();
        for (Part& part : b_->parts)
            for (Row& row : part.rows) {
                b_->numbers.push_back(row.number);
                bindRow(part, row);
            }
    }

    // Room for every formula slot of every row, so that binding seldom moves what it has bound.
    void reserveFormulas() {
        std::size_t rows = 0, formulas = 0;
        for (const Part& part : b_->parts) {
            rows += part.rows.size();
            formulas += part.rows.size() * part.formulaFields.size();
        }
        b_->numbers.reserve(rows);
        b_->texts.reserve(formulas);
        b_->formulas.reserve(formulas);
        b_->passFormulas.reserve(formulas);
        // A sum has a few operands and is kept twice where some cancel.
        b_->sums.reserve(8 * formulas);
    }

    // A term per column of each row, found by the column's prefix and the row's number.
    void layTerms(Part& part) {
        for (const TermColumn& c : part.binder->columns) part.prefixes.push_back(prefixIndex(c.prefix));
        for (Row& row : part.rows) {
            row.firstTerm = static_cast<std::int32_t>(b_->terms.size());
            termIndex_.add(row.number, part.prefixes, row.firstTerm);
            b_->terms.resize(b_->terms.size() + part.prefixes.size());
        }
    }

    std::size_t prefixIndex(const std::string& prefix) {
        const auto [it, fresh] = prefixes_.try_emplace(prefix, prefixes_.size());
        return it->second;
    }

    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

    static std::size_t findColumn(const PartBinder& binder, const std::string& prefix) {
        for (std::size_t c = 0; c < binder.columns.size(); ++c)
            if (binder.columns[c].prefix == prefix) return c;
        return kNoColumn;
    }

    static std::size_t columnOf(const Part& part, const std::string& prefix) {
        const std::size_t column = findColumn(*part.binder, prefix);
        if (column == kNoColumn)
            throw std::invalid_argument("formula run: part " + part.binder->name + " has no column for " +
                                        prefix);
        return column;
    }

    static const std::string& readAs(const FormulaSlot& slot, const std::string& prefix) {
        for (const auto& [from, to] : slot.readAs)
            if (from == prefix) return to;
        return prefix;
    }

    void bindRow(const Part& part, Row& row) {
        row.firstFormula = static_cast<std::int32_t>(b_->formulas.size());
        std::vector<std::vector<std::int32_t>>& readings =
            resolved_[static_cast<std::size_t>(&part - b_->parts.data())];
        for (std::size_t s = 0; s < part.binder->formulas.size(); ++s) {
            const FormulaSlot& slot = part.binder->formulas[s];
            const std::string_view text = formulaText(part, row, s);
            const auto textIndex = static_cast<std::uint32_t>(b_->texts.size());
            b_->texts.add(text);
            if (text.empty()) continue;
            const std::size_t column =
                part.slotColumns[s] == kNoColumn ? columnOf(part, slot.prefix) : part.slotColumns[s];
            std::vector<std::int32_t>& resolved = readings[slot.readAs.empty() ? 0 : s + 1];
            PassFormula step{.term = termOf(part, row, column),
                             .cross = binder_.options.crossFormula && text == "-1"};
            std::string error;  // built only for a failure
            step.firstSum = static_cast<std::int32_t>(b_->sums.size());
            SumBinding sum{*this, slot, resolved, error, static_cast<std::size_t>(step.firstSum)};
            const ParsedFormulas::Parsed* p = parsed_.of(text, sum);
            const auto firstSlot = static_cast<std::int32_t>(b_->slots.size());
            if (p->plainSum) {
                endSum(step, error);
            } else {
                step.firstSum = -1;
                if (p->failed) error = parsed_.error(*p);
                if (error.empty())
                    for (const ParsedFormulas::Cell& cell : parsed_.cells(*p)) {
                        const std::int32_t term = cellTerm(slot, resolved, cell.prefix, cell.row, error);
                        if (!error.empty()) break;
                        b_->slots.push_back(term);
                    }
            }
            if (!error.empty()) {
                b_->slots.resize(static_cast<std::size_t>(firstSlot));
                row.bindFailures.push_back(
                    {part.binder->name, row.number, std::string(text), error, columnName(part, column)});
                row.failedColumns.push_back(column);
                continue;
            }
            std::int32_t tree = -1;
            if (const Formula* formula = parsed_.tree(*p)) {
                tree = static_cast<std::int32_t>(b_->trees.size());
                b_->trees.push_back({formula, firstSlot});
            }
            b_->formulas.push_back({textIndex, static_cast<std::uint32_t>(column), tree});
            b_->passFormulas.push_back(step);
            ++row.formulaCount;
        }
    }

    // Per part and reading, per prefix the store numbers, the prefix index a slot reads it as: kUnresolved
    // until first asked, kUnbound for none. The slots that rename nothing share reading 0, which stays small.
    static constexpr std::int32_t kUnresolved = -2, kUnbound = -1;
    void prepareReadings() {
        resolved_.resize(b_->parts.size());
        for (std::size_t p = 0; p < b_->parts.size(); ++p)
            resolved_[p].resize(b_->parts[p].binder->formulas.size() + 1);
    }

    // The prefix index that `slot` reads the store's prefix `name` as, kUnbound for none.
    std::int32_t resolvedPrefix(const FormulaSlot& slot, std::uint32_t name,
                                std::vector<std::int32_t>& resolved) const {
        if (name >= resolved.size()) resolved.resize(parsed_.prefixCount(), kUnresolved);
        if (resolved[name] == kUnresolved) {
            const auto known = prefixes_.find(readAs(slot, parsed_.prefix(name)));
            resolved[name] = known == prefixes_.end() ? kUnbound : static_cast<std::int32_t>(known->second);
        }
        return resolved[name];
    }

    // The term a formula of the row's column computes into.
    std::int32_t termOf(const Part& part, const Row& row, std::size_t column) const {
        const auto own = row.firstTerm + static_cast<std::int32_t>(column);
        if (!binder_.options.sharedRowCells) return own;
        const std::int32_t shared = termIndex_.find(part.prefixes[column], row.number);
        return shared == TermIndex::kNone ? own : shared;
    }

    // The term of the cell `prefix` (as the store numbers it) `row` that `slot` reads: kNoTerm for a cell of
    // an absent row that counts 0; `error` says why where the cell is not bound.
    [[gnu::always_inline]] std::int32_t cellTerm(const FormulaSlot& slot, std::vector<std::int32_t>& resolved,
                                                 std::uint32_t prefix, std::int64_t row,
                                                 std::string& error) const {
        if (prefix < resolved.size() && resolved[prefix] >= 0) {
            const std::int32_t term = termIndex_.find(static_cast<std::size_t>(resolved[prefix]), row);
            if (term != TermIndex::kNone) return term;
        }
        return unresolvedCellTerm(slot, resolved, prefix, row, error);
    }

    // cellTerm of a prefix not resolved yet or not bound, or of an absent row: apart, so that the common
    // case stays small enough to inline.
    [[gnu::noinline]] std::int32_t unresolvedCellTerm(const FormulaSlot& slot, std::vector<std::int32_t>& resolved,
                                                      std::uint32_t prefix, std::int64_t row,
                                                      std::string& error) const {
        const std::int32_t bound = resolvedPrefix(slot, prefix, resolved);
        if (bound == kUnbound) {
            error = fmt::format("{} «{}»", messages::kUnboundPrefix, parsed_.prefix(prefix));
            return kNoTerm;
        }
        const std::int32_t term = termIndex_.find(static_cast<std::size_t>(bound), row);
        if (term != TermIndex::kNone) return term;
        if (!binder_.options.absentRowIsZero) error = fmt::format("{} {}", messages::kAbsentRow, row);
        return kNoTerm;
    }

    // A plain sum's operands into the binding's sums as the store hands them, up to the first cell not
    // bound, whose reason goes to `error`; numbers become terms of their own, one per value, that no load
    // overwrites, and a cell of an absent row, adding 0, is left out.
    struct SumBinding {
        Run& run;
        const FormulaSlot& slot;
        std::vector<std::int32_t>& resolved;
        std::string& error;
        std::size_t firstSum;
        [[gnu::always_inline]] void take(const ParsedFormulas::SumOperand& o) {
            if (!error.empty()) return;
            const std::int32_t term =
                o.number ? run.numberTerm(o.index) : run.cellTerm(slot, resolved, o.index, o.row, error);
            if (term != kNoTerm && error.empty()) run.b_->sums.push_back(2 * term + (o.negative ? 1 : 0));
        }
        // A number taken keeps its term, unread.
        void drop() {
            run.b_->sums.resize(firstSum);
            error.clear();
        }
    };

    // Closes the sum bound from `step.firstSum` on, or drops it where `error` tells a cell not bound.
    void endSum(PassFormula& step, const std::string& error) {
        if (!error.empty()) {
            b_->sums.resize(static_cast<std::size_t>(step.firstSum));
            return;
        }
        step.endSum = static_cast<std::int32_t>(b_->sums.size());
        addNetSum(step);
    }

    // The term holding the store's number `index`, the same for every formula writing it.
    std::int32_t numberTerm(std::uint32_t index) {
        if (numberTerms_.size() < parsed_.numberCount()) numberTerms_.resize(parsed_.numberCount(), kNoTerm);
        std::int32_t& term = numberTerms_[static_cast<std::size_t>(index)];
        if (term == kNoTerm) {
            term = static_cast<std::int32_t>(b_->terms.size());
            b_->terms.push_back(parsed_.number(static_cast<std::int32_t>(index)));
        }
        return term;
    }

    // The sum with each operand and the first later one of the same term and the other sign left out; kept
    // only where some cancel. What is left is what every term adds net, in the order written.
    void addNetSum(PassFormula& step) {
        const std::int32_t operands = step.endSum - step.firstSum;
        if (operands > kMostNetOperands) return;
        const auto first = static_cast<std::size_t>(step.firstSum);
        const SignedTerm* sum = b_->sums.data() + first;
        std::uint64_t gone = 0;  // a bit per cancelled operand
        const auto isGone = [&](std::int32_t i) { return (gone >> i & 1) != 0; };
        for (std::int32_t i = 0; i < operands; ++i) {
            if (isGone(i)) continue;
            for (std::int32_t j = i + 1; j < operands; ++j)
                if (!isGone(j) && sum[j] == (sum[i] ^ 1)) {
                    gone |= std::uint64_t(1) << i | std::uint64_t(1) << j;
                    break;
                }
        }
        if (gone == 0) return;
        for (std::int32_t i = 0; i < operands; ++i)
            if (!isGone(i)) {
                const SignedTerm kept = b_->sums[first + static_cast<std::size_t>(i)];
                b_->sums.push_back(kept);
            }
        step.endNet = static_cast<std::int32_t>(b_->sums.size());
    }

    // While every term stays within 2^120 in magnitude, no partial sum of kMostNetOperands of them
    // overflows, and a sum may leave out what cancels. Told by the high half alone: within -2^56..2^56-1.
    static constexpr std::int32_t kMostNetOperands = 64;
    static bool narrow(Exact value) {
        const auto high = static_cast<std::uint64_t>(value.mantissa() >> 64);
        return (high + (std::uint64_t(1) << 56)) >> 57 == 0;
    }

    Exact valueOf(const PassFormula& step, std::size_t formula) const {
        if (step.firstSum < 0) {
            const BoundTree& t = b_->trees[static_cast<std::size_t>(b_->formulas[formula].tree)];
            return evaluate(
                *t.formula,
                std::span(b_->slots).subspan(static_cast<std::size_t>(t.firstSlot), t.formula->cells.size()),
                b_->terms);
        }
        const Exact* terms = b_->terms.data();
        const SignedTerm* sums = b_->sums.data();
        const bool net = narrow_ && step.endNet >= 0;
        Exact total;
        for (std::int32_t i = net ? step.endSum : step.firstSum; i < (net ? step.endNet : step.endSum); ++i) {
            const SignedTerm t = sums[i];
            const Exact value = terms[t >> 1];
            total = (t & 1) != 0 ? total - value : total + value;
        }
        return total;
    }

    bool startsAtZero(const Row& row) const {
        return binder_.options.formulaRows == FormulaRowStart::Zero && row.formulaCount > 0 &&
               row.bindFailures.empty();
    }

    void load(const Part& part) {
        for (const Row& row : part.rows) {
            const bool zero = startsAtZero(row);
            for (std::size_t c = 0; c < part.columns.size(); ++c) {
                Exact& term = b_->terms[static_cast<std::size_t>(row.firstTerm) + c];
                const db::Decimal cell = row.record->at(part.columns[c]).decimal();
                term = zero || (binder_.options.crossCellsZero && isCrossMark(cell))
                           ? Exact()
                           : Exact::fromDecimal(cell);
            }
        }
    }

    // The trees' nodes lie apart from what the passes walk: the row's are fetched while its sums are
    // evaluated.
    void fetchTrees(const Row& row) const {
        constexpr std::size_t kLine = 64, kMostBytes = 8 * kLine;
        const auto first = static_cast<std::size_t>(row.firstFormula);
        for (std::size_t i = first; i < first + static_cast<std::size_t>(row.formulaCount); ++i) {
            if (b_->passFormulas[i].firstSum >= 0) continue;
            const std::vector<Node>& nodes =
                b_->trees[static_cast<std::size_t>(b_->formulas[i].tree)].formula->nodes;
            const char* at = reinterpret_cast<const char*>(nodes.data());
            const std::size_t bytes = nodes.size() * sizeof(Node);
            for (std::size_t k = 0; k < bytes && k < kMostBytes; k += kLine) __builtin_prefetch(at + k);
        }
    }

    // `updateTerms` false: the results go to the cells only, no later formula sees them.
    void evaluatePass(Part& part, bool write, bool updateTerms) {
        // Most passes leave the cells alone: a loop of their own spares them the test a formula.
        if (write || binder_.options.roundTerms)
            evaluateRows<true>(part, write, updateTerms);
        else
            evaluateRows<false>(part, write, updateTerms);
    }

    template <bool kTouchesCells>
    void evaluateRows(Part& part, bool write, bool updateTerms) {
        const bool keepCross = binder_.options.keepCrossedCells;
        const bool round = binder_.options.roundTerms;
        Exact* terms = b_->terms.data();
        for (Row& row : part.rows) {
            if (!row.bindFailures.empty() && binder_.options.failureKeepsRow) continue;
            const auto first = static_cast<std::size_t>(row.firstFormula);
            fetchTrees(row);
            for (std::size_t i = first; i < first + static_cast<std::size_t>(row.formulaCount); ++i) {
                PassFormula& step = b_->passFormulas[i];
                if (step.cross) {
                    if (write) row.record->at(part.targets[b_->formulas[i].column].index) = db::Decimal(-1);
                    if (updateTerms) terms[step.term] = Exact();
                    continue;
                }
                try {
                    // The result stays in registers: a 128-bit value stored in halves and read back
                    // whole stalls the next formula.
                    Exact result = valueOf(step, i);
                    if constexpr (kTouchesCells) {
                        const Target& target = part.targets[b_->formulas[i].column];
                        db::Value& cell = row.record->at(target.index);
                        if (write && !(keepCross && cell.decimal().isCross()))
                            cell = storedAmount(result, target.decimals, target.width,
                                                row.record->nameAt(target.index));
                        if (round) result = roundedTerm(result, target.decimals);
                    }
                    if (updateTerms) {
                        terms[step.term] = result;
                        narrow_ = narrow_ & narrow(result);  // no branch a formula
                    }
                    if (step.failed) {
                        step.failed = false;
                        lastErrors_.erase(i);
                    }
                } catch (const FormulaError& e) {
                    step.failed = true;
                    lastErrors_[i] = e.what();
                }
            }
        }
    }

    RunResult finish() {
        RunResult result;
        for (Part& part : b_->parts) {
            for (Row& row : part.rows) {
                std::vector<FormulaFailure> failures = row.bindFailures;
                std::vector<std::size_t> columns = row.failedColumns;
                const auto first = static_cast<std::size_t>(row.firstFormula);
                for (std::size_t i = first; i < first + static_cast<std::size_t>(row.formulaCount); ++i)
                    if (b_->passFormulas[i].failed) {
                        const BoundFormula& f = b_->formulas[i];
                        failures.push_back({part.binder->name, row.number, std::string(b_->texts[f.text]),
                                            lastErrors_.at(i), columnName(part, f.column)});
                        columns.push_back(f.column);
                    }
                if (failures.empty()) continue;
                if (binder_.options.failureKeepsRow)
                    restore(part, row);
                else
                    for (const std::size_t column : columns) restoreCell(part, row, column);
                for (FormulaFailure& failure : failures)
                    if (std::find(result.failures.begin(), result.failures.end(), failure) ==
                        result.failures.end())
                        result.failures.push_back(std::move(failure));
            }
        }
        return result;
    }

    // Whether a failure may leave a cell to restore. Not where a failure keeps only the failing formula's
    // cell and each part is evaluated in one step of one cycle whose last evaluation alone writes: that
    // cell was never written.
    bool needsOriginals() const {
        if (binder_.options.failureKeepsRow) return true;
        std::vector<int> steps(b_->parts.size());
        for (const Step& step : binder_.steps) {
            const PassPlan& plan = step.plan;
            const bool lastAloneWrites =
                plan.writeBack ? plan.firstWritingPass > plan.passes : plan.firstWritingPass >= plan.passes;
            if (++steps.at(step.part) > 1 || plan.cycles > 1 || !lastAloneWrites) return true;
        }
        return false;
    }

    // Keeps the cells of every formula row before the passes, so that a failed row can be restored.
    void keepOriginals() {
        std::size_t cells = 0;
        for (const Part& part : b_->parts) cells += part.rows.size() * part.columns.size();
        originals_.reserve(cells);
        for (Part& part : b_->parts)
            for (Row& row : part.rows)
                if (row.formulaCount > 0 || !row.bindFailures.empty()) {
                    row.firstOriginal = static_cast<std::int32_t>(originals_.size());
                    for (std::size_t index : part.columns) originals_.push_back(row.record->at(index));
                }
    }

    void restore(const Part& part, Row& row) const {
        if (row.firstOriginal < 0) return;
        for (std::size_t c = 0; c < part.columns.size(); ++c)
            row.record->at(part.columns[c]) = originals_[static_cast<std::size_t>(row.firstOriginal) + c];
    }

    // The failing formula's column, named where its cell alone is kept.
    std::string columnName(const Part& part, std::size_t column) const {
        return binder_.options.failureKeepsRow ? std::string() : part.binder->columns[column].prefix;
    }

    void restoreCell(const Part& part, const Row& row, std::size_t column) const {
        if (originals_.empty()) return;  // never written
        row.record->at(part.columns[column]) =
            originals_[static_cast<std::size_t>(row.firstOriginal) + column];
    }

    const FormBinder& binder_;
    ParsedFormulas& parsed_;
    std::shared_ptr<Binding> b_;
    std::vector<db::Value> originals_;
    // By formula, the errors of those failing in their last evaluation.
    std::unordered_map<std::size_t, std::string> lastErrors_;
    std::vector<std::vector<std::vector<std::int32_t>>> resolved_;  // per part and reading, of prepareReadings
    std::vector<std::int32_t> numberTerms_;                         // by the store's number, of numberTerm
    bool narrow_ = true;  // every term narrow
    TermIndex termIndex_;
    text::TextMap<std::size_t> prefixes_;
};

}  // namespace

RunResult computeFormulas(const FormBinder& binder, std::vector<std::vector<db::Record>>& rows,
                          ParsedFormulas* parsed) {
    if (parsed) return Run(binder, rows, *parsed).run();
    ParsedFormulas once;
    return Run(binder, rows, once).run();
}

}  // namespace pelt::framework::formula
