#pragma once
// The choice of an estimate: report type, report and year, handed to the estimate editor as one text
// "type!report!year"; and the checks of the type and year dialogs.
#include <optional>
#include <string>
#include <string_view>

#include "framework/params/list_entry.h"

namespace pelt::db {
class Table;
}

namespace pelt::reports::estimate {

inline constexpr std::string_view kRequiredFieldsMessage = "Заполните обязательные поля!";
inline constexpr std::string_view kRequiredFieldsTitle = "Внимание!";
inline constexpr std::string_view kNoYearMessage = "Вы не ввели год!";
inline constexpr std::string_view kNoYearTitle = "Ввод года";

struct EstimateChoice {
    std::string type;    // adi_tp.uid as text
    std::string report;  // vuz_info.pkey, trimmed
    int year = 0;
};

// "type!report!year".
std::string estimateArgument(const EstimateChoice& choice);
// The type before the first "!", the report up to the second, the year from the first four characters
// after it (0 when they are no number).
EstimateChoice parseEstimateArgument(std::string_view argument);
// An accepted choice needs a type, a report and a year other than 0.
bool choiceComplete(const EstimateChoice& choice);
// The type -1 opens no editor.
bool opensEditor(const EstimateChoice& choice);

// The type list: class, " | " and name of every adi_tp row, bound to uid.
framework::params::ListEntries typeEntries(const db::Table& adiTp);
// The report list: the first 100 characters of every trimmed vuz_info title, bound to pkey.
framework::params::ListEntries reportEntries(const db::Table& vuzInfo);

// The year typed into year_select; nullopt for an empty box or 0.
std::optional<int> typedYear(std::string_view text);

}  // namespace pelt::reports::estimate
