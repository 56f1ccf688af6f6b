#pragma once
// The values of a group's items on the current record of its source: plain values, running sums,
// counts of value changes, record counters, and the keys that detect a change of a break field.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lotrix/engine/core/template_kind.h"
#include "lotrix/engine/core/template_model.h"

namespace lotrix {

class DataSource;
class BoundReading;

// What one piece of a text puts in when it is written: its literal bytes, or an item's text, taken from
// `text` or read by `reading` then.
struct PieceStep {
    std::string_view literal;
    TemplateItem* item = nullptr;  // null for literal bytes
    const std::string* text = nullptr;
    BoundReading* reading = nullptr;
};

// What is read of one item at every record: the item, the reading it reads through, or the earlier item
// whose reading of the record it takes (`shared`).
struct RecordStep {
    TemplateItem* item = nullptr;
    BoundReading* reading = nullptr;
    TemplateItem* shared = nullptr;
};

// The walk's plan of a group over its opened source: each item's reading bound once (none for an item
// that reads nothing or takes another item's reading), and the break key of each footer. Items of the
// title, headers and detail are read only when their text is written, which is always right after their
// record was reached.
struct GroupPlan {
    GroupPlan();
    ~GroupPlan();
    GroupPlan(GroupPlan&&) noexcept;
    GroupPlan& operator=(GroupPlan&&) noexcept;

    std::vector<std::unique_ptr<BoundReading>> readings;  // by item
    // The items read at every record, in order: aggregates and the items of footers.
    std::vector<RecordStep> everyRecord;
    // By item: for an item read when it is written, the item whose reading gives its text; -1: its own.
    std::vector<std::int32_t> takesFrom;
    std::vector<TemplateItem*> breakKeys;  // by block; null where there is none
    // The leading text's pieces and each block's.
    std::vector<PieceStep> leadingSteps;
    std::vector<std::vector<PieceStep>> blockSteps;
};

// Before the walk of the group's opened source: each item's name resolved in it and its reading bound;
// each item that asks the source the same as an earlier one (the same name with the same format) set to
// take that item's reading of the record; the texts cut at their items' markup. The source must outlive
// the plan.
GroupPlan PrepareItems(DataSource& source, TemplateGroup& group);

// Evaluates the items of the group read at every record on the current record.
void ComputeItems(GroupPlan& plan);

// Restarts the detail block's counters, then the sums, counts and counters of block `blockIndex`; of
// every block for index 0. The outputs keep their text.
void ResetAggregates(TemplateGroup& group, std::size_t blockIndex);

// The footer of the outermost break level whose key changed, storing the new key; -1 when none did.
// Keys still holding kNoValue take the first record's value without counting as a change.
int FindBreak(GroupPlan& plan, TemplateGroup& group);

// The break key of footer `footerIndex` takes the current record's value.
void RefreshBreakKeys(GroupPlan& plan, TemplateGroup& group, std::size_t footerIndex);

// Appends the text of `steps` (a text of the plan), with each item's markup replaced by its output,
// converted to UTF-8 for spreadsheet-XML templates. Sums, counts and counters are formatted only here
// and before a reset, from the value they had when they last changed; the items not read at every record
// are read here.
void SubstituteItems(const std::vector<PieceStep>& steps, TemplateKind kind, std::string& out);

}  // namespace lotrix
