#pragma once
// The KPK dialog of the estimate prints: its list of programmes and the values it keeps in section
// KPKSEL of vuz.ini (YEAR, DLG, ZATVER, DATZ).
#include <cstdint>
#include <filesystem>

#include "framework/params/list_entry.h"
#include "platform/text/date.h"

namespace pelt::db {
class Table;
}

namespace pelt::reports::estimate {

struct KpkSelValues {
    int year = 0;
    std::string dlg;     // "Должность"
    std::string zatver;  // "Затверджено"
    text::Date datz;     // date of change; empty for none
};

// The stored values; the current year, empty texts and an empty date where a key is missing.
KpkSelValues readKpkSel(const std::filesystem::path& ini, int currentYear);
// Stores all four keys: the year's digits, the texts trimmed, DATZ as 31/12/2013 or "/  /".
void writeKpkSel(const std::filesystem::path& ini, const KpkSelValues& values);
// DATZ as stored: "dd/mm/yyyy", "/  /" for the empty date.
std::string datzText(const text::Date& date);

// Every programme but -1 in ascending order as code, " | " and 60 characters of its name; a state-budget
// organisation (gOrMBud 0) sees only the codes whose first three digits are its spending-unit code.
framework::params::ListEntries kpkSelectEntries(const db::Table& kpk, int gOrMBud, std::int64_t codeSet);

}  // namespace pelt::reports::estimate
