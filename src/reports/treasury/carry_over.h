#pragma once
// "Проставить на начало": last year's closing amounts of a report carried into the opening cells of
// the report on screen, row number by row number.
#include <string>
#include <utility>
#include <vector>

#include "framework/report/report_form.h"

namespace pelt::reports::treasury {

struct CarryOver {
    // Each opening cell with the closing cell of last year that fills it.
    std::vector<std::pair<std::string, std::string>> cells;
    // The period kinds of last year's 31 December report, the first one that has rows taken.
    std::vector<std::int64_t> periodKinds = {3};
    // The table of the same report database that last year's report is read from; empty: the form's own.
    std::string sourceTable = {};
};

// Takes the rows of 31 December of the year before the report date with the window's report type,
// KPK, budget kind and recipients flag, of the first period kind of `rule` that has any; sums each
// closing cell per row number and writes the sum into the opening cell of every row on screen with
// that row number, crossed cells left as they are. One transaction; nothing is written without such a
// report. Returns whether last year's report was found.
bool carryOpening(framework::report::ReportForm& form, const CarryOver& rule);

}  // namespace pelt::reports::treasury
