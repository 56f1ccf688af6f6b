#pragma once
// The treasury client's estimate with its programme, account, fund and budget tables, as the client
// keeps them (free tables, marked with code page 1251): what the estimate import reads, and the writer that
// makes them for the tests and the demo installation.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/imports/source_files.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::reports::estimate {

// ESTIMATE, KPK, ACC, FOND and BUDGET in the order they are checked.
std::span<const framework::imports::SourceFile> treasuryEstimateFiles();

// One row of ESTIMATE: the amounts by month of one account, KEKV and year, approved or a change.
struct TreasuryEstimateRow {
    std::string accid;
    std::int64_t kekv = 0;
    int year = 0;
    db::Decimal saldo;
    std::array<db::Decimal, 12> ssum{}, lsum{}, psum{};
    bool change = false;
    std::optional<text::Date> dateChange;
    std::string reason;
    std::int64_t number = 0;
};

struct TreasuryAccount {
    std::string pkey;
    std::int64_t kpk = 0;
    std::string fondid, budget;
};

struct TreasuryFund {
    std::string pkey, fond, fondname;
};

struct TreasuryBudget {
    std::string pkey, budgetname;
};

struct TreasuryEstimateSource {
    std::vector<TreasuryEstimateRow> estimate;
    std::vector<std::int64_t> programmes;
    std::vector<TreasuryAccount> accounts;
    std::vector<TreasuryFund> funds;
    std::vector<TreasuryBudget> budgets;
};

// Writes each table at its path (in the order of treasuryEstimateFiles()); an empty path skips it.
void writeTreasuryEstimate(const TreasuryEstimateSource& source,
                           std::span<const std::filesystem::path> paths);

}  // namespace pelt::reports::estimate
