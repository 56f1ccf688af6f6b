#pragma once
// A totalling by row formulas over rows read first, so that a form can leave some formula texts out
// (and add its own steps) before the changed cells are written in one transaction.
#include <functional>
#include <vector>

#include "framework/formula/run.h"
#include "framework/report/report_condition.h"

namespace pelt::reports::annual {

// The book rows whose formulas the annual forms take.
inline constexpr std::int64_t kBookFormulaRows = 1000;

// Which formula texts of a row the run takes; the others count as empty.
using FormulaFilter = std::function<void(std::size_t part, db::Record& row)>;

// Reads the parts' rows, filters them, computes and writes the cells of the binder's columns that
// changed; `after` runs inside the same transaction.
framework::formula::RunResult totalByFormulas(const framework::formula::FormBinder& binder,
                                              const FormulaFilter& filter,
                                              const std::function<void()>& after);

// A one-table form totalled by its formulas: the book's formulas (rows up to 1000) copied into the rows
// of `shown` (not without a book), then `formula2` computes the term s of `field` by `plan` in
// ascending row number.
framework::formula::RunResult totalByBook(db::Table& report, const framework::report::ReportCondition& shown,
                                          const db::Table* book, std::string field,
                                          framework::formula::PassPlan plan,
                                          framework::formula::FormulaRowStart start,
                                          const std::function<void()>& after = {});

}  // namespace pelt::reports::annual
