#include "framework/consolidation/row_placement.h"

#include "framework/consolidation/ancestor_rows.h"
#include "framework/report/cells.h"

namespace pelt::framework::consolidation {

RowPlacement::RowPlacement(db::Table& table, std::vector<db::Record> rows, const report::CarryUp& carry,
                           RowHook hook, int op, KeyHook keys)
    : table_(table),
      carry_(carry),
      hook_(std::move(hook)),
      op_(op),
      keys_(std::move(keys)),
      key_(carry.key),
      leftOut_(carry.leftOut.begin(), carry.leftOut.end()) {
    if (isList(carry_)) return;
    if (keys_)
        targetKeyOf_ = keys_(table);
    else
        targetKey_ = key_.bind(*table.layout());
    for (db::Record& row : rows) add(std::move(row));
}

namespace {

// Keys below this are row numbers, kept in a flat array.
constexpr std::int64_t kFlatKeys = 1 << 16;

}  // namespace

std::optional<RowPlacement::Key> RowPlacement::keyOf(const RowKeyOf& keyOf,
                                                     const std::optional<RowKey::Bound>& bound,
                                                     const db::Record& row) {
    if (keyOf) {
        std::optional<std::string> text = keyOf(row);
        if (!text) return std::nullopt;
        return Key(std::move(*text));
    }
    if (const auto number = bound->whole(row); number && *number >= 0 && *number < kFlatKeys)
        return Key(static_cast<std::size_t>(*number));
    return Key(bound->of(row));
}

RowPlacement::Rows& RowPlacement::rowsOf(const Key& key) {
    if (const auto* text = std::get_if<std::string>(&key)) return byText_[*text];
    const std::size_t number = std::get<std::size_t>(key);
    if (number >= byNumber_.size()) byNumber_.resize(number + 1);
    return byNumber_[number];
}

const RowPlacement::Rows* RowPlacement::findRows(const Key& key) const {
    if (const auto* text = std::get_if<std::string>(&key)) {
        const auto found = byText_.find(*text);
        return found == byText_.end() ? nullptr : &found->second;
    }
    const std::size_t number = std::get<std::size_t>(key);
    return number < byNumber_.size() && !byNumber_[number].empty() ? &byNumber_[number] : nullptr;
}

std::size_t RowPlacement::add(db::Record row) {
    const std::size_t at = rows_.size();
    if (const std::optional<Key> key = keyOf(targetKeyOf_, targetKey_, row)) rowsOf(*key).push_back(at);
    rows_.push_back(std::move(row));
    return at;
}

void RowPlacement::beginSource(const db::Table& source, const OrgLink& org) {
    const db::Layout& layout = *source.layout();
    org_ = &org;
    nstrAt_ = layout.find("nstr");
    kekvAt_ = layout.find("kekv");
    if (isList(carry_)) {
        const db::Layout& target = *table_.layout();
        copied_.clear();
        for (std::size_t i = 0; i < layout.size(); ++i)
            if (const auto at = target.find(layout.name(i))) copied_.emplace_back(i, *at);
        if (!appended_) appended_ = table_.blank();
        pkeyAt_ = target.find("pkey");
        isSumAt_ = target.find("is_sum");
        targetNstrAt_ = target.find("nstr");
        if (!carry_.fromOrg.empty()) fromOrgAt_ = target.at(carry_.fromOrg);
        return;
    }
    if (keys_)
        sourceKeyOf_ = keys_(source);
    else
        sourceKey_ = key_.bind(layout);
    merge_ = hook_(*table_.layout(), layout);
}

void RowPlacement::place(const db::Record& row) {
    if (carry_.leftOutFrom != 0 && nstrAt_ && report::wholeOf(row.at(*nstrAt_)) >= carry_.leftOutFrom) return;
    if (isList(carry_)) {
        append(row);
    } else {
        merge(row);
    }
}

void RowPlacement::merge(const db::Record& row) {
    const std::optional<Key> key = keyOf(sourceKeyOf_, sourceKey_, row);
    if (!key) return;
    if (const Rows* found = findRows(*key)) {
        for (const std::size_t at : *found)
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
    db::Record& copy = *appended_;
    for (const auto& [from, to] : copied_) copy.at(to) = row.at(from);
    if (pkeyAt_) copy.at(*pkeyAt_) = db::Value{};
    if (isSumAt_) copy.at(*isSumAt_) = appendedSum_;
    if (fromOrgAt_) copy.at(*fromOrgAt_) = org_->key;
    if (carry_.policy == report::CarryPolicy::Copy && targetNstrAt_) copy.at(*targetNstrAt_) = ++lastNumber_;
    table_.insert(copy);
}

}  // namespace pelt::framework::consolidation
