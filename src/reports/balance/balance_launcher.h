#pragma once
// The balance launcher bal_pre_form: its KPK list, the check of its entries and the title values of the
// balance prints.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::balance {

struct KpkChoice {
    std::string value;  // the code as text
    std::string shown;  // "code | name", the row -1 by its name alone
};

// The unmarked rows of the KPK book in ascending code: with `gOrMBud` 0 only the spending unit's
// (`kvk` = codeSet) and the row -1, otherwise all.
std::vector<KpkChoice> kpkChoices(const db::Table& kpk, int gOrMBud, std::int64_t codeSet);

// The KPK list is shown: always for the self-supporting kind, for the budget kind when BAL_KPK is 1.
bool showsKpk(std::int64_t kind, bool balKpk);

// What the launcher shows for the organisation: whether it asks for a KPK and the list it offers.
struct LauncherChoices {
    bool balKpk = false;  // BAL_KPK is 1: the print takes the chosen KPK, else the all-programmes rows
    bool kpkShown = false;
    std::vector<KpkChoice> kpks;
};
// Reads BAL_KPK of `currentOrg` from the system database and the KPK book from the report database; a
// database or table that is missing gives no setting or no list.
LauncherChoices launcherChoices(const std::filesystem::path& reportDb, const std::filesystem::path& systemDb,
                                std::string_view currentOrg, std::int64_t kind, int gOrMBud,
                                std::int64_t codeSet);

struct LauncherEntry {
    std::string date;  // the date box, day/month/year
    std::string kpk;   // the chosen value; empty while nothing is chosen
    bool kpkShown = false;
};

struct LauncherCheck {
    std::optional<text::Date> date;  // set when the entry may go on
    std::string kpk;                 // handed on: empty when the list is hidden
    std::string message;             // otherwise, for the user
};

inline constexpr std::string_view kFillFields = "Пожалуйста заполните обязательные поля!";
inline constexpr std::string_view kBadDate = "Некорректная дата!";

LauncherCheck checkEntry(const LauncherEntry& entry);

// The title values of the balance print of the report date: day, month and year of the day after it.
struct BalanceTitle {
    std::string MyDay, MyMonth, MyYear, MyQuarter;
    int MyMonthN = 0, m = 0, plus_god = 0;
};
BalanceTitle balanceTitle(text::Date date);

}  // namespace pelt::reports::balance
