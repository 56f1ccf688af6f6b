#pragma once
// The benefit application's import from the accounting product's payroll tables: the settings of vuz.ini
// [other], the accruals of the application's months whose codes are listed, sorted into the kinds of
// benefit; part-1 rows 1 to 4 and the whole of part 2 written in one transaction.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/params/ini_section.h"
#include "platform/text/date.h"
#include "reports/tax/bol.h"

namespace pelt::reports::tax {

// The accounting product's tables the import reads, in the order they are checked.
inline constexpr std::string_view kBenefitFiles[] = {"sotd",   "stabn", "nak", "promzar", "backup",
                                                     "bacnak", "graf",  "snu", "holiday"};

// The eight boxes of the import's window, section other.
const framework::params::IniSectionDecl& benefitImportDecl();

inline constexpr std::string_view kReplacePart2 = "Частину 2 заяви буде замінено. Продовжити?";
inline constexpr std::string_view kNoEndDate = "Не вказано кінцеву дату періоду заяви.";

// One accrual the selection takes.
struct BenefitAccrual {
    std::string name, identif;
    std::int64_t code = 0;
    db::Decimal sum, days;
    text::Date from, to;  // the days the accrual covers
    std::string document;
};

struct BenefitLists {
    std::int64_t workerKind = 0;  // 10: every kind
    std::vector<std::int64_t> selected, firstDays, fund, list1, list2, list3, list4;
};

// A part-2 row as the import writes it.
struct BenefitLine {
    std::string name, identif, document;
    text::Date from, to;
    bool burial = false;
    int cause = 0;
    db::Decimal days, fundDays, sum, fundSum;
};

// Part 2 from the accruals: grouped by person, covered days, burial and kind of benefit, the first five
// days joined with the days at the fund's expense, in the order written.
std::vector<BenefitLine> benefitLines(const std::vector<BenefitAccrual>& accruals, const BenefitLists& lists);

struct BenefitImportRun {
    std::filesystem::path vuzIni;
    std::function<bool(std::string_view question)> ask;  // Yes: true
};

struct BenefitImportOutcome {
    std::string title, text;  // empty when done or declined
    bool changed = false;     // the application was written
    bool settingsStored = true;
};

// The import into the application at `recno`.
BenefitImportOutcome importBenefit(const BenefitTables& tables, std::int64_t recno,
                                   const std::vector<std::string>& values, const BenefitImportRun& run);

}  // namespace pelt::reports::tax
