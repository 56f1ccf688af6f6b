#pragma once
// A row's figures over the dates of a period, from the report rows of its number.
#include <span>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "reports/branch/weighted_quality.h"

namespace pelt::reports::branch {

// The period figure of each of `fields` over `rows` (each holding its date in datvz): an amount adds; in a
// row numbered `nstr` that is one of the quality rows, each pair's quality is the mean over the dates
// weighted by the volume beside it in each row, without volume on any date the mean of the dates. A -1
// takes no part; a field holding -1 in every row stays -1.
std::vector<db::Decimal> periodFigures(std::span<const db::Record> rows,
                                       std::span<const std::string_view> fields, const QualityRows& qualities,
                                       int nstr);

}  // namespace pelt::reports::branch
