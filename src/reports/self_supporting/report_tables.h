#pragma once
// The tables an open self-supporting report reads, found or refused with the message for the user.
#include <string>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"

namespace pelt::reports::self_supporting {

// The declaration of a report table; framework::report::ReportOpenError when there is none.
const db::TableDecl& declaredTable(const std::string& name);
// A row book of the report database; framework::report::ReportOpenError when it is missing.
db::Table storedBook(db::Container& reports, const std::string& name);

}  // namespace pelt::reports::self_supporting
