#pragma once
// The rows of the organisations' copies of the report, placed one at a time as they are read: another
// organisation's through a read-only connection of its own in one read transaction, only the fields
// the placement needs.
#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/org_links.h"
#include "framework/consolidation/row_placement.h"
#include "platform/db/container.h"
#include "platform/db/table_decl.h"

namespace pelt::framework::consolidation {

// The fields read from the other organisations' rows: every field for a list or for rows made from
// them, else those of the key, the hook, the re-keying and the message.
db::TableDecl sourceDecl(const OpenReport& open, const report::CarryUp& carry);

// The organisation's rows of the report in `schema` of `container`.
void placeRows(db::Container& container, const std::string& schema, const OrgLink& org,
               const OpenReport& open, const db::TableDecl& read, RowPlacement& placement);
// The organisation's rows from its own folder; a missing or unreadable database is a
// ConsolidationError naming it.
void placeOrg(const OrgLink& org, const OpenReport& open, const db::TableDecl& read, RowPlacement& placement);
// The rows of the window's own report, with the pairs open in the window.
void placeOwn(const OrgLink& org, const OpenReport& open, RowPlacement& placement);

}  // namespace pelt::framework::consolidation
