#pragma once
// The take of the report transfer: the transfer tables of the chosen reports are tested (present, readable,
// with rows, every row of the receiving organisation's code), then, in one transaction, each replaces the
// rows it brings back: those of its computer number, its dates and, for the treasury forms, its period
// kinds. A header's lines follow it under a new key.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "exchange/transfer/transfer_reports.h"
#include "platform/db/container.h"
#include "platform/text/date.h"

namespace pelt::exchange::transfer {

struct TakeRequest {
    db::Container& report;
    std::filesystem::path folder;
    text::Date reportDate;  // chooses the energy table
    std::string okpo;       // codtown of the receiving organisation
};

struct TakeResult {
    std::vector<std::string> refusals;  // one message per refused report, in take order
    std::vector<std::string> taken;     // take captions
    int rows = 0;
};

// A refused report changes nothing and the others are still taken. TransferError when the report database
// cannot be written (nothing is changed then).
TakeResult takeReports(const TakeRequest& request, std::span<const TransferReport* const> chosen);

}  // namespace pelt::exchange::transfer
