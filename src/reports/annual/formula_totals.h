#pragma once
// A totalling by row formulas over rows read first, so that a form can leave some formula texts out
// (and add its own steps) before the changed cells are written in one transaction.
#include <functional>
#include <vector>

#include "framework/formula/run.h"

namespace pelt::reports::annual {

// Which formula texts of a row the run takes; the others count as empty.
using FormulaFilter = std::function<void(std::size_t part, db::Record& row)>;

// Reads the parts' rows, filters them, computes and writes the cells of the binder's columns that
// changed; `after` runs inside the same transaction.
framework::formula::RunResult totalByFormulas(const framework::formula::FormBinder& binder,
                                              const FormulaFilter& filter,
                                              const std::function<void()>& after);

}  // namespace pelt::reports::annual
