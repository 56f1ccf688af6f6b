/*
 * Puts the month names in print tables into the grammatical case the layout calls for.
 * placeMonthWords asks monthPlaceIn once for the whole layout and applies that answer to all
 * tables, changing the cells in place.
 */
#include "framework/print/heading_months.h"

#include <cctype>
#include <string>
#include <variant>

#include "platform/text/case_fold.h"

namespace pelt::print {
namespace {

constexpr std::string_view kMonthField = "MyMonth";

bool endsWithDay(std::string_view before) {
    while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
    // Any digit counts, so "31 [MyMonth]" is after a day. The cast is needed because isdigit is
    // undefined for negative char values, which non-ASCII bytes can be.
    if (!before.empty() && std::isdigit(static_cast<unsigned char>(before.back()))) return true;
    if (before.empty() || before.back() != ']') return false;
    // Only the bracketed name right before the month is searched, and "Day" is case-sensitive.
    const auto open = before.rfind('[');
    return open != std::string_view::npos && before.substr(open).find("Day") != std::string_view::npos;
}

}  // namespace

framework::text::MonthPlace monthPlaceIn(std::string_view layout, std::string_view field) {
    const std::string mark = "[" + std::string(field) + "]";
    // One occurrence after a day settles the case for all of them.
    for (auto at = layout.find(mark); at != std::string_view::npos; at = layout.find(mark, at + 1))
        if (endsWithDay(layout.substr(0, at))) return framework::text::MonthPlace::AfterDay;
    return framework::text::MonthPlace::Alone;
}

void placeMonthWords(std::vector<PrintTable>& tables, std::string_view layout) {
    const framework::text::MonthPlace place = monthPlaceIn(layout, kMonthField);
    for (PrintTable& table : tables)
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            if (!text::equalsIgnoreCase(table.fields[i].name, kMonthField)) continue;
            for (auto& row : table.rows) {
                auto* word = i < row.size() ? std::get_if<std::string>(&row[i]) : nullptr;
                // Short rows and cells that hold no text are left as they are.
                if (word == nullptr) continue;
                if (const auto month = framework::text::monthOf(*word))
                    *word = framework::text::monthWord(*month, place);
            }
        }
}

}  // namespace pelt::print
