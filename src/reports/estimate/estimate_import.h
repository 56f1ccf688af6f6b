#pragma once
// Taking the estimate of one fund, budget and year from the treasury client's files into koshto under
// the editor's report type and report: the rows that koshto does not hold yet (same year, type, report,
// KPK, KEKV and change attributes) are added with their annual amounts summed from the months. The
// files are read in place and never written.
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "exchange/form_dialogs/dialog_values.h"
#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"
#include "platform/db/table.h"
#include "reports/estimate/estimate_choice.h"

namespace pelt::reports::estimate {

inline constexpr std::string_view kNoDataTitle = "Увага!";
inline constexpr std::string_view kNoDataMessage = "Немає таких даних!";

// The five files read whole, in the order of treasuryEstimateFiles(), with the picker's lists.
struct TreasuryEstimateTables {
    framework::imports::DbfColumns estimate, kpk, acc, fond, budget;
    std::vector<exchange::form_dialogs::FundRow> funds = {};
    std::vector<exchange::form_dialogs::BudgetRow> budgets = {};
};

// The files vuz.ini names, or the stop for the first missing, inaccessible or unreadable one.
std::variant<TreasuryEstimateTables, framework::imports::ImportStop> readTreasuryEstimate(
    const std::filesystem::path& vuzIni);

// The picker's answer "fund#budget#flag#year#"; nullopt for an empty or incomplete one.
struct KaznaPick {
    std::string fund, budget;
    bool materials = false;
    int year = 0;
};
std::optional<KaznaPick> parseKaznaPick(std::string_view answer);

// Adds the rows of the pick in one transaction and answers how many; the stop "Немає таких даних!"
// when the pick is missing or selects no row. A field the files lack is a stop naming the file, with
// nothing written.
std::variant<int, framework::imports::ImportStop> importTreasuryEstimate(db::Table& koshto,
                                                                         const TreasuryEstimateTables& files,
                                                                         const std::optional<KaznaPick>& pick,
                                                                         const EstimateChoice& choice);

}  // namespace pelt::reports::estimate
