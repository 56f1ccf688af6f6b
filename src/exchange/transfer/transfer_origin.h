#pragma once
// What a transfer window reads about the installation when it opens: the organisation's code, its
// replacement switch, the proposed report date and transfer folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "exchange/transfer/transfer_reports.h"
#include "platform/db/container.h"
#include "platform/text/date.h"

namespace pelt::exchange::transfer {

struct TransferOrigin {
    std::string okpo;          // codtown of the organisation, trimmed
    bool zamK = false;         // its ZAM_K is the number 1 (the last row counts)
    std::string proposedDate;  // dd/mm/yyyy: of the first CUR_DATE row of any organisation
    std::string ownDate;       // dd/mm/yyyy: of the organisation's own first CUR_DATE row
};

// `workingDate` (CUR_DATE of the current organisation) is proposed where no CUR_DATE row is found.
TransferOrigin transferOrigin(db::Container& system, std::string_view organisation, text::Date workingDate);

// <start>/yyyy_mm_dd.
std::filesystem::path defaultTransferFolder(const std::filesystem::path& startFolder, text::Date today);

// Year for a 31 December, quarter otherwise.
PeriodKind proposedKind(std::string_view dateText);

}  // namespace pelt::exchange::transfer
