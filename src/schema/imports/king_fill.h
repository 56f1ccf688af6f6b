#pragma once
// The whole-hryvnia fill: amounts of the report tables copied, rounded to whole units, into their
// companion fields, as the CNFKING setting of vuz.ini says.
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace pelt::schema::imports {

struct KingPair {
    std::string_view amount;
    std::string_view whole;
};

struct KingTable {
    std::string_view table;
    std::vector<KingPair> pairs;
};

// The tables and field pairs in the order the fill visits them.
const std::vector<KingTable>& kingTables();

enum class KingMode { EmptyOnly, All, Off };

// CNFKING: "1" (written when missing) empty fields only, "2" all, "3" off; any other value writes nothing.
KingMode readKingMode(const std::filesystem::path& iniFile);

// Fills the tables of `reportFolder` (an organisation's my folder). A table or a field missing from the
// folder is skipped. Gives the number of tables visited.
int do_king(const std::filesystem::path& reportFolder, const std::filesystem::path& iniFile);

}  // namespace pelt::schema::imports
