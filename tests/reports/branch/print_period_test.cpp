/*
 * Checks a period typed as one string, two dd/mm/yyyy dates back to back, through its split, its
 * Ukrainian caption, its month count and the refusal of unusable dates. The caption and the count
 * both come from the split dates, and an accepted period gives no problem at all.
 */
#include "reports/branch/prints/print_period.h"

#include <gtest/gtest.h>

namespace pelt::reports::branch {
namespace {

TEST(PrintPeriod, CaptionsNameQuartersHalvesNineMonthsYearsAndMonths) {
    struct Case {
        const char* first;
        const char* last;
        const char* caption;
        int months;
    };
    // A named caption needs whole calendar months: 30/03 as the last day falls back to the two
    // dates, though the count stays 3. The count runs across years: November 2025 to February 2026
    // is 12 + 2 - 11 + 1 = 4.
    for (const auto& c : std::vector<Case>{
             {"01/01/2026", "31/03/2026", "за I квартал 2026 року", 3},
             {"01/04/2026", "30/06/2026", "за II квартал 2026 року", 3},
             {"01/07/2026", "30/09/2026", "за III квартал 2026 року", 3},
             {"01/10/2026", "31/12/2026", "за IV квартал 2026 року", 3},
             {"01/01/2026", "30/06/2026", "за I півріччя 2026 року", 6},
             {"01/07/2026", "31/12/2026", "за II півріччя 2026 року", 6},
             {"01/01/2026", "30/09/2026", "за 9 місяців 2026 року", 9},
             {"01/01/2026", "31/12/2026", "за 2026 рік", 12},
             {"01/05/2026", "31/05/2026", "за травень 2026 року", 1},
             {"01/02/2024", "29/02/2024", "за лютий 2024 року", 1},
             {"01/02/2026", "31/03/2026", "з 01/02/2026 по 31/03/2026", 2},
             {"01/01/2026", "30/03/2026", "з 01/01/2026 по 30/03/2026", 3},
             {"01/11/2025", "28/02/2026", "з 01/11/2025 по 28/02/2026", 4},
             {"01/01/2025", "31/12/2026", "з 01/01/2025 по 31/12/2026", 24},
         }) {
        const PrintPeriod period = splitPeriod(std::string(c.first) + c.last);
        EXPECT_EQ(periodCaption(period), c.caption) << c.first;
        EXPECT_EQ(monthsOf(period), c.months) << c.first;
        EXPECT_EQ(periodProblem(period), std::nullopt);
    }
}

TEST(PrintPeriod, AnEmptyOrReversedPeriodIsRefused) {
    EXPECT_EQ(periodProblem(splitPeriod("01/01/2024  /  /    ")), kEmptyPeriod);
    EXPECT_EQ(periodProblem(splitPeriod("")), kEmptyPeriod);
    // February has no 31st, so the first date counts as missing; it is not rolled over into March.
    EXPECT_EQ(periodProblem(splitPeriod("31/02/202401/03/2024")), kEmptyPeriod);
    EXPECT_EQ(periodProblem(splitPeriod("31/03/202401/01/2024")), kReversedPeriod);
    const PrintPeriod period{{2024, 1, 1}, {2024, 3, 31}};
    EXPECT_EQ(joinPeriod(period), "01/01/202431/03/2024");
    EXPECT_EQ(splitPeriod(joinPeriod(period)).last, period.last);
}

}  // namespace
}  // namespace pelt::reports::branch
