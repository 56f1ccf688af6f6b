#pragma once
// The window's rows of a report table, read once, whose cells an import replaces.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::treasury::imports {

std::int64_t wholeOf(const db::Record& record, std::string_view field);
bool isCrossed(const db::Record& record, std::string_view field);

// The end message of an import that filled `cells` cells of the report.
std::string filledCellsMessage(std::size_t cells);

class ReportCells {
public:
    ReportCells(db::Table& report, const framework::report::ReportCondition& window);

    // Writes the values into every row that `pick` chooses, in the table and in the rows held here; a
    // crossed cell keeps its cross.
    void set(const std::function<bool(const db::Record&)>& pick,
             const std::vector<std::pair<std::string, db::Decimal>>& values);

    // The positions of the rows held, by the whole numbers of fields `a` and `b`, in row order.
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<std::size_t>> positionsBy(
        std::string_view a, std::string_view b) const;
    // Writes the values into the rows held at those positions, as set() does.
    void setAt(std::span<const std::size_t> positions,
               const std::vector<std::pair<std::string, db::Decimal>>& values);

    // The cells given an amount other than 0, each counted once.
    std::size_t filledCells() const { return filled_.size(); }

private:
    void write(db::Record& row, const std::vector<std::pair<std::string, db::Decimal>>& values);

    db::Table& report_;
    std::vector<db::Record> rows_;
    std::set<std::pair<std::int64_t, std::string>> filled_;
};

}  // namespace pelt::reports::treasury::imports
