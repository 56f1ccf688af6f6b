/*
 * Merges source rows into report rows held in memory and found through an index by key, or copies
 * them into the report's table when the carry-up is a list. beginSource comes first for a source:
 * it sets the organisation, field positions and merge that the later calls use. placeAll then
 * takes one of three routes: integers merged in one pass, integers merged cell by cell, or whole
 * records given to the hook's merge. The integer routes keep their sums in held_, so writeHeld
 * must run before those amounts are used as values. A row offered but not taken is listed as
 * unmatched or as refused for its KEKV.
 */
#include "framework/consolidation/row_placement.h"

#include <algorithm>

#include "framework/consolidation/ancestor_rows.h"
#include "framework/report/cell_merge.h"
#include "framework/report/cells.h"
#include "platform/db/names.h"
#include "platform/db/row_copy.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

RowPlacement::RowPlacement(db::Table& table, std::vector<db::Record> rows, const report::CarryUp& carry,
                           RowHook hook, int op, KeyHook keys)
    : table_(table),
      carry_(carry),
      hook_(std::move(hook)),
      op_(op),
      keys_(std::move(keys)),
      key_(carry.key),
      leftOut_(carry.leftOut.begin(), carry.leftOut.end()),
      widths_(table) {
    // A list has no rows to match, so no key is bound and the rows passed in are not indexed.
    if (isList(carry_)) return;
    if (keys_)
        targetKeyOf_ = keys_(table, table);
    else
        targetKey_ = key_.bind(*table.layout());
    // A key by row number without the KEKV (the number alone, or with the material kind) takes a row only
    // into a row of its KEKV.
    const auto keyed = [&](std::string_view field) {
        return std::any_of(key_.fields().begin(), key_.fields().end(),
                           [&](const std::string& f) { return db::lowerName(f) == field; });
    };
    // Stays empty when the key already includes the KEKV, since rows found by such a key need no
    // second check.
    if (!keys_ && keyed("nstr") && !keyed("kekv")) targetKekvAt_ = table.layout()->find("kekv");
    if (!carry.codeApart.empty()) codeAt_ = table.layout()->at(carry.codeApart);
    // The target key must be bound by now, because add() computes the index key of each row.
    for (db::Record& row : rows) add(std::move(row));
}

namespace {

// Keys below this are row numbers, kept in a flat array.
constexpr std::int64_t kFlatKeys = 1 << 16;

// The index key of a key whose whole number is `whole`; `text` gives its text.
template <class Text>
RowIndexKey indexKey(std::optional<std::int64_t> whole, const Text& text) {
    // 65535 goes to the flat array; 65536 and -1 go by text. Report rows and source rows must both
    // pass through this rule, or equal keys would land in different indexes.
    if (whole && *whole >= 0 && *whole < kFlatKeys) return RowIndexKey(static_cast<std::size_t>(*whole));
    return RowIndexKey(text());
}

}  // namespace

// A key hook yields text even for a number, and may yield nothing for a row without a key. Without
// a hook the bound key must be set, and there is always a result.
std::optional<RowPlacement::Key> RowPlacement::keyOf(const RowKeyOf& keyOf,
                                                     const std::optional<RowKey::Bound>& bound,
                                                     const db::Record& row) {
    if (keyOf) {
        std::optional<std::string> text = keyOf(row);
        if (!text) return std::nullopt;
        return Key(std::move(*text));
    }
    return indexKey(bound->whole(row), [&] { return bound->of(row); });
}

RowPlacement::Rows& RowPlacement::rowsOf(const Key& key) {
    if (const auto* text = std::get_if<std::string>(&key)) return byText_[*text];
    const std::size_t number = std::get<std::size_t>(key);
    // Key 5 on an empty array grows it to 6 entries, 0 to 4 staying empty. Growing can move the
    // entries, so a reference got earlier must not be kept across this call.
    if (number >= byNumber_.size()) byNumber_.resize(number + 1);
    return byNumber_[number];
}

const RowPlacement::Rows* RowPlacement::findRows(const Key& key) const {
    if (const auto* text = std::get_if<std::string>(&key)) {
        const auto found = byText_.find(*text);
        return found == byText_.end() ? nullptr : &found->second;
    }
    const std::size_t number = std::get<std::size_t>(key);
    // An entry that exists only because a higher number grew the array counts as not found, so a
    // caller never gets an empty list.
    return number < byNumber_.size() && !byNumber_[number].empty() ? &byNumber_[number] : nullptr;
}

// Returns the position of the row, which stays valid while rows_ grows, unlike a reference to the
// record. A row without a key is kept but never found by key.
std::size_t RowPlacement::add(db::Record row) {
    const std::size_t at = rows_.size();
    if (const std::optional<Key> key = keyOf(targetKeyOf_, targetKey_, row)) rowsOf(*key).push_back(at);
    rows_.push_back(std::move(row));
    return at;
}

void RowPlacement::beginSource(const db::Table& source, const OrgLink& org) {
    const db::Layout& layout = *source.layout();
    // Set before the early return below, so that listings and refusals name the new organisation
    // even when the prepared merge is reused. Only the address is kept, so `org` must outlive the
    // placing of its rows.
    org_ = &org;
    // A source of the layout the summed merge was prepared for takes it as it is: it holds no state.
    if (summed_ && summedLayout_.get() == &layout) return;
    nstrAt_ = layout.find("nstr");
    kekvAt_ = layout.find("kekv");
    sourceCodeAt_ = codeAt_ ? layout.find(carry_.codeApart) : std::nullopt;
    if (isList(carry_)) return;
    if (keys_)
        sourceKeyOf_ = keys_(source, table_);
    else
        sourceKey_ = key_.bind(layout);
    // Both sides need the field: a source without a KEKV is matched by its key alone.
    checksKekv_ = targetKekvAt_ && kekvAt_;
    merge_ = hook_(*table_.layout(), layout);
    beginSummed(source);
    // Amounts held from an earlier source go back into the records before a merge by values reads
    // them. If the new source is summed too, they stay held and the sums go on.
    if (!summed_) writeHeld();
}

// Every early return leaves summed_ empty, which sends the source's rows through place() instead.
void RowPlacement::beginSummed(const db::Table& source) {
    summed_.reset();
    // The pointer leads into merge_ itself, so it holds only until beginSource assigns the next
    // merge.
    const auto* merge = merge_.target<SummedCells>();
    // Each of these needs whole records, new rows or more than one target row, none of which the
    // integer routes handle.
    if (merge == nullptr || keys_ || make_ || start_ || codeAt_ || everyRow_ || !leftOut_.empty()) return;
    const auto keyAt = sourceKey_->onlyField();
    const auto mergeKeyAt = merge->sourceKey.onlyField();
    const auto mergeTargetKeyAt = merge->targetKey.onlyField();
    if (!keyAt || !mergeKeyAt || !mergeTargetKeyAt) return;
    SummedSource summed{.merge = merge,
                        .keyAt = *keyAt,
                        .mergeKeyAt = *mergeKeyAt,
                        .mergeTargetKeyAt = *mergeTargetKeyAt,
                        .decimals = {},
                        .read = {}};
    // All fields count here, not only the merged ones: a single text field rules the source out.
    // The list is indexed by field position, so none can be skipped.
    for (const db::FieldDecl& field : source.decl().fields) {
        if (!field.isScaled() && field.type != db::FieldType::Integer) return;
        summed.decimals.push_back(field.isScaled() ? field.decimals : -1);
    }
    // The set drops repeats and sorts. With both keys at position 2 and cells from 5 and 4, the
    // positions read are 2, 4, 5, and field 5 has slot 2.
    std::set<std::size_t> read = {*keyAt, *mergeKeyAt};
    for (const auto& [t, s] : merge->cells) {
        // The key the rows are matched by is read from the rows themselves, never held.
        if (t == *mergeTargetKeyAt) return;
        read.insert(s);
        summed.cells.push_back({.target = t, .source = s, .decimals = summed.decimals[s]});
    }
    if (carry_.leftOutFrom != 0 && nstrAt_) read.insert(*nstrAt_);
    if (checksKekv_) {
        // The KEKV is compared by its stored integer, which is the code itself only without
        // decimals; with two decimals 2210 would be stored as 221000.
        if (summed.decimals[*kekvAt_] > 0) return;
        read.insert(*kekvAt_);
    }
    summed.read.assign(read.begin(), read.end());
    const auto slotOf = [&](std::size_t at) {
        return static_cast<std::size_t>(std::find(summed.read.begin(), summed.read.end(), at) -
                                        summed.read.begin());
    };
    summed.keySlot = slotOf(*keyAt);
    summed.mergeKeySlot = slotOf(*mergeKeyAt);
    if (checksKekv_) kekvSlot_ = slotOf(*kekvAt_);
    // Rows left out by number, keys that are amounts with decimals and cells of no cross mark are placed
    // one value at a time.
    atOnce_ = carry_.leftOutFrom == 0 && summed.decimals[*keyAt] <= 0;
    for (SummedCell& cell : summed.cells) {
        cell.slot = slotOf(cell.source);
        const std::optional<std::int64_t> cross = report::crossMantissa(cell.decimals);
        if (!cross) atOnce_ = false;
        cell.cross = cross.value_or(0);
        cell.limits = widths_.limitsAt(cell.target, cell.decimals);
    }
    readAtOnce_.resize(summed.read.size());
    heldBeforeAtOnce_.resize(summed.cells.size());
    // Keys of one scale are the same when their mantissas are; an integer key is the same as a whole
    // amount of its value.
    const int keyScale = std::max(summed.decimals[*mergeKeyAt], 0);
    // The keys are gathered again only when their scale or the number of rows changed, so sources
    // of different layouts can share them.
    if (keyScale != ownKeysScale_ || ownKeys_.size() != rows_.size()) {
        ownKeysScale_ = keyScale;
        ownKeys_.clear();
        for (const db::Record& row : rows_) {
            // A key that is empty, no decimal or of another scale gets no mantissa here;
            // mergeSummed compares it as a value.
            const auto* own = std::get_if<db::Decimal>(&row.at(*mergeTargetKeyAt).variant());
            ownKeys_.push_back(own != nullptr && own->scale() == keyScale ? std::optional(own->mantissa())
                                                                          : std::nullopt);
        }
        soleRows_.assign(byNumber_.size(), SoleRow{});
        for (std::size_t number = 0; number < byNumber_.size(); ++number) {
            // Several rows under one number have to be tried in turn, which the one-pass route
            // does not do.
            if (byNumber_[number].size() != 1) continue;
            const std::size_t row = byNumber_[number][0];
            if (!ownKeys_[row]) continue;
            soleRows_[number] = {.key = *ownKeys_[row],
                                 .kekv = targetKekvAt_ ? report::wholeOf(rows_[row].at(*targetKekvAt_)) : 0,
                                 .row = static_cast<std::uint32_t>(row),
                                 .keyed = true};
        }
    }
    // Indexed by source field position, unlike readAtOnce_, which is indexed by slot.
    stored_.assign(summed.decimals.size(), std::nullopt);
    width_ = table_.layout()->size();
    // Rows lie one after another: with a width of 10, field 4 of row 3 is entry 34. The array only
    // grows, so amounts already held keep their places.
    held_.resize(std::max(held_.size(), rows_.size() * width_));
    // Held from the start, so that a row's first merge takes its cells at once too.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        for (const SummedCell& cell : summed.cells) holdOwn(row, cell.target);
    summed_ = std::move(summed);
    // beginSource compares layouts by address. Sharing ownership keeps this layout alive, so a
    // different one can't turn up at the same address.
    summedLayout_ = source.layout();
}

namespace {

// The cells before `count` of a row that merged only in part get their amounts of `before` back; false.
template <class Held, class Cell>
bool putBack(Held* held, const Cell* cells, const std::int64_t* before, std::size_t count) {
    while (count-- > 0) held[cells[count].target].mantissa = before[count];
    return false;
}

}  // namespace

struct RowPlacement::AtOnce {
    const SoleRow* sole = nullptr;
    std::size_t soleCount = 0;
    const SummedCell* cells = nullptr;
    std::size_t cellCount = 0;
    Held* held = nullptr;  // rows_.size() rows of width fields
    std::size_t width = 0;
    const std::int64_t* read = nullptr;  // readAtOnce_
    std::int64_t* before = nullptr;      // heldBeforeAtOnce_
    std::size_t keySlot = 0, mergeKeySlot = 0, kekvSlot = 0;
    bool checksKekv = false, adding = true;
};

// The pointers lead into vectors that beginSummed may resize, so a snapshot must not be kept past
// the next beginSource.
RowPlacement::AtOnce RowPlacement::atOnceState() {
    return {.sole = soleRows_.data(),
            .soleCount = soleRows_.size(),
            .cells = summed_->cells.data(),
            .cellCount = summed_->cells.size(),
            .held = held_.data(),
            .width = width_,
            .read = readAtOnce_.data(),
            .before = heldBeforeAtOnce_.data(),
            .keySlot = summed_->keySlot,
            .mergeKeySlot = summed_->mergeKeySlot,
            .kekvSlot = kekvSlot_,
            .checksKekv = checksKekv_,
            .adding = op_ == 0};
}

// The integer routes use step() and read single columns; only the route by values builds a record
// through next().
void RowPlacement::placeAll(db::Cursor& rows) {
    if (!summed_) {
        while (rows.next()) place(rows.record());
        return;
    }
    if (!atOnce_) {
        while (rows.step()) placeSummed(rows);
        return;
    }
    columnsAtOnce_ = rows.integerColumns(summed_->read);
    const AtOnce at = atOnceState();
    // A row the one-pass route declines has changed nothing, so placeSummed can take it from the
    // start without counting any cell twice.
    while (rows.step())
        if (!rows.storedIntegers(columnsAtOnce_, readAtOnce_.data()) || !placeSummedAtOnce(at))
            placeSummed(rows);
}

bool RowPlacement::placeAtOnce(const db::Record& row, std::span<const std::size_t> from) {
    if (!summed_ || !atOnce_) return false;
    const SummedSource& summed = *summed_;
    for (std::size_t slot = 0; slot < summed.read.size(); ++slot) {
        const std::size_t at = summed.read[slot];
        const auto& value = row.at(from[at]).variant();
        const int decimals = summed.decimals[at];
        // Type and scale must match the source field exactly. For a field of two decimals, 12.50
        // at scale 2 is read as 1250, while 12.5 at scale 1 or an empty value makes the call
        // return false.
        if (const auto* d = std::get_if<db::Decimal>(&value); d && decimals >= 0 && d->scale() == decimals)
            readAtOnce_[slot] = d->mantissa();
        else if (const auto* i = std::get_if<std::int64_t>(&value); i && decimals < 0)
            readAtOnce_[slot] = *i;
        else
            return false;
    }
    // False also covers a row that matches nothing; it is not listed here, so the caller's place()
    // does that.
    return placeSummedAtOnce(atOnceState());
}

db::Value RowPlacement::storedValue(std::size_t at) const {
    const std::optional<std::int64_t>& stored = stored_[at];
    // An empty field stays an empty value rather than becoming 0, so that the merge by values can
    // tell them apart.
    if (!stored) return {};
    const int decimals = summed_->decimals[at];
    if (decimals >= 0) return db::Decimal::fromMantissa(*stored, decimals);
    return *stored;
}

RowIndexKey RowPlacement::summedKey() const {
    const std::optional<std::int64_t>& stored = stored_[summed_->keyAt];
    // A whole number stored as it is (an empty cell reads as 0) indexes the rows at once.
    if (summed_->decimals[summed_->keyAt] <= 0 && (!stored || (*stored >= 0 && *stored < kFlatKeys)))
        return RowIndexKey(static_cast<std::size_t>(stored.value_or(0)));
    // Negative, large and scaled keys are turned back into values and indexed as keyOf does it, so
    // that they meet the report rows' entries.
    const db::Value key = storedValue(summed_->keyAt);
    return indexKey(RowKey::wholeOf(key), [&] { return RowKey::textOf(key); });
}

[[gnu::always_inline]] inline bool RowPlacement::placeSummedAtOnce(const AtOnce& a) {
    const std::int64_t* const read = a.read;
    // Negative keys turn into numbers beyond every row number.
    const auto key = static_cast<std::uint64_t>(read[a.keySlot]);
    // -1 becomes 2^64 - 1, so this one comparison turns away both negative and too large numbers.
    if (key >= a.soleCount) return false;
    const SoleRow& sole = a.sole[key];
    if (!sole.keyed || sole.key != read[a.mergeKeySlot]) return false;
    // The refusal is not remembered here: placeSummed tries the row again and records it for the
    // listing.
    if (a.checksKekv && !sameOrUncoded(sole.kekv, read[a.kekvSlot])) return false;
    // The row merges here: every cell at once, or none (the cells merged already are put back).
    Held* const held = a.held + sole.row * a.width;
    for (std::size_t c = 0; c < a.cellCount; ++c) {
        const SummedCell& cell = a.cells[c];
        Held& h = held[cell.target];
        const std::int64_t own = h.mantissa;
        // Covers a target that is empty or no decimal, and one of another scale, where adding
        // mantissas would be wrong.
        if (!h.held || h.scale != cell.decimals) return putBack(held, a.cells, a.before, c);
        // Saved before the cell changes. A failure at cell c puts back only the cells before c,
        // because c itself has not been written yet.
        a.before[c] = own;
        // Each call names its operation, so that each inlines to one addition or subtraction.
        const auto sum = a.adding ? report::mergedMarked(own, read[cell.slot], cell.cross, 0)
                                  : report::mergedMarked(own, read[cell.slot], cell.cross, 1);
        if (!sum) return putBack(held, a.cells, a.before, c);
        // The held amount stands as it is, so there is no new sum to check against the limits.
        if (sum->keep) continue;
        const std::int64_t m = sum->mantissa;
        if (m > cell.limits.highest || m < cell.limits.lowest)
            refuseSum(sole.row, cell.target, db::Decimal::fromMantissa(m, cell.decimals));
        h.mantissa = m;
    }
    return true;
}

// As place() with SummedCells for the row's fields read as integers.
void RowPlacement::placeSummed(const db::Cursor& rows) {
    // Refreshes only the positions in `read`; the others in stored_ may still hold an earlier
    // row's values.
    rows.integersAt(summed_->read, stored_);
    // A row left out by number is dropped without being listed.
    if (carry_.leftOutFrom != 0 && nstrAt_ && report::wholeOf(storedValue(*nstrAt_)) >= carry_.leftOutFrom)
        return;
    // A refusal left from an earlier row would put this one in the wrong list.
    refusedKekv_.reset();
    if (const Rows* found = findRows(summedKey())) {
        for (const std::size_t at : *found)
            if (mergeSummed(at, op_)) return;
    }
    // The number and KEKV may not be among the fields read for every row, so they are fetched now
    // that the listing needs them.
    for (const auto& at : {nstrAt_, kekvAt_})
        if (at) stored_[*at] = rows.integerAt(*at);
    notPlaced(nstrAt_ ? report::wholeOf(storedValue(*nstrAt_)) : 0,
              kekvAt_ ? report::wholeOf(storedValue(*kekvAt_)) : 0);
}

// With own 2210, a row of 2240 is refused, while 0 on either side is accepted.
bool RowPlacement::sameKekv(std::size_t row, std::int64_t kekv) {
    if (!checksKekv_) return true;
    const std::int64_t own = report::wholeOf(rows_[row].at(*targetKekvAt_));
    if (sameOrUncoded(own, kekv)) return true;
    // When several rows of the key refuse, the listing names the KEKV of the first.
    if (!refusedKekv_) refusedKekv_ = own;
    return false;
}

// Relies on refusedKekv_ having been reset for the current row, and files the row in exactly one
// list.
void RowPlacement::notPlaced(std::int64_t nstr, std::int64_t kekv) {
    if (refusedKekv_)
        otherKekv_.push_back({org_->name, nstr, kekv, *refusedKekv_});
    else
        unmatched_.push_back({org_->name, nstr, kekv});
}

bool RowPlacement::mergeSummed(std::size_t row, int op) {
    const std::optional<std::int64_t>& key = stored_[summed_->mergeKeyAt];
    const std::optional<std::int64_t>& ownKey = ownKeys_[row];
    // Both mantissas are of scale ownKeysScale_, so equal integers mean equal keys. If either is
    // absent, the keys are compared as values.
    const bool same = key && ownKey ? *ownKey == *key
                                    : RowKey::same(rows_[row].at(summed_->mergeTargetKeyAt),
                                                   storedValue(summed_->mergeKeyAt));
    if (!same) return false;
    // An empty KEKV counts as 0 and so pairs with any row.
    if (checksKekv_ && !sameKekv(row, stored_[*kekvAt_].value_or(0))) return false;
    Held* const heldOfRow = &held_[row * width_];
    for (const SummedCell& cell : summed_->cells) {
        const std::optional<std::int64_t>& stored = stored_[cell.source];
        Held& held = heldOfRow[cell.target];
        // Takes the amount up again if it was written back since the last merge, by writeHeld or
        // by the value route below.
        holdOwn(row, cell.target);
        if (stored && held.held && held.scale == cell.decimals) {
            if (const auto merged = report::mergedMantissa(held.mantissa, *stored, cell.decimals, op)) {
                if (!merged->keep && !widths_.fits(cell.target, merged->mantissa, cell.decimals))
                    refuseSum(row, cell.target, db::Decimal::fromMantissa(merged->mantissa, cell.decimals));
                if (!merged->keep) held.mantissa = merged->mantissa;
                continue;
            }
        }
        // Reached when the source cell is empty, the target is not held, the scales differ or the
        // mantissas can't be merged. The cell is then merged as values.
        db::Value& value = rows_[row].at(cell.target);
        if (held.held) {
            // While an amount is held, the record's own value is out of date and must be replaced
            // before it is merged. Clearing the flag keeps writeHeld from later overwriting the
            // new sum.
            value = db::Decimal::fromMantissa(held.mantissa, held.scale);
            held.held = false;
        }
        if (const auto sum = report::mergedCell(value, storedValue(cell.source), op)) {
            if (!widths_.fits(cell.target, sum->mantissa(), sum->scale())) refuseSum(row, cell.target, *sum);
            value = *sum;
        }
    }
    // The row counts as taken once key and KEKV agree, even if no cell changed.
    return true;
}

void RowPlacement::refuseSum(std::size_t row, std::size_t field, const db::Decimal& sum) const {
    // The row number reported is the report row's, not the source row's; 0 stands in when the
    // report has no such field.
    const auto nstr = table_.layout()->find("nstr");
    widths_.refuse(field, sum, *org_, nstr ? report::wholeOf(rows_[row].at(*nstr)) : 0);
}

// Checks the whole row after the merge, since the hook's merge may have changed any of its cells.
void RowPlacement::requireFits(std::size_t row) const {
    const auto nstr = table_.layout()->find("nstr");
    widths_.require(rows_[row], *org_, nstr ? report::wholeOf(rows_[row].at(*nstr)) : 0);
}

void RowPlacement::holdOwn(std::size_t row, std::size_t target) {
    Held& held = held_[row * width_ + target];
    // Reading the record again would throw away the sums merged since the amount was first held.
    if (held.held) return;
    if (const auto* own = std::get_if<db::Decimal>(&rows_[row].at(target).variant())) {
        held = {.mantissa = own->mantissa(), .scale = own->scale(), .held = true};
        holding_ = true;
    }
}

void RowPlacement::writeHeld() {
    // place() calls this for every row, so the usual case of nothing held must not walk all cells.
    if (!holding_) return;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        for (std::size_t t = 0; t < width_ && row * width_ + t < held_.size(); ++t)
            if (Held& held = held_[row * width_ + t]; held.held) {
                rows_[row].at(t) = db::Decimal::fromMantissa(held.mantissa, held.scale);
                // The next summed row finds the cell not held, takes the exact route and holds it
                // afresh, so changes made to the record in between are picked up.
                held.held = false;
            }
    holding_ = false;
}

void RowPlacement::place(const db::Record& row) {
    writeHeld();  // the rows are merged as values from here on
    if (!leftOut(nstrAt_ ? report::wholeOf(row.at(*nstrAt_)) : 0)) merge(row);
}

bool RowPlacement::leftOut(std::int64_t nstr) const {
    // With a limit of 9000 and 15 in the set, rows 15 and 9000 are left out and 8999 is kept. A
    // limit of 0 means there is none.
    return (carry_.leftOutFrom != 0 && nstrAt_ && nstr >= carry_.leftOutFrom) || leftOut_.contains(nstr);
}

void RowPlacement::merge(const db::Record& row) {
    const std::optional<Key> key = keyOf(sourceKeyOf_, sourceKey_, row);
    // A row for which the key hook gives no key is passed over without being listed.
    if (!key) return;
    refusedKekv_.reset();
    const std::int64_t kekv = kekvAt_ ? report::wholeOf(row.at(*kekvAt_)) : 0;
    const Rows* found = findRows(*key);
    if (found == nullptr && start_) {
        // Asked only when the key is unknown, not when its rows refuse. The new rows may have
        // other keys, so the search is repeated.
        for (db::Record& made : start_(row)) add(std::move(made));
        found = findRows(*key);
    }
    if (found != nullptr) {
        if (const std::int64_t code = codeOf(row); code != 0) {
            // A copy of the list is passed because mergeCoded can add a row under the same key,
            // which would change the list it is walking through.
            if (mergeCoded(Rows(*found), row, kekv, code)) return;
        } else {
            bool taken = false;
            // Without everyRow_ the first row that agrees on KEKV and accepts the merge ends the
            // search.
            for (const std::size_t at : *found)
                if (sameKekv(at, kekv) && merge_(rows_[at], row, op_)) {
                    requireFits(at);
                    if (!everyRow_) return;
                    taken = true;
                }
            if (taken) return;
        }
    } else if (make_) {
        // The new row is indexed by its own key, so later source rows of that key merge into it
        // instead of making another.
        const std::size_t at = add(make_(row));
        if (merge_(rows_[at], row, op_)) return requireFits(at);
    }
    notPlaced(nstrAt_ ? report::wholeOf(row.at(*nstrAt_)) : 0, kekv);
}

std::int64_t RowPlacement::codeOf(const db::Record& row) const {
    return sourceCodeAt_ ? report::wholeOf(row.at(*sourceCodeAt_)) : 0;
}

bool RowPlacement::mergeCoded(const Rows& found, const db::Record& row, std::int64_t kekv,
                              std::int64_t code) {
    const db::Value& given = row.at(*sourceCodeAt_);
    bool offered = false;
    // Rows of the same code are tried before those without one, whatever their order: code 3 goes
    // to a row of code 3 even if a row of code 0 stands first.
    for (const std::int64_t own : {code, std::int64_t{0}})
        for (const std::size_t at : found) {
            if (report::wholeOf(rows_[at].at(*codeAt_)) != own) continue;
            offered = true;
            if (sameKekv(at, kekv) && merge_(rows_[at], row, op_)) {
                // On adding, a row without a code takes this one, so later rows of another code no
                // longer match it. Subtracting leaves the code alone.
                if (op_ == 0) rows_[at].at(*codeAt_) = given;
                requireFits(at);
                return true;
            }
        }
    // A new row is made only on adding and only if no row of this code or without a code was there
    // to try, even one that refused. The KEKV check uses the key's first row, whose copy the new
    // row will be.
    if (offered || op_ != 0 || !sameKekv(found.front(), kekv)) return false;
    const std::size_t at = add(codeRow(found.front(), given));
    if (!merge_(rows_[at], row, op_)) return false;
    requireFits(at);
    return true;
}

db::Record RowPlacement::codeRow(std::size_t like, const db::Value& code) const {
    db::Record row = rows_[like];
    // The copy must not keep the table place of the row it was made from.
    row.setPlace(0, false);
    const db::TableDecl& decl = table_.decl();
    // The amounts belong to the row copied, so they start again at 0 with each field's declared
    // decimals.
    for (const db::FieldDecl& field : decl.fields)
        if (const auto at = row.layout().find(field.name);
            at && report::isAmountField(field) && !report::isCrossCell(row.at(*at)))
            row.at(*at) = db::Decimal::fromMantissa(0, field.decimals);
    // Emptied so that two rows don't share one generated key.
    if (const auto key = decl.generatedKey.empty() ? std::nullopt : row.layout().find(decl.generatedKey))
        row.at(*key) = db::Value{};
    row.at(*codeAt_) = code;
    return row;
}

bool RowPlacement::copiesRows() const { return isList(carry_); }

bool RowPlacement::named(const db::RowCopy& copy) const {
    // A field holding only blanks counts as not filled. With no naming field every row passes.
    return carry_.namedBy.empty() || !text::trimBlanks(copy.field(carry_.namedBy).text()).empty();
}

std::int64_t RowPlacement::nextNumber() {
    const std::int64_t step = std::max<std::int64_t>(carry_.numberStep, 1);
    // Gives the next multiple of the step above the last number: with step 10 and last number 25,
    // 25 / 10 + 1 = 3 gives 30, then 40. A step of 0 or less counts as 1.
    lastNumber_ = (lastNumber_ / step + 1) * step;
    return lastNumber_;
}

void RowPlacement::copyRows(const db::Table& source, const db::Query& rows, PairMoves& moves) {
    const db::Layout& target = *table_.layout();
    // The fields an appended row takes instead of its own, in the order they are given.
    std::vector<std::string> given;
    // Returns the index within `given`, which copy.give() takes, not the position in the layout. A
    // field the report lacks gives nothing and is skipped later.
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
    // Otherwise the number is not given, and the appended row keeps the source's own.
    const auto nstr = moving || renumbered ? give("nstr") : std::nullopt;
    const auto kekv = moving ? give("kekv") : std::nullopt;
    std::vector<std::pair<std::size_t, db::Value>> fixed;
    // A field already given above wins over an appended value of the same name, and of two
    // appended values with one name the first wins.
    for (const auto& appended : appendedValues_)
        if (std::none_of(given.begin(), given.end(),
                         [&](const std::string& g) { return db::sameName(g, appended.first); }))
            if (const auto at = give(appended.first)) fixed.emplace_back(*at, appended.second);

    std::vector<std::string> read;
    if (nstrAt_) read.emplace_back("nstr");
    if (moving) read.emplace_back("kekv");
    if (!carry_.namedBy.empty()) read.push_back(carry_.namedBy);
    if (!copyTarget_) copyTarget_ = std::make_unique<db::CopyTarget>(table_);
    db::RowCopy copy(source, rows, *copyTarget_, given, read);
    // These values are the same for all rows of the source, so they are set once before the loop.
    if (pkey) copy.give(*pkey, db::Value{});
    if (isSum) copy.give(*isSum, appendedSum_);
    if (fromOrg) copy.give(*fromOrg, org_->key);
    for (const auto& [at, value] : fixed) copy.give(at, value);
    while (copy.next()) {
        db::Value number = nstrAt_ ? copy.field("nstr") : db::Value{};
        db::Value code;
        if (moving) {
            code = copy.field("kekv");
            // A move replaces code and number together, so the check for left-out rows below sees
            // the new number.
            if (const auto to = moves.moved(report::wholeOf(code))) {
                code = to->first;
                number = to->second;
            }
        }
        // Skipping comes before nextNumber(), so skipped rows leave no gaps in the numbering.
        if (leftOut(nstrAt_ ? report::wholeOf(number) : 0) || !named(copy)) continue;
        if (kekv) copy.give(*kekv, code);
        // Renumbering wins over a moved number, which then serves only the check above.
        if (nstr) copy.give(*nstr, renumbered ? db::Value(nextNumber()) : number);
        copy.insert();
    }
}

}  // namespace pelt::framework::consolidation
