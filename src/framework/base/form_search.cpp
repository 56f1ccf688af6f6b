/*
 * Searches and filters one table by comparing upper-case keys with the joined search text of its
 * rows. Both searches walk shownRows, so they see only rows that pass the current filter;
 * do_search also remembers its text and last row for the next call.
 */
#include "framework/base/form_search.h"

#include "platform/db/machine_order.h"
#include "platform/text/trim.h"

namespace pelt::framework {

std::vector<db::Record> FormSearch::shownRows() const {
    std::vector<db::Record> rows;
    if (!active()) return rows;
    for (auto cursor = area_.table->select(area_.rows); cursor.next();)
        if (passesFilter(cursor.record())) rows.push_back(cursor.record());
    return rows;
}

bool FormSearch::passesFilter(const db::Record& row) const {
    return filter_.empty() || rowSearchText(area_.filterExpr, row).find(filter_) != std::string::npos;
}

// Rows up to and including `after` are skipped by record number. If that row is no longer shown,
// for instance after a new filter, the skipping never ends and the result is nullopt.
std::optional<std::int64_t> FormSearch::firstMatch(std::string_view key,
                                                   std::optional<std::int64_t> after) const {
    bool looking = !after;
    for (const db::Record& row : shownRows()) {
        if (!looking) {
            looking = row.recno() == *after;
            continue;
        }
        if (rowSearchText(area_.searchExpr, row).find(key) != std::string::npos) return row.recno();
    }
    return std::nullopt;
}

SearchStop FormSearch::do_search(std::string_view entered) {
    const std::string_view trimmed = text::trimBlanks(entered);
    if (!active() || trimmed.empty()) return {};
    const bool goesOn = trimmed == lastText_ && lastFound_;
    // lastFound_ changes only on a hit, so repeating a search past its last match keeps reporting
    // that match.
    if (auto found = firstMatch(db::keyText(trimmed), goesOn ? lastFound_ : std::nullopt)) lastFound_ = found;
    lastText_ = std::string(trimmed);
    return {true, lastFound_};
}

SearchStop FormSearch::do_new_search(std::string_view entered) const {
    const std::string_view trimmed = text::trimBlanks(entered);
    if (!active() || trimmed.empty()) return {};
    return {true, firstMatch(db::keyText(trimmed), std::nullopt)};
}

void FormSearch::do_filter(std::string_view entered) {
    if (active()) filter_ = db::keyText(entered);
}

}  // namespace pelt::framework
