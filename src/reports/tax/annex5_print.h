#pragma once
// The print of an annex 5: the head values both layouts read, section I by buyer with its totals for
// layout nal5_1 and section II by supplier and month in its two groups for layout nal5_2.
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/record.h"
#include "reports/tax/annex5_groups.h"

namespace pelt::reports::tax {

// Table "hdr": h1 to h3 ("X" for a set kind), h4 to h24 as stored, datap as dd.mm.yyyy.
print::PrintTable annexHeadValues(const db::Record& head);
// Layout nal5_1: "hdr", "tot" (lc5, lc6 over all rows, lc1, lc2 over "Інші", lc9, lc10 over "Основні", whole
// hryvnias) and "nal2" (f9, f17, f28 by buyer among the rows not "Інші"; one blank row for none).
std::vector<print::PrintTable> sectionOnePrint(const db::Record& head, const std::vector<Annex5Row>& rows);
// Layout nal5_2: "hdr" and "lccur" (nn, f5, datanchv, f7, f8, gr_p, _month, lc3, lc4, lc7, lc8) by supplier,
// year and month, group 0 then group 1, each numbered from 1 and never empty.
std::vector<print::PrintTable> sectionTwoPrint(const db::Record& head, const std::vector<Annex5Row>& rows);

}  // namespace pelt::reports::tax
