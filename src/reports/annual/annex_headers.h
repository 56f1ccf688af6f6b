#pragma once
// The headers of the reports of annual annex 15 (and of the older overdue-receivables note): one row of
// key and report date per report, in the header table of the annex window that shows its rows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::annual {

inline constexpr std::string_view kAnnex15Form = "dod15";
inline constexpr std::string_view kOverdueNoteForm = "dod15_n";

// "dovidka15_pre" for the note's window, "dod15_pre" for every other.
std::string_view headerTableOf(std::string_view annexForm);

struct AnnexHeader {
    std::string pkey;
    text::Date datvz;
};

class AnnexHeaders {
public:
    explicit AnnexHeaders(db::Table& headers) : headers_(headers) {}

    // The unmarked headers, newest date first (equal dates in the order they were made).
    std::vector<AnnexHeader> list() const;
    // A header for the typed day/month/year date, its key the table's own; nullopt, adding nothing, when
    // the text is no date.
    std::optional<AnnexHeader> create(std::string_view typed);
    std::optional<AnnexHeader> find(std::string_view pkey) const;
    // Marks every header of the key deleted and the rows under it (dod15's by pkey, the older note's in
    // dovidka15_n by vuz_head), in one transaction. False, changing nothing, when there was none.
    bool remove(std::string_view pkey);

private:
    db::Table& headers_;
};

}  // namespace pelt::reports::annual
