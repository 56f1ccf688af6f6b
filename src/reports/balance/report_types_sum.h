#pragma once
// The report over all types (type 3) of the balance annexes: each row takes the sums of the same row of
// the date and KPK in the reports of the other types.
#include <string>
#include <vector>

#include "framework/annex/annex_form.h"

namespace pelt::reports::balance {

// The all-types sum of `fields` over the open annex when it is the report over all types (type 3), with
// the report database's adi_tp; nothing for any other type.
void sumOtherReportTypes(framework::annex::AnnexForm& form, const std::vector<std::string>& fields);

}  // namespace pelt::reports::balance
