#pragma once
// The tables an open self-supporting report reads, found or refused with the message for the user.
#include <cstdint>
#include <string>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "framework/rowbook/grouped_book.h"
#include "platform/db/record.h"

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"

namespace pelt::reports::self_supporting {

// The declaration of a report table; framework::report::ReportOpenError when there is none.
const db::TableDecl& declaredTable(const std::string& name);
// A row book of the report database; framework::report::ReportOpenError when it is missing.
db::Table storedBook(db::Container& reports, const std::string& name);

// The row book of Form 1-m, m_1_spr, in its grouped book window.
framework::rowbook::GroupedBookDecl smallBalanceBook();

// The row code of a report or book row.
std::int64_t rowCode(const db::Record& row);
// The rows of the report of `id`: its date, KPK and report type.
framework::report::ReportCondition reportRows(const framework::report::ReportIdentity& id);

}  // namespace pelt::reports::self_supporting
