#pragma once
// Places the subordinates' rows, as they are read, into the rows of one report by its carry-up: each
// row is offered through the form's hook to the report rows of its key (a key no row holds can get a
// row of its own), or, for a list, copied into the report's table. The rows that no report row took are
// listed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/consolidation/field_widths.h"
#include "framework/consolidation/key_rows.h"
#include "framework/consolidation/org_links.h"
#include "framework/consolidation/report_rows.h"
#include "framework/consolidation/row_hook.h"
#include "framework/consolidation/row_key.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"
#include "platform/db/row_copy.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

struct UnmatchedRow {
    std::string org;
    std::int64_t nstr = 0;
    std::int64_t kekv = 0;
};

// A row that the report row of its number did not take because that row holds another KEKV.
struct KekvMismatch {
    std::string org;
    std::int64_t nstr = 0;
    std::int64_t kekv = 0;        // the subordinate's
    std::int64_t reportKekv = 0;  // the report row's
};

// A report row's key in a placement's index: a small whole number (a row number) or a text.
using RowIndexKey = std::variant<std::size_t, std::string>;

class RowPlacement {
public:
    // `rows` are rows of `table`'s layout that the rows read are merged into (op 0 adds, any other
    // value subtracts); Append and Copy write into `table` instead. `carry` outlives the placement.
    RowPlacement(db::Table& table, std::vector<db::Record> rows, const report::CarryUp& carry, RowHook hook,
                 int op, KeyHook keys = {});

    // Merge: a row whose key no row holds gets the row `make` gives for it, then merges into it.
    void makeMissingRows(std::function<db::Record(const db::Record&)> make) { make_ = std::move(make); }
    // Merge: a row whose key no row holds first brings the rows `start` gives for it (its group's starting
    // rows, none for a group made already); it then merges into the one of its key, else is listed.
    void makeStartingRows(std::function<std::vector<db::Record>(const db::Record&)> start) {
        start_ = std::move(start);
    }
    // Merge: a row without a code kept apart goes into every row of its key that takes it, not the first
    // alone. Set before the first source.
    void mergeIntoEveryRow() { everyRow_ = true; }
    // Append and Copy: the appended rows' is_sum, and for Copy the row number they follow.
    void appendAs(bool isSum, std::int64_t lastNumber) {
        appendedSum_ = isSum;
        lastNumber_ = lastNumber;
    }
    // Append and Copy: fields the appended rows take in place of the source's.
    void appendWith(db::FieldValues values) { appendedValues_ = std::move(values); }

    // Starts the rows of one organisation's table of the report; `source` is that table.
    void beginSource(const db::Table& source, const OrgLink& org);
    // Merges one row of the source into the report's rows.
    void place(const db::Record& row);
    // Places every row of `rows`, a select over the table of beginSource.
    void placeAll(db::Cursor& rows);
    // Places `row` as placeAll places a row of its fields read as integers, the field of position i of
    // beginSource's table taken at from[i] of `row`, which holds it as that table reads it back; false,
    // nothing changed, when the row is to be placed the exact way (place()).
    bool placeAtOnce(const db::Record& row, std::span<const std::size_t> from);
    // Append and Copy: the rows are copied, not merged.
    bool copiesRows() const;
    // The current source's rows are merged from their fields read as integers (Cursor::integerAt),
    // without their record numbers.
    bool readsIntegers() const { return summed_.has_value(); }
    // Append and Copy: copies the source's rows of `rows` into the report's table, moved by `moves`.
    void copyRows(const db::Table& source, const db::Query& rows, PairMoves& moves);

    std::vector<db::Record>& rows() {
        writeHeld();
        return rows_;
    }
    // The position in rows() of `row`, a row the hook is merging into.
    std::size_t positionOf(const db::Record& row) const {
        return static_cast<std::size_t>(&row - rows_.data());
    }
    const std::vector<UnmatchedRow>& unmatched() const { return unmatched_; }
    // Drops the listings past the first `unmatched` and `otherKekv` (rows kept another way).
    void keepListed(std::size_t unmatched, std::size_t otherKekv) {
        unmatched_.resize(std::min(unmatched, unmatched_.size()));
        otherKekv_.resize(std::min(otherKekv, otherKekv_.size()));
    }
    // Rows merged by their number alone are merged only into a row of their KEKV; the others are these.
    const std::vector<KekvMismatch>& otherKekv() const { return otherKekv_; }

private:
    // A row of that number is not taken.
    bool leftOut(std::int64_t nstr) const;
    // Append and Copy: the current row fills the field the carry names its rows by.
    bool named(const db::RowCopy& copy) const;
    // Copy: the number of the next appended row.
    std::int64_t nextNumber();
    // The report rows of one key: a small whole number indexes a flat array (row numbers), any other
    // key its text.
    using Rows = KeyRows;
    using Key = RowIndexKey;
    static std::optional<Key> keyOf(const RowKeyOf& keyOf, const std::optional<RowKey::Bound>& bound,
                                    const db::Record& row);
    Rows& rowsOf(const Key& key);
    const Rows* findRows(const Key& key) const;

    // A source merged by SameRowSum's cells by keys of one field, its fields all stored as integers: its
    // rows are read as those integers.
    struct SummedCell {
        std::size_t target = 0, source = 0;
        int decimals = 0;      // the source field's
        std::size_t slot = 0;  // of the source field in SummedSource::read
        // The cross mark at those decimals, and the target's limits for a sum of them.
        std::int64_t cross = 0;
        FieldWidths::Limits limits = {};
    };
    struct SummedSource {
        const SummedCells* merge = nullptr;
        std::size_t keyAt = 0, mergeKeyAt = 0, mergeTargetKeyAt = 0;
        std::vector<int> decimals;      // by position; -1 for an integer field
        std::vector<std::size_t> read;  // the positions every row is read at; the rest when it is unmatched
        std::vector<SummedCell> cells;  // the merge's cells
        std::size_t keySlot = 0, mergeKeySlot = 0;  // in read
    };
    void beginSummed(const db::Table& source);
    void placeSummed(const db::Cursor& rows);
    // What placeSummedAtOnce reads, which stays put while one source's rows are placed.
    struct AtOnce;
    AtOnce atOnceState();
    // placeSummed for the usual row, its fields read (readAtOnce_) all stored as integers, merged into held
    // amounts of its scale; false, with nothing changed, for any other.
    bool placeSummedAtOnce(const AtOnce& at);
    db::Value storedValue(std::size_t at) const;
    // The index key of the current row.
    Key summedKey() const;
    // Merges the current row into rows_[row] when it holds the same key.
    bool mergeSummed(std::size_t row, int op);
    // The amounts of rows_ a summed source merges into are held as mantissas until the rows are asked for.
    struct Held {
        std::int64_t mantissa = 0;
        int scale = 0;
        bool held = false;
    };
    // Holds the amount of rows_[row] in field `target` when it holds one and is not held yet.
    void holdOwn(std::size_t row, std::size_t target);
    void writeHeld();

    void merge(const db::Record& row);
    std::size_t add(db::Record row);
    // The current row's code kept apart (0: none, or the carry keeps none apart).
    std::int64_t codeOf(const db::Record& row) const;
    // Merges a row of `code` into the row of `found` (its key's rows) of that code, else into one without
    // a code, which takes it on adding; adding a code none of them holds makes its row.
    bool mergeCoded(const Rows& found, const db::Record& row, std::int64_t kekv, std::int64_t code);
    // A row of the key of rows_[like] for `code`: that row with every amount at 0 but its crosses.
    db::Record codeRow(std::size_t like, const db::Value& code) const;
    // Whether rows_[row] holds `kekv`, or nothing needs checking; a refusal is remembered for the row's
    // listing.
    bool sameKekv(std::size_t row, std::int64_t kekv);
    // A row without a KEKV (0) pairs with any: only two codes can differ.
    static bool sameOrUncoded(std::int64_t own, std::int64_t kekv) {
        return own == kekv || own == 0 || kekv == 0;
    }
    // Lists the current row as not placed: unmatched, or of another KEKV than its number's row.
    void notPlaced(std::int64_t nstr, std::int64_t kekv);
    // A sum of rows_[row] wider than its field stops the placing, naming the current source.
    [[noreturn]] void refuseSum(std::size_t row, std::size_t field, const db::Decimal& sum) const;
    // Refuses rows_[row] once a row merged into it when one of its amounts no longer fits.
    void requireFits(std::size_t row) const;

    db::Table& table_;
    std::vector<db::Record> rows_;
    const report::CarryUp& carry_;
    RowHook hook_;
    int op_;
    KeyHook keys_;
    RowKeyOf targetKeyOf_, sourceKeyOf_;  // set with keys_
    RowKey key_;
    std::optional<RowKey::Bound> targetKey_;
    std::vector<Rows> byNumber_;
    std::unordered_map<std::string, Rows> byText_;
    std::set<std::int64_t> leftOut_;
    std::function<db::Record(const db::Record&)> make_;
    std::function<std::vector<db::Record>(const db::Record&)> start_;
    bool everyRow_ = false;
    bool appendedSum_ = true;
    std::int64_t lastNumber_ = 0;
    db::FieldValues appendedValues_;
    std::unique_ptr<db::CopyTarget> copyTarget_;  // made by the first copy, for the sources after it
    FieldWidths widths_;

    // The current source.
    const OrgLink* org_ = nullptr;
    std::optional<RowKey::Bound> sourceKey_;
    RowMerge merge_;
    std::optional<std::size_t> nstrAt_, kekvAt_;
    // The code kept apart in the report's rows and in the current source's.
    std::optional<std::size_t> codeAt_, sourceCodeAt_;
    std::vector<UnmatchedRow> unmatched_;
    std::vector<KekvMismatch> otherKekv_;
    // The report's KEKV field when its rows are keyed by number alone; the current source's KEKV is
    // checked against it when the source has one.
    std::optional<std::size_t> targetKekvAt_;
    bool checksKekv_ = false;
    std::size_t kekvSlot_ = 0;                 // of the source's KEKV in SummedSource::read
    std::optional<std::int64_t> refusedKekv_;  // the report row's KEKV that refused the current row
    std::optional<SummedSource> summed_;
    std::shared_ptr<const db::Layout> summedLayout_;   // of the sources summed_ was made for
    std::vector<std::optional<std::int64_t>> stored_;  // the fields of the summed source's current row
    // placeSummedAtOnce's columns of the fields read, their values by slot and, by cell, the held amount
    // before the row merged into it.
    bool atOnce_ = false;  // placeSummedAtOnce can take the source's rows at all
    std::vector<int> columnsAtOnce_;
    std::vector<std::int64_t> readAtOnce_, heldBeforeAtOnce_;
    // By row, its merge key's mantissa when it is an amount of ownKeysScale_ (the report's keys never
    // change while rows are placed).
    std::vector<std::optional<std::int64_t>> ownKeys_;
    int ownKeysScale_ = -1;
    // By row number, the one row of that number with its merge key's mantissa (keyed: one of ownKeysScale_)
    // and its KEKV, taken with the keys; a number of no row or of several, or of a row keyed otherwise, is
    // placed the exact way.
    struct SoleRow {
        std::int64_t key = 0, kekv = 0;
        std::uint32_t row = 0;
        bool keyed = false;
    };
    std::vector<SoleRow> soleRows_;
    std::vector<Held> held_;  // by row, then field position of the report's layout
    std::size_t width_ = 0;
    bool holding_ = false;
};

}  // namespace pelt::framework::consolidation
