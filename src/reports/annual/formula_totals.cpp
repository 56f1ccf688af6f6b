/*
 * Fetches the rows of every part, computes them in memory and writes the changed cells together
 * with the caller's extra step under one commit. The binder needs at least one part, since the
 * first one's table supplies the container.
 */
#include "reports/annual/formula_totals.h"

#include "platform/db/transaction.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;

formula::RunResult totalByFormulas(const formula::FormBinder& binder, const FormulaFilter& filter,
                                   const std::function<void()>& after) {
    std::vector<std::vector<db::Record>> rows;
    for (std::size_t p = 0; p < binder.parts.size(); ++p) {
        rows.push_back(binder.parts[p].table->fetch(binder.parts[p].rows));
        if (filter)
            for (db::Record& r : rows.back()) filter(p, r);
    }
    // Copied after the filter, so a formula text it blanked is equal in both sets and does not
    // look like a change.
    const auto stored = rows;
    formula::RunResult result = formula::computeFormulas(binder, rows);
    db::Transaction tx(binder.parts.front().table->container());
    formula::writeChangedCells(binder, stored, rows);
    if (after) after();
    tx.commit();
    return result;
}

}  // namespace pelt::reports::annual
