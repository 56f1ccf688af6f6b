#pragma once
// The headers of annual report No. 5 (table g_vuz): one per report of a date and KPK, listed newest
// first, created only with a valid date and a chosen KPK, deleted together with every part's rows that
// carry the header's key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::self_supporting {

struct ReportFiveHeader {
    std::string key;
    text::Date ddate;
    std::int64_t kpk = 0;
};

// The part tables whose rows carry the header's key.
const std::vector<std::string>& reportFivePartTables();

// The unmarked headers, newest date first.
std::vector<ReportFiveHeader> listHeaders(const db::Table& headers);
// "dd/mm/yyyy kpk".
std::string headerText(const ReportFiveHeader& header);
// The unmarked header of `key`.
std::optional<ReportFiveHeader> findHeader(const db::Table& headers, std::string_view key);

// "Создать": the date box read as day/month/year and the chosen KPK's code; a date without digits, one that
// is no calendar day and no KPK are each refused with their message, and nothing is written.
std::optional<ReportFiveHeader> createHeader(db::Table& headers, std::string_view dateBox,
                                             std::optional<std::int64_t> kpk);

// The delete button: after the question, the header and every part's rows of its key marked deleted
// in one transaction. True when they were; a key of no header deletes nothing.
bool deleteHeader(db::Container& reports, std::string_view key);

}  // namespace pelt::reports::self_supporting
