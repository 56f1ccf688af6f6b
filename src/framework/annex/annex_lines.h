#pragma once
// The lines of the annex prints with one line per row and subordinate: each subordinate's rows in
// ascending iord, ordered by row number (equal numbers in the order taken), and the answer No to the
// empty-lines question.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/annex/annex_declaration.h"
#include "framework/print/consolidated_lines.h"
#include "platform/db/decimal.h"

namespace pelt::framework::annex {

struct AnnexLine {
    std::int64_t nstr = 0;
    std::string cname;  // the subordinate's name
    std::string rad;    // the row's name
    std::map<std::string, db::Decimal> amounts;
    std::map<std::string, std::string> texts;
};

std::vector<AnnexLine> subordinateLines(const LinePrint& print,
                                        std::vector<print::SubordinateReport> reports);
// Drops the lines whose amounts are all 0 or less (a cross mark counts as less).
void dropEmptyAnnexLines(std::vector<AnnexLine>& lines);

}  // namespace pelt::framework::annex
