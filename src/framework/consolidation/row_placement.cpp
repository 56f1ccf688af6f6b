#include "framework/consolidation/row_placement.h"

#include "framework/report/cells.h"

namespace pelt::framework::consolidation {

RowPlacement::RowPlacement(db::Table& table, std::vector<db::Record> rows, const report::CarryUp& carry,
                           RowHook hook, int op)
    : table_(table),
      carry_(carry),
      hook_(std::move(hook)),
      op_(op),
      key_(carry.key),
      leftOut_(carry.leftOut.begin(), carry.leftOut.end()) {
    if (appends()) return;
    targetKey_ = key_.bind(*table.layout());
    for (db::Record& row : rows) add(std::move(row));
}

bool RowPlacement::appends() const {
    return carry_.policy == report::CarryPolicy::Append || carry_.policy == report::CarryPolicy::Copy;
}

std::size_t RowPlacement::add(db::Record row) {
    const std::size_t at = rows_.size();
    byKey_[targetKey_->of(row)].push_back(at);
    rows_.push_back(std::move(row));
    return at;
}

void RowPlacement::beginSource(const db::Layout& layout, const OrgLink& org) {
    org_ = &org;
    nstrAt_ = layout.find("nstr");
    kekvAt_ = layout.find("kekv");
    if (appends()) return;
    sourceKey_ = key_.bind(layout);
    merge_ = hook_(*table_.layout(), layout);
}

void RowPlacement::place(const db::Record& row) {
    if (appends()) {
        append(row);
    } else {
        merge(row);
    }
}

void RowPlacement::merge(const db::Record& row) {
    const std::string key = sourceKey_->of(row);
    const auto found = byKey_.find(key);
    if (found != byKey_.end()) {
        for (const std::size_t at : found->second)
            if (merge_(rows_[at], row, op_)) return;
    } else if (make_) {
        if (merge_(rows_[add(make_(row))], row, op_)) return;
    }
    unmatched_.push_back({org_->name, nstrAt_ ? report::wholeOf(row.at(*nstrAt_)) : 0,
                          kekvAt_ ? report::wholeOf(row.at(*kekvAt_)) : 0});
}

void RowPlacement::append(const db::Record& row) {
    const std::int64_t nstr = nstrAt_ ? report::wholeOf(row.at(*nstrAt_)) : 0;
    if (leftOut_.contains(nstr)) return;
    db::Record copy = row;
    if (const auto at = copy.layout().find("pkey")) copy.at(*at) = db::Value{};
    if (const auto at = copy.layout().find("is_sum")) copy.at(*at) = appendedSum_;
    if (carry_.policy == report::CarryPolicy::Copy && nstrAt_) copy.at(*nstrAt_) = ++lastNumber_;
    table_.insert(copy);
}

}  // namespace pelt::framework::consolidation
