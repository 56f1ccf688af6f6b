#pragma once
// The branch reports' transfer: the rows of the typed date of the six branch tables as transfer tables
// (_zatr.dbf ...), taken back into the branch database of an organisation of the same code.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::exchange::branch {

struct BranchReport {
    std::string_view caption;  // of the choice box
    std::string_view table;
    std::string_view file;         // "_zatr.dbf"
    std::string_view takeCaption;  // in the messages and the taken list
};

std::span<const BranchReport> branchReports();

struct BranchSend {
    db::Container& branch;  // data_otr.db
    std::filesystem::path folder;
    text::Date date;
    std::optional<db::Decimal> computer;
    std::string okpo;
};

// TransferError before writing when COMP_N is missing or the folder does not exist.
std::vector<std::filesystem::path> sendBranch(const BranchSend& request,
                                              std::span<const BranchReport* const> chosen);

struct BranchTake {
    db::Container& branch;
    std::filesystem::path folder;
    text::Date date;
    std::string okpo;
};

struct BranchTakeResult {
    std::vector<std::string> refusals;
    std::vector<std::string> taken;  // take captions in quotes, of reports whose file had rows of the date
};

// Refused files change nothing; the others replace the rows of the date in one transaction.
BranchTakeResult takeBranch(const BranchTake& request, std::span<const BranchReport* const> chosen);

}  // namespace pelt::exchange::branch
