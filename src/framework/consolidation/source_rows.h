#pragma once
// The rows of the organisations' copies of the report, placed one at a time as they are read: another
// organisation's through a read-only connection of its own in one read transaction, only the fields
// the placement needs.
#include <cstdint>
#include <span>
#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/org_links.h"
#include "framework/consolidation/row_placement.h"
#include "framework/report/cross_marks.h"
#include "platform/db/container.h"
#include "platform/db/table_decl.h"

namespace pelt::framework::consolidation {

// What is read from the other organisations' copies, made once per operation.
struct SourceRead {
    // The window's report through the fields read: every field for a list or for rows made from them,
    // else those of the key, the hook, the re-keying and the message. The other copies are read through
    // tables of its declaration.
    db::Table table;
    db::Query rows;  // the report's rows over those fields
};
SourceRead sourceRead(const OpenReport& open, const report::CarryUp& carry);

// The organisation's rows of the report in `report`'s stored table; those after record number `after`
// alone when it is set.
void placeRows(const db::Table& report, const OrgLink& org, const OpenReport& open, const SourceRead& read,
               RowPlacement& placement, std::int64_t after = 0);
// The organisation's rows of `report` as just written there, handed over in memory: `written`, of
// `report`'s layout, those of the report's condition taken. Only where placeRows would read back those
// rows alone, as they are (writtenReadsBack).
void placeWritten(const db::Table& report, std::span<const db::Record> written, const OrgLink& org,
                  const OpenReport& open, const SourceRead& read, RowPlacement& placement);
// Whether the rows written into an ancestor of the carry-up are read back by the level above as they were
// written: nothing moves them (pairs) or changes them after the write (cross marks, totals), the key the
// write draws is not read, and the condition compares values alone.
bool writtenReadsBack(const OrgLink& org, const OpenReport& open, const SourceRead& read,
                      const report::CrossMarkRules& rules);
// The organisation's rows from its own folder; a missing or unreadable database is a
// ConsolidationError naming it.
void placeOrg(const OrgLink& org, const OpenReport& open, const SourceRead& read, RowPlacement& placement);
// The rows of the window's own report, with the pairs open in the window.
void placeOwn(const OrgLink& org, const OpenReport& open, const SourceRead& read, RowPlacement& placement);

}  // namespace pelt::framework::consolidation
