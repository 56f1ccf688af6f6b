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
#include "platform/db/record.h"

namespace pelt::framework::annex {

struct AnnexLine {
    std::int64_t nstr = 0;
    std::string cname;  // the subordinate's name, or the programme's code and name
    std::int64_t kpk = 0;
    std::int64_t order = 0;  // the print's orderNumber field; 0 without one
    std::string rad;         // the row's name
    std::map<std::string, db::Decimal> amounts;
    std::map<std::string, std::string> texts;
};

std::vector<AnnexLine> subordinateLines(const LinePrint& print,
                                        std::vector<print::SubordinateReport> reports);
// Lines across the programmes of one organisation: its rows whose programme `kpkNames` holds, by row
// number, then programme code.
std::vector<AnnexLine> programmeLines(const LinePrint& print, const std::vector<db::Record>& rows,
                                      const std::map<std::int64_t, std::string>& kpkNames);
// Drops the lines whose amounts are all 0 or less (a cross mark counts as less).
void dropEmptyAnnexLines(std::vector<AnnexLine>& lines);

}  // namespace pelt::framework::annex
