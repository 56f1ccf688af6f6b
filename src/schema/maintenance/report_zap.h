#pragma once
// The zap window's work on the current organisation's report database: emptying ticked tables and
// removing the rows whose KPK lies outside the organisation's spending-unit code.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pelt::db {
class Container;
}

namespace pelt::schema::maintenance {

struct ZapBox {
    int number;
    std::string_view caption;
    std::string_view table;
    bool cleanable;  // taken by the KPK clean-up
};

inline constexpr std::array<ZapBox, 14> kZapBoxes{{
    {1, "Форма2 (form2)", "form2", true},
    {2, "Форма 41 (form41)", "form41", true},
    {3, "Форма 42 (form42)", "form42", true},
    {4, "Форма 43 (form43)", "form43", true},
    {5, "Форма 431 (form431)", "form431", true},
    {6, "Форма 7 (form7kd)", "form7kd", true},
    {7, "Форма 71 (form7kd_1)", "form7kd_1", true},
    {8, "Додаток 11 (form_dod20)", "form_dod20", false},
    {9, "Додаток 12 (form_dod21)", "form_dod21", true},
    {10, "Додаток 13 (d_21_2004_1)", "d_21_2004_1", false},
    {11, "Додаток 14 (dod_akb)", "dod_akb", true},
    {12, "Баланс (balance)", "balance", false},
    {13, "Форма 4.4 (form44)", "form44", true},
    {14, "Кошторис (koshto)", "koshto", false},
}};

inline constexpr std::string_view kZapReminder =
    "Поставте галочки напротив таблиц,\nкоторые нужно отчистить!";

// Why the box cannot be ticked (its table is not in the database yet), or "" when it can.
std::string zapBoxUnavailable(const db::Container& report, const ZapBox& box);

// Ticked state by box, in kZapBoxes order.
using ZapTicks = std::array<bool, kZapBoxes.size()>;

// Empties every ticked table and gives the message to show (the reminder when none was ticked).
// A ticked table that is missing stops the run before anything changes (MaintenanceError).
std::string zapTables(db::Container& report, const ZapTicks& ticked);

// Marks for deletion, then packs away, the rows of the ticked cleanable tables whose KPK is not -1 and
// whose first three digits differ from `codeSet`; gives the message to show.
std::string cleanForeignKpk(db::Container& report, const ZapTicks& ticked, std::int64_t codeSet);

}  // namespace pelt::schema::maintenance
