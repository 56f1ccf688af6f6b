#pragma once
// The step after the subordinates' rows are merged for the rows whose figure is the mean weighted by the
// volume of another row (the price of a tonne by the tonnes of commodity coal): the merge added their
// values, this step puts the weighted mean in their place.
#include <span>
#include <string_view>
#include <vector>

#include "framework/consolidation/combine_rule.h"
#include "framework/consolidation/consolidation.h"
#include "platform/db/record.h"
#include "platform/db/table_decl.h"

namespace pelt::reports::branch {

// In the first of `own` of each WeightedBy row number of `rules` that a subordinate's row reached, each of
// `columns` becomes Σ(value × volume) / Σ volume to the decimals `decl` gives the column, over the own row
// (its figures before the merge) and the subordinates' rows, the volume being the same column of the
// weight row of the same organisation. `own` holds the figures after the merge (op 0 added the incoming
// ones, any other op subtracted them); the own volume is the merged one less every subordinate's volume.
// Adding keeps the own figures in kOwnQualities of the row where its table has that field; subtracting
// gives them back exactly from there, else works the own figure back from the mean, 0 when no own volume
// is left. A -1 takes no part: a subordinate's -1 figure leaves its volume out of the mean only, an own -1
// volume leaves the own figure out of the mean (it is kept all the same), an own -1 figure stays. Without a
// kept figure beside an own -1 volume subtracting leaves what the merge gave: such a row was summed.
void weighRows(std::vector<db::Record>& own, std::span<const framework::consolidation::PlacedRow> placed,
               std::span<const framework::consolidation::CombineRule<int>> rules,
               std::span<const std::string_view> columns, const db::TableDecl& decl, int op);

}  // namespace pelt::reports::branch
