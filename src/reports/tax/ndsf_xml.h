#pragma once
// The personal-income-tax declaration as the tax service's declaration J0501001 (UTF-8) and its file
// name.
#include <string>
#include <vector>

#include "platform/db/record.h"
#include "reports/tax/ndsf.h"

namespace pelt::reports::tax {

// The declaration's head and its rows in stored order.
std::string j0501001(const db::Record& head, const std::vector<db::Record>& rows, const IncomeTaxOrg& org);
// "26500012345678J050100110000001012011.xml": office code, "00", EDRPOU, document, start date.
std::string j0501001FileName(const db::Record& head, const IncomeTaxOrg& org);

}  // namespace pelt::reports::tax
