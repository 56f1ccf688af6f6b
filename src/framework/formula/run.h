#pragma once
// A totalling by row formulas. Every formula is parsed and bound first; the passes then store each
// result at once, in its term and, rounded half away from zero to the field, in its cell. A crossed
// cell (-1) enters as 0; a crossed formula cell keeps its mark while its term carries the result.
// A row whose formula does not parse, names an unknown prefix or fails in its last evaluation (zero
// divisor, overflow, a result wider than the field) keeps its cells (or, by option, that formula's
// cell alone) and is listed in the result.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/formula/binder.h"
#include "framework/formula/parsed_formulas.h"
#include "platform/db/record.h"

namespace pelt::framework::formula {

struct FormulaFailure {
    std::string part;
    std::int64_t row = 0;
    std::string formula;
    std::string reason;
    std::string column = {};  // the prefix the formula computes, where its cell alone is kept
    friend bool operator==(const FormulaFailure&, const FormulaFailure&) = default;
};

struct RunResult {
    std::vector<FormulaFailure> failures;
    // The one message listing the failures; empty when there are none.
    std::string message() const;
};

// The run over rows already read, one vector per part of `binder`, in the parts' order; the cells
// of the rows are updated in place. Texts are parsed into `parsed` when given, so that the runs of
// one form sharing it read each text once; otherwise each run parses its own.
RunResult computeFormulas(const FormBinder& binder, std::vector<std::vector<db::Record>>& rows,
                          ParsedFormulas* parsed = nullptr);

// Reads the parts' rows, computes them and writes the changed cells in one transaction: a failed write
// leaves every table as it was and throws.
RunResult runFormulas(const FormBinder& binder, ParsedFormulas* parsed = nullptr);

// Writes the cells of the binder's term columns that differ between `before` and `after` (rows read
// and computed per part, in the same order); the caller holds the transaction.
void writeChangedCells(const FormBinder& binder, const std::vector<std::vector<db::Record>>& before,
                       const std::vector<std::vector<db::Record>>& after);

}  // namespace pelt::framework::formula
