#pragma once
// The values of a group's items on the current record of its source: plain values, running sums,
// counts of value changes, record counters, and the keys that detect a change of a break field.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lotrix/engine/core/template_kind.h"
#include "lotrix/engine/core/template_model.h"

namespace lotrix {

class DataSource;

// Before the walk of the group's opened source: each item's name resolved in it; each item that asks the
// source the same as an earlier one (the same name with the same format) set to take that item's
// reading of the record; the texts cut at their items' markup.
void PrepareItems(DataSource& source, TemplateGroup& group);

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

// Appends `text`, cut into `pieces` by PrepareItems, with each item's markup replaced by its output,
// converted to UTF-8 for spreadsheet-XML templates. Sums, counts and counters are formatted only here
// and before a reset, from the value they had when they last changed.
void SubstituteItems(std::string_view text, const std::vector<TextPiece>& pieces, TemplateGroup& group,
                     TemplateKind kind, std::string& out);

}  // namespace lotrix
