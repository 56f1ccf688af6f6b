#include "framework/consolidation/row_placement.h"

#include "framework/consolidation/ancestor_rows.h"
#include "framework/report/cells.h"
#include "platform/db/row_copy.h"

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
    if (isList(carry_)) return;
    if (keys_)
        sourceKeyOf_ = keys_(source);
    else
        sourceKey_ = key_.bind(layout);
    merge_ = hook_(*table_.layout(), layout);
}

void RowPlacement::place(const db::Record& row) {
    if (!leftOut(nstrAt_ ? report::wholeOf(row.at(*nstrAt_)) : 0)) merge(row);
}

bool RowPlacement::leftOut(std::int64_t nstr) const {
    return (carry_.leftOutFrom != 0 && nstrAt_ && nstr >= carry_.leftOutFrom) ||
           (isList(carry_) && leftOut_.contains(nstr));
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

bool RowPlacement::copiesRows() const { return isList(carry_); }

void RowPlacement::copyRows(const db::Table& source, const db::Query& rows, PairMoves& moves) {
    const db::Layout& target = *table_.layout();
    // The fields an appended row takes instead of its own, in the order they are given.
    std::vector<std::string> given;
    const auto give = [&](std::string_view field) -> std::optional<std::size_t> {
        const auto at = target.find(field);
        if (!at) return std::nullopt;
        given.push_back(target.name(*at));
        return given.size() - 1;
    };
    const auto pkey = give("pkey");
    const auto isSum = give("is_sum");
    const auto fromOrg = carry_.fromOrg.empty() ? std::nullopt : give(target.name(target.at(carry_.fromOrg)));
    const bool moving = !moves.empty();
    const bool renumbered = carry_.policy == report::CarryPolicy::Copy;
    const auto nstr = moving || renumbered ? give("nstr") : std::nullopt;
    const auto kekv = moving ? give("kekv") : std::nullopt;

    db::RowCopy copy(source, rows, table_, given);
    if (pkey) copy.give(*pkey, db::Value{});
    if (isSum) copy.give(*isSum, appendedSum_);
    if (fromOrg) copy.give(*fromOrg, org_->key);
    while (copy.next()) {
        db::Value number = nstrAt_ ? copy.field("nstr") : db::Value{};
        db::Value code;
        if (moving) {
            code = copy.field("kekv");
            if (const auto to = moves.moved(report::wholeOf(code))) {
                code = to->first;
                number = to->second;
            }
        }
        if (leftOut(nstrAt_ ? report::wholeOf(number) : 0)) continue;
        if (kekv) copy.give(*kekv, code);
        if (nstr) copy.give(*nstr, renumbered ? db::Value(++lastNumber_) : number);
        copy.insert();
    }
}

}  // namespace pelt::framework::consolidation
