#pragma once
// Columns of a report filled from the annual estimate koshto.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/table.h"

namespace pelt::framework::report {

enum class EstimateSum {
    Approved,   // summe, the year's approved sum
    Plan,       // summep1 .. summep<month>
    Limits,     // summel1 .. summel<month>
    Remainder,  // summe13, the remainder at the start of the year
};

struct EstimateFill {
    EstimateSum sum = EstimateSum::Approved;
    int month = 12;  // for Plan and Limits
    // The material kind that chooses the fund code when the setting allows it.
    std::int64_t kind = 1;
    // The setting F4_MAT.
    std::string_view f4Mat = {};
    // The key of the report table's vuz_info row: koshto.vuz_.
    db::Value reportKey = {};
};

// A figure already in the column that the estimate's sum would replace.
struct ReplacedFigure {
    std::int64_t nstr = 0;
    std::int64_t kekv = 0;
    db::Decimal was;
    db::Decimal now;
};
// Asked with the figures a fill would replace; false writes nothing.
using ReplaceQuestion = std::function<bool(const std::vector<ReplacedFigure>& replaced)>;

// For every row of `condition` writes into `field`, unless it holds -1, the sum of the matching
// estimate rows (year of datvz, kpk, kekv, report type, report); 0 when none matches. Where the column
// already holds figures other than 0 that the fill changes, `ask` (when given) is asked first.
void fillFromEstimate(db::Table& report, const ReportCondition& condition, std::string_view field,
                      const db::Table& koshto, const EstimateFill& fill, const ReplaceQuestion& ask = {});

}  // namespace pelt::framework::report
