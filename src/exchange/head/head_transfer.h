#pragma once
// The head organisation's transfer: the send gathers the rows of every direct subordinate into one transfer
// table per report table (each row stamped okpo, then comp_from); the take places each row into the
// subordinate of its code, replacing the slice the file brings back, and sums the families up the tree.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "exchange/transfer/transfer_reports.h"
#include "framework/consolidation/org_links.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::exchange::head {

struct Child {
    framework::consolidation::OrgLink link;
    std::string okpo;
};

std::vector<Child> directChildren(const framework::consolidation::OrgTree& tree);

// The head transfer's boxes, in the order its send writes them, each on the report of the transfer tables.
std::vector<transfer::ChoiceBox> headChoiceBoxes();

struct HeadSend {
    const framework::consolidation::OrgTree& tree;
    std::filesystem::path folder;
    text::Date reportDate;
    transfer::PeriodKind periodKind = transfer::PeriodKind::Quarter;
    std::optional<db::Decimal> kpk;       // the KEKV forms' rows of this programme; required
    std::optional<db::Decimal> computer;  // COMP_N
    bool replaceKekv = false;             // with the head organisation's zam_kekv pairs
    std::filesystem::path headReportDb;
};

// Gives the files written. TransferError when COMP_N or the KPK is missing, or the folder does not exist.
std::vector<std::filesystem::path> sendHead(const HeadSend& request,
                                            std::span<const transfer::TransferReport* const> chosen);

struct HeadTake {
    const framework::consolidation::OrgTree& tree;
    std::filesystem::path folder;
    text::Date reportDate;
    std::filesystem::path headReportDb;
    // The record of the take while it runs (headTakeRecordOf the program folder); empty: none.
    std::filesystem::path record = {};
};

struct HeadTakeResult {
    std::vector<std::string> refusals;
    // "Рядки, що не взяла жодна підпорядкована організація: ..." when rows carried a code no subordinate has.
    std::string untaken;
    // The subordinates' rows the sums of the tree placed in no row, by report (the consolidation's message).
    std::string unplaced;
    int rows = 0;
};

// Each subordinate's rows are written in one transaction of its database after every file has been read and
// checked; the same take run again gives the same rows, so a take cut short is finished by running it again.
// A subordinate whose database cannot be written (another user holds it) stops the take with a TransferError
// naming the subordinates already taken and saying that a rerun completes it. The summing of each family
// then runs in one transaction over every level. The record is written before the first subordinate
// changes and removed once the last family is summed: a take killed or stopped on the way is named at the
// next start (interruptedHeadTake).
HeadTakeResult takeHead(const HeadTake& request, std::span<const transfer::TransferReport* const> chosen);

}  // namespace pelt::exchange::head
