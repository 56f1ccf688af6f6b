#pragma once
// The report over all types (type 3) of the annual annexes: each row takes the sums of the same row of
// the date and KPK in the reports of the other types.
#include <string>
#include <vector>

#include "framework/annex/annex_form.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::balance {

// For each row number, `fields` of the same KPK and date summed over the report types whose class in
// `adiTp` is neither 0 nor 3 (a crossed cell adds nothing), written into this report's first row of that
// number, its crossed cells kept. One transaction.
void sumOtherReportTypes(db::Table& table, const framework::report::ReportCondition& report,
                         const framework::report::ReportIdentity& id, const db::Table& adiTp,
                         const std::vector<std::string>& fields);

// The same over the open annex when it is the report over all types (type 3), with the report
// database's adi_tp; nothing for any other type.
void sumOtherReportTypes(framework::annex::AnnexForm& form, const std::vector<std::string>& fields);

}  // namespace pelt::reports::balance
