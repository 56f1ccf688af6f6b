#pragma once
// The table paths that the configuration dialog edits: the accounting product's tables (section
// VORLEN_PATH) and the treasury client program's files (section KAZNA_PATH), in the dialog's order.
#include <span>
#include <string_view>

namespace pelt::shell::config {

struct PathEntry {
    std::string_view entry;     // entry name in vuz.ini
    std::string_view listText;  // what the dialog's drop-down list shows
};

struct PathList {
    std::string_view section;
    std::span<const PathEntry> entries;
};

// The path written for an entry that the file lacks.
inline constexpr std::string_view kMissingTablePath = "c:\\db.dbf";

// VORLEN_PATH, then KAZNA_PATH: the order in which the dialog loads and saves them.
std::span<const PathList> pathLists();

}  // namespace pelt::shell::config
