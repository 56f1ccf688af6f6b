#pragma once
// The choices of the report check dialogs: programme and type lists, the preselected period and
// the preset a report form hands to its check window.
#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/params/list_entry.h"
#include "platform/text/date.h"

namespace pelt::db {
class Table;
}

namespace pelt::framework::rules {

using params::ListEntries;

// Programmes ordered by code: the code, " | " and 60 characters of the name; the row -1 by its name
// alone. A state-budget organisation (gOrMBud 0) sees the codes whose first three digits equal
// codeSet, and the row -1.
ListEntries checkKpkList(const db::Table& kpk, int gOrMBud, std::int64_t codeSet);
// Types ordered by uid: the uid right-aligned in ten characters, a blank and the name.
ListEntries checkTypeList(const db::Table& adiTp);

// "Год" in December, else "Квартал".
bool yearPreselected(const text::Date& curDate);

struct CheckPreset {
    std::optional<std::int64_t> kpk = {};
    std::optional<std::int64_t> adiTp = {};
};

// What a report form's check window selects: for the balance, or a form of every programme, the
// first programme of the list; for the balance, type 1.
CheckPreset reportFormPreset(std::string_view table, std::int64_t kpk, std::int64_t adiTp,
                             const ListEntries& kpkList);

}  // namespace pelt::framework::rules
