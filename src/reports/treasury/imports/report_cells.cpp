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
    for (db::Record& r : rows_) {
        if (!pick(r)) continue;
        db::FieldValues changes;
        for (const auto& [field, value] : values) {
            if (isCrossed(r, field)) continue;
            r[field] = value;
            changes.emplace_back(field, value);
            if (value.isZero())
                filled_.erase({r.recno(), field});
            else
                filled_.insert({r.recno(), field});
        }
        if (!changes.empty()) report_.update(r.recno(), changes);
    }
}

}  // namespace pelt::reports::treasury::imports
