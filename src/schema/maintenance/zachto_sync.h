#pragma once
// Synchronisation of chosen report tables with the KEKV row book zachto: a report row whose KEKV the
// book does not give the report is marked for deletion, the others take the book's row number.
#include <cstdint>
#include <string>
#include <vector>

namespace pelt::db {
class Container;
}

namespace pelt::schema::maintenance {

// A report of the catalogue whose rows come from the row book.
struct SyncEntry {
    std::string pkey;
    std::string title;
    std::string table;
    std::string column;  // the report's row-number column of zachto
};

// The catalogue rows of vuz_info with a row-number column, in stored order, marked rows included.
std::vector<SyncEntry> syncEntries(db::Container& system);

struct SyncResult {
    int marked = 0;
    int renumbered = 0;
    // Why the report was left untouched, empty when it was synchronised.
    std::string skipped;
};

// Synchronises one report table of `report` with its zachto. A KEKV code that stands on several lines
// of the column (the lines without a code, above all) cannot tell those lines apart: rows with it keep
// their number. A report whose column gives no line, whose table or column is missing, is left as it is.
SyncResult synchroniseReport(db::Container& report, const SyncEntry& entry);

// The button of the window: every selected entry in order, then the closing message (and, before it, a
// warning that names the reports left untouched).
void synczachtoandrep(db::Container& report, const std::vector<SyncEntry>& selected);

}  // namespace pelt::schema::maintenance
