/*
 * Moves the reporting period and the payer's details between the filling page and the annex head.
 * The period is first proposed from a date and may be edited as text; taking it over checks those
 * texts, then writes all fields with one update.
 */
#include "reports/tax/annex5_filling.h"

#include "platform/text/trim.h"
#include "reports/tax/nds_text.h"

namespace pelt::reports::tax {
void proposeAnnex5Period(Annex5FillingPage& page, const text::Date& annexDate) {
    if (annexDate.isEmpty()) {
        page.year = page.quarter = page.month = "";
        return;
    }
    page.year = std::to_string(annexDate.year);
    // Integer division groups the months by three: August gives (8 - 1) / 3 + 1 = 3.
    page.quarter = std::to_string((annexDate.month - 1) / 3 + 1);
    page.month = std::to_string(annexDate.month);
}

std::optional<std::string> takeAnnex5Filling(Annex5FillingPage& page, db::Table& heads, std::int64_t head,
                                             const std::optional<OrgCard>& card, int currentYear) {
    const std::int64_t year = boxNumber(page.year), month = boxNumber(page.month);
    // Both checks come before any change, so a refusal leaves page and head untouched. The month
    // is checked even when the quarter is the one written.
    if (year < currentYear - 100 || year > currentYear + 100) return kAnnexBadYear;
    if (month < 1 || month > 12) return kAnnexBadMonth;
    db::Record h = *heads.get(head);
    // Clears both sets of period fields, so changing the kind leaves no earlier period behind.
    for (const char* f : {"h4", "h5", "h6", "h7", "h8", "h9"}) h[f] = "";
    const bool reporting = page.kinds[0];
    h[reporting ? "h4" : "h7"] = page.year;
    if (page.monthly)
        h[reporting ? "h6" : "h9"] = page.month;
    else
        h[reporting ? "h5" : "h8"] = std::string(text::trimBlanks(page.quarter));
    if (card) {
        const std::string& code = card->at("codtown");
        // Counts characters, not bytes; eight go to h11 and ten to h12.
        const std::size_t length = characters(code).size();
        page.payer["h10"] = card->at("napos");
        if (length == 8) page.payer["h11"] = code;
        if (length == 10) page.payer["h12"] = code;
        page.payer["h17"] = card->at("identif");
        page.payer["h18"] = card->at("codnalog");
    }
    for (const char* f : {"h10", "h11", "h12", "h17", "h18"}) h[f] = page.payer[f];
    heads.update(h);
    return std::nullopt;
}

}  // namespace pelt::reports::tax
