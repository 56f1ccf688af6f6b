/*
 * Reads a report window's rows once, then writes sums to both the held rows and the table. Callers
 * choose rows by a predicate or by positions grouped beforehand, and either way write() does the
 * work. No transaction is opened here, so a caller that wants all or nothing holds one around the
 * calls.
 */
#include "reports/treasury/imports/report_cells.h"

#include "framework/report/cells.h"

namespace pelt::reports::treasury::imports {

std::int64_t wholeOf(const db::Record& record, std::string_view field) {
    return framework::report::wholeOf(record[field]);
}

bool isCrossed(const db::Record& record, std::string_view field) {
    return framework::report::isCrossCell(record[field]);
}

std::string filledCellsMessage(std::size_t cells) {
    if (cells == 0)
        return "Імпорт завершено, але файли не містять сум цього звіту: жодної клітинки не заповнено.";
    return "Імпорт завершено: заповнено клітинок — " + std::to_string(cells) + ".";
}

ReportCells::ReportCells(db::Table& report, const framework::report::ReportCondition& window)
    : report_(report), rows_(report.fetch(window.toQuery(report.decl()))) {}

void ReportCells::set(const std::function<bool(const db::Record&)>& pick,
                      const std::vector<std::pair<std::string, db::Decimal>>& values) {
    for (db::Record& r : rows_)
        if (pick(r)) write(r, values);
}

std::map<std::pair<std::int64_t, std::int64_t>, std::vector<std::size_t>> ReportCells::positionsBy(
    std::string_view a, std::string_view b) const {
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<std::size_t>> positions;
    // Rows that share both numbers gather under one key, so setAt() can give them all the same
    // values.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        positions[{wholeOf(rows_[i], a), wholeOf(rows_[i], b)}].push_back(i);
    return positions;
}

void ReportCells::setAt(std::span<const std::size_t> positions,
                        const std::vector<std::pair<std::string, db::Decimal>>& values) {
    // Positions stay valid because rows_ is neither resized nor reordered after construction; at()
    // throws on one out of range.
    for (const std::size_t i : positions) write(rows_.at(i), values);
}

void ReportCells::write(db::Record& r, const std::vector<std::pair<std::string, db::Decimal>>& values) {
    db::FieldValues changes;
    for (const auto& [field, value] : values) {
        if (isCrossed(r, field)) continue;
        r[field] = value;
        changes.emplace_back(field, value);
        // The set holds cells, not writes: 5 and then 7 in one cell count once, and a later 0
        // takes it out again.
        if (value.isZero())
            filled_.erase({r.recno(), field});
        else
            filled_.insert({r.recno(), field});
    }
    // A row whose given cells are all crossed gets no update.
    if (!changes.empty()) report_.update(r.recno(), changes);
}

}  // namespace pelt::reports::treasury::imports
