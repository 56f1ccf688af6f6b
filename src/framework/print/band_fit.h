#pragma once
// The columns of a band laid out across the page: widths, caption fonts and lines, and the lines of
// its rows.
#include <optional>
#include <span>
#include <vector>

#include "framework/print/page_layout.h"

namespace pelt::print {

// The heading of `columns` laid out `width` points wide with body font `bodySize`, the codes and
// amounts as wide as their widest value in `rows` (the amounts all as wide as the widest one) and the
// text columns sharing what is left, each at least its `share` in characters and its widest caption
// word wide. The first of `captionFloors` (the smallest caption font allowed) at which the columns fit
// is taken; captions then take the largest font from the body font down to that floor at which their
// words fit. Nullopt when the columns fit at none.
std::optional<LaidBand> fitColumns(const std::vector<BandColumn>& columns, const std::vector<BandRow>& rows,
                                   double width, double bodySize, std::span<const double> captionFloors,
                                   const TextMetrics& metrics);

// The row's cells broken into lines by the columns of `band`.
LaidRow layOutRow(const LaidBand& band, const std::vector<BandColumn>& columns, const BandRow& row,
                  const TextMetrics& metrics);

}  // namespace pelt::print
