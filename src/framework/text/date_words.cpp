/*
 * Gives month names a capital and finds a month's number from its name. Both directions take their
 * words from ukrmonth with the same choice of form, so monthOf accepts what monthWord returns.
 */
#include "framework/text/date_words.h"

#include "framework/text/month_name.h"

namespace pelt::framework::text {
namespace {

// The capital of a lower-case Ukrainian letter at the start of a UTF-8 text.
std::string capitalised(std::string word) {
    if (word.size() < 2) return word;
    auto* bytes = reinterpret_cast<unsigned char*>(word.data());
    if (bytes[0] == 0xD0 && bytes[1] >= 0xB0 && bytes[1] <= 0xBF) {
        bytes[1] = static_cast<unsigned char>(bytes[1] - 0x20);  // а ... п
    } else if (bytes[0] == 0xD1 && bytes[1] >= 0x80 && bytes[1] <= 0x8F) {
        bytes[0] = 0xD0;  // р ... я
        bytes[1] = static_cast<unsigned char>(bytes[1] + 0x20);
    }
    // A word that starts with other bytes, a capital included, comes back unchanged.
    return word;
}

}  // namespace

std::string monthWord(int month, MonthPlace place) {
    return capitalised(ukrmonth(month, place == MonthPlace::Alone ? 1 : 2));
}

std::optional<int> monthOf(std::string_view word) {
    for (int month = 1; month <= 12; ++month)
        for (const MonthPlace place : {MonthPlace::AfterDay, MonthPlace::Alone}) {
            // The comparison is exact: the capitalised word or ukrmonth's own spelling matches,
            // and surrounding blanks are not trimmed.
            const std::string upper = monthWord(month, place);
            if (word == upper || word == ukrmonth(month, place == MonthPlace::Alone ? 1 : 2)) return month;
        }
    return std::nullopt;
}

}  // namespace pelt::framework::text
