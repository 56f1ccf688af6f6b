#pragma once
// The data protocol: which reports the current organisation's report database holds, one line per
// report date (and per KPK, report type, period and budget kind where the table tells them apart),
// optionally within a range of dates, and its print.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/text/date.h"

namespace pelt::db {
class Container;
}

namespace pelt::schema::maintenance {

// How a table's lines are told apart: A by date, KPK, type, period and budget kind; B by date only;
// C by date, KPK and type.
enum class ProtocolKind : char { A = 'A', B = 'B', C = 'C' };

struct ProtocolEntry {
    std::string_view table;
    std::string_view caption;
    ProtocolKind kind;
};

extern const std::array<ProtocolEntry, 46> kProtocolEntries;

// A line of rep_protokol.
struct ProtocolLine {
    int grp_n = 0;
    std::string cname;
    std::int64_t kpk = -1;
    text::Date datvz;
    std::string p_adi_tp;
    std::string period;
    friend bool operator==(const ProtocolLine&, const ProtocolLine&) = default;
};

struct ProtocolRange {
    std::optional<text::Date> from;
    std::optional<text::Date> to;
};

// A typed date box: a valid date from 01/01/1930 on bounds the range, anything else does not.
std::optional<text::Date> protocolBound(std::string_view typed);

// "Квартал-Д" and the like for period kind `m_k` and budget kind `d_m`; a period kind other than 1 to 3
// gives only the suffix.
std::string protocolPeriod(std::int64_t m_k, std::int64_t d_m);

// The lines of every listed table of `report` (an organisation's kazna.db) within `range`, in list
// order. A table the database lacks is reported through the messages and passed over; a database that
// cannot be accessed stops the run with MaintenanceError.
std::vector<ProtocolLine> rep_protokol(db::Container& report, const ProtocolRange& range);

// The print of the protocol over layout prot_rep.
print::PrintJob protRepJob(const std::vector<ProtocolLine>& lines, print::PrintRequisites requisites);

}  // namespace pelt::schema::maintenance
