#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "framework/formula/evaluate.h"
#include "framework/formula/messages.h"
#include "framework/formula/parser.h"
#include "framework/formula/run.h"

namespace pelt::framework::formula {
namespace {

struct Parsed {
    std::optional<Formula> formula;
    std::string error;
};

// A field written by a prefix: where it sits in the records and what it can hold.
struct Target {
    std::size_t index;
    int decimals;
    int width;  // 0 when the width is not checked
};

struct BoundFormula {
    const Formula* formula;
    std::string text;
    std::vector<std::int32_t> slots;
    std::int32_t term;
    const Target* target;
    std::string lastError;
};

struct Row {
    db::Record* record;
    std::int64_t number;
    std::vector<std::int32_t> terms;  // one per column of the part
    std::vector<BoundFormula> formulas;
    std::vector<FormulaFailure> bindFailures;
    std::vector<db::Value> original;  // the cells of a formula row before the passes, one per column
};

// A term by its prefix (index into the known prefixes) and row number.
struct TermKey {
    std::size_t prefix;
    std::int64_t row;
    friend bool operator==(const TermKey&, const TermKey&) = default;
};

struct TermKeyHash {
    std::size_t operator()(const TermKey& k) const {
        return std::hash<std::int64_t>()(k.row) * 31 + k.prefix;
    }
};

struct Part {
    const PartBinder* binder;
    std::vector<std::size_t> columns;  // record index of each column's field
    std::vector<Target> targets;       // per column
    std::vector<Row> rows;             // in pass order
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
    Run(const FormBinder& binder, std::vector<std::vector<db::Record>>& rows) : binder_(binder) {
        if (rows.size() != binder.parts.size())
            throw std::invalid_argument("formula run: one row vector per part is needed");
        for (std::size_t p = 0; p < rows.size(); ++p) preparePart(binder.parts[p], rows[p]);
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
        Part part{&binder, {}, {}, {}};
        const db::TableDecl& decl = binder.table->decl();
        if (!records.empty()) {
            const db::Layout& layout = records.front().layout();
            for (const TermColumn& c : binder.columns) {
                part.columns.push_back(layout.at(c.field));
                part.targets.push_back(targetOf(decl.field(c.field), part.columns.back()));
            }
            const std::size_t rowIndex = layout.at(binder.rowField);
            part.rows.reserve(records.size());
            for (db::Record& r : records)
                part.rows.push_back({&r, rowNumberOf(r.at(rowIndex)), {}, {}, {}, {}});
        }
        for (const TermColumn& c : binder.columns) prefixIndex(c.prefix);
        const auto byNumber = [](const Row& a, const Row& b) { return a.number < b.number; };
        if (binder.byRowNumber && !std::is_sorted(part.rows.begin(), part.rows.end(), byNumber))
            std::stable_sort(part.rows.begin(), part.rows.end(), byNumber);
        for (Row& row : part.rows) {
            for (const TermColumn& c : binder.columns) {
                row.terms.push_back(static_cast<std::int32_t>(terms_.size()));
                slotOf_[{prefixIndex(c.prefix), row.number}] = row.terms.back();
                terms_.emplace_back();
            }
        }
        parts_.push_back(std::move(part));
    }

    std::size_t prefixIndex(const std::string& prefix) {
        const auto [it, fresh] = prefixes_.try_emplace(prefix, prefixes_.size());
        return it->second;
    }

    const Parsed& parsed(const std::string& text) {
        auto [it, fresh] = cache_.try_emplace(text);
        if (fresh) {
            try {
                it->second.formula = parseFormula(text);
            } catch (const ParseError& e) {
                it->second.error = e.what();
            }
        }
        return it->second;
    }

    std::size_t columnOf(const Part& part, const std::string& prefix) const {
        for (std::size_t c = 0; c < part.binder->columns.size(); ++c)
            if (part.binder->columns[c].prefix == prefix) return c;
        throw std::invalid_argument("formula run: part " + part.binder->name + " has no column for " +
                                    prefix);
    }

    void bindRow(const Part& part, Row& row) {
        for (const FormulaSlot& slot : part.binder->formulas) {
            const std::string text(trimmed(row.record->operator[](slot.formulaField).text()));
            if (text.empty()) continue;
            const std::size_t column = columnOf(part, slot.prefix);
            std::string error;
            std::vector<std::int32_t> slots;
            const Parsed& p = parsed(text);
            if (!p.formula) error = p.error;
            for (std::size_t i = 0; error.empty() && i < p.formula->cells.size(); ++i) {
                const CellName& cell = p.formula->cells[i];
                std::string prefix = cell.prefix;
                for (const auto& [from, to] : slot.readAs)
                    if (from == prefix) {
                        prefix = to;
                        break;
                    }
                const auto known = prefixes_.find(prefix);
                const auto found =
                    known == prefixes_.end() ? slotOf_.end() : slotOf_.find({known->second, cell.row});
                if (known == prefixes_.end()) {
                    error = fmt::format("{} «{}»", messages::kUnboundPrefix, cell.prefix);
                } else if (found != slotOf_.end()) {
                    slots.push_back(found->second);
                } else if (binder_.options.absentRowIsZero) {
                    slots.push_back(kNoTerm);
                } else {
                    error = fmt::format("{} {}", messages::kAbsentRow, cell.row);
                }
            }
            if (!error.empty()) {
                row.bindFailures.push_back({part.binder->name, row.number, text, error});
                continue;
            }
            row.formulas.push_back(
                {&*p.formula, text, std::move(slots), row.terms[column], &part.targets[column], {}});
        }
    }

    bool startsAtZero(const Row& row) const {
        return binder_.options.formulaRows == FormulaRowStart::Zero && !row.formulas.empty() &&
               row.bindFailures.empty();
    }

    void load(const Part& part) {
        for (const Row& row : part.rows) {
            const bool zero = startsAtZero(row);
            for (std::size_t c = 0; c < part.columns.size(); ++c) {
                Exact& term = terms_[static_cast<std::size_t>(row.terms[c])];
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
                    const Exact result = evaluate(*f.formula, f.slots, terms_);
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
                        failures.push_back({part.binder->name, row.number, f.text, f.lastError});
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
    std::vector<Part> parts_;
    std::vector<Exact> terms_;
    std::unordered_map<TermKey, std::int32_t, TermKeyHash> slotOf_;
    std::map<std::string, std::size_t, std::less<>> prefixes_;
    std::unordered_map<std::string, Parsed> cache_;
};

}  // namespace

RunResult computeFormulas(const FormBinder& binder, std::vector<std::vector<db::Record>>& rows) {
    return Run(binder, rows).run();
}

}  // namespace pelt::framework::formula
