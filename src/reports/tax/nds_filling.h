#pragma once
// The declaration's filling page: the header proposed from the declaration's date, the organisation
// card and the [NDS_REPORT] settings of vuz.ini; "Взять из Ворлена" checks the period, stores the settings,
// writes the header and imports the period's VAT turnovers from the accounting product's postings.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/params/ini_section.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/tax/nds_org.h"

namespace pelt::reports::tax {

// What the page holds: its boxes h3, h5 and h9 to h23 by field name, the quarter and the check boxes.
struct FillingPage {
    std::map<std::string, std::string, std::less<>> boxes;
    int quarter = 1;
    bool reporting = true;  // "Звітна"; false: "Звітна нова"
    bool monthly = true;    // "Місячна"; false: "квартальна"
};

// The [NDS_REPORT] entries: h12, h13, h14, h21, h22 and the period kind ("0" monthly).
const framework::params::IniSectionDecl& ndsReportSettings();

// The proposal each time the page is shown: the period from the date, the card's fields (kept when
// there is no card) and, when vuz.ini exists, the settings; false when it does not ("vuz.ini - не найден").
inline constexpr const char* kNoVuzIni = "vuz.ini - не найден";
bool proposeFilling(FillingPage& page, const text::Date& date, const std::optional<OrgCard>& card,
                    const std::filesystem::path& vuzIni);

// The twenty sums of a period's postings, by operation (40 sales, 20 purchases), category and kind.
struct Turnovers {
    // key: op * 100 + razgraf; first the base, second the VAT.
    std::map<int, std::pair<db::Decimal, db::Decimal>> sums;
    db::Decimal base(int op, std::initializer_list<int> razgraf) const;
    db::Decimal vat(int op, std::initializer_list<int> razgraf) const;
};
// A posting description that names VAT: "НДС", "ндс", "ПДВ" or "пдв" in it.
bool isVatPosting(std::string_view what);
// The postings of balans dated from..to (both included) with a document number.
Turnovers readTurnovers(const std::filesystem::path& balans, const text::Date& from, const text::Date& to);
// The period of the page: a month or a quarter of the year.
std::pair<text::Date, text::Date> fillingPeriod(int year, int month, int quarter, bool monthly);

// The outcome of "Взять из Ворлена": a refusal keeps the page (nothing stored); otherwise the header was
// written and `messages` holds what the user is told (a failed settings write, a missing balans).
struct TakeResult {
    std::optional<std::string> refusal;
    std::vector<std::string> messages;
    bool imported = false;
};
inline constexpr const char* kBadYear = "Некорректно заполненно поле ГОД";
inline constexpr const char* kBadMonth = "Некорректно заполненно поле МЕСЯЦ";
inline constexpr const char* kNoBalansKey = "Не настроены пути к базе Ворлен-бухгалтерии";

// Header fields and lines of the declaration of `key` are written in one transaction.
TakeResult takeFromVorlen(const FillingPage& page, db::Table& heads, db::Table& lines, std::int64_t head,
                          const std::filesystem::path& vuzIni, int currentYear);

}  // namespace pelt::reports::tax
