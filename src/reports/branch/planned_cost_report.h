#pragma once
// The planned full cost report of one date: its lines are the value rows of zatr_plan_vuz joined to their
// book row of zatr_plan or to their factory, keeping the book's rows and the rows of factories in use, in
// row-code order. Lines are created from the book and the factory blocks, typed, pulled by the rules,
// recomputed (block totals, the book's formulas in five passes, the fixed block computations), summed
// over the subordinates (with the averaged block), rounded, divided by 1000 and zeroed.
#include <optional>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/planned_cost_layout.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

struct PlannedCostLine {
    int nstr = 0;
    std::string num;
    std::string cname;
    std::string edizm;
    std::array<db::Decimal, 3> values{};
    bool isSum = false;
    bool bold = false;
    bool heading = false;
    std::string pkey;
};

// What a search looks through in a line of the grid set: code, number, name, unit and the three values
// as whole numbers, joined with "|".
std::string plannedCostSearchText(const db::Record& line);

class PlannedCostReport : public LetterMapReport {
public:
    // `subordinates` is the number of direct subordinates of the organisation. Throws db::DbError when
    // the branch database lacks zatr_plan_vuz, zatr_plan or factory.
    PlannedCostReport(db::Container& branch, text::Date date, int subordinates);

    std::vector<PlannedCostLine> lines() const;
    // The book's rows without a line, the factory blocks' rows without one, then every line of a book row
    // renumbered to its code; one transaction. Gives how many lines were added.
    int addFromBook() override;
    // Block totals, five passes of the book's formulas (the subordinates' cells kept when there are
    // subordinates) and the fixed block computations, written in one transaction.
    framework::formula::RunResult evaluate() override;
    // The subordinates' lines added or subtracted by row code, the averaged block averaged on adding and
    // its averaging undone on subtracting; the formulas are not run.
    std::optional<framework::formula::RunResult> sumSubordinates(
        const std::vector<framework::consolidation::OrgLink>& subordinates, int op) override;

    // To three decimals.
    void divideBy1000() override;
    // The three values of the lines shown set to 0.
    void setNull() override;

private:
    std::vector<db::Record> evaluationSet() const override;
    // The live factories ordered by code.
    std::vector<db::Record> factories() const;
    int usedFactories() const;

    int subordinates_;
    db::Table book_;
    db::Table factory_;
};

}  // namespace pelt::reports::branch
