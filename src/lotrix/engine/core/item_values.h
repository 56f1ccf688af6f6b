#pragma once
// The values of a group's items on the current record of its source: plain values, running sums,
// counts of value changes, record counters, and the keys that detect a change of a break field.
#include <cstddef>
#include <string>
#include <string_view>

#include "lotrix/engine/core/template_kind.h"
#include "lotrix/engine/core/template_model.h"

namespace lotrix {

class DataSource;

// Lets each item that asks the source the same as an earlier one (the same name with the same format)
// take that item's reading of the record.
void ShareReadings(TemplateGroup& group);

// Evaluates every item of the group (title items included) on the current record.
void ComputeItems(DataSource& source, TemplateGroup& group);

// Restarts the detail block's counters, then the sums, counts and counters of block `blockIndex`; of
// every block for index 0. The outputs keep their text.
void ResetAggregates(TemplateGroup& group, std::size_t blockIndex);

// The footer of the outermost break level whose key changed, storing the new key; -1 when none did.
// Keys still holding kNoValue take the first record's value without counting as a change.
int FindBreak(DataSource& source, TemplateGroup& group);

// The break key of footer `footerIndex` takes the current record's value.
void RefreshBreakKeys(DataSource& source, TemplateGroup& group, std::size_t footerIndex);

// A copy of `text` with the markup of the block's items (-1: the title items) replaced by their output,
// converted to UTF-8 for spreadsheet-XML templates. Sums, counts and counters are formatted only here
// and before a reset, from the value they had when they last changed.
std::string SubstituteItems(std::string_view text, TemplateGroup& group, int blockIndex, TemplateKind kind);

}  // namespace lotrix
