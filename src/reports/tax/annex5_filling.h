#pragma once
// Annex 5's filling page: the period proposed from the annex's date and written into the header by the
// page's report kind and period kind, with the payer's name and codes from the organisation card.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/tax/nds_org.h"

namespace pelt::reports::tax {

struct Annex5FillingPage {
    std::array<bool, 3> kinds{true, false, false};  // "Звітний", "Звітний новий", "Уточнюючий"
    bool monthly = true;
    std::string year, quarter, month;                       // row 02
    std::map<std::string, std::string, std::less<>> payer;  // h10 to h24
};

// Row 02 from the annex's date: the year, the quarter and the month number as texts.
void proposeAnnex5Period(Annex5FillingPage& page, const text::Date& annexDate);

inline constexpr const char* kAnnexBadYear = "Некорректно заполнено поле ГОД";
inline constexpr const char* kAnnexBadMonth = "Некорректно заполнено поле МЕСЯЦ";

// "Взять из Настройки": the checks (the refusal's message, nothing written), the period by kind, and the
// page's h10, h11, h12, h17 and h18 after the card's name and codes, written into the head in one step.
std::optional<std::string> takeAnnex5Filling(Annex5FillingPage& page, db::Table& heads, std::int64_t head,
                                             const std::optional<OrgCard>& card, int currentYear);

}  // namespace pelt::reports::tax
