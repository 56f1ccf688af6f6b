#pragma once
// The declared seed rows of an annex report: each row whose `key` value the report does not hold yet is
// inserted with the report's key values and `extra`; one transaction. Gives the number of rows inserted.
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::annex {

int addSeedRows(db::Table& table, const report::ReportCondition& report,
                const std::vector<db::FieldValues>& rows, const db::FieldValues& extra = {},
                const std::string& key = "nstr");

}  // namespace pelt::framework::annex
