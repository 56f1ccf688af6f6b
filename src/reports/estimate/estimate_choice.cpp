/*
 * Carries an estimate choice between dialogs and editor as text, and turns catalogue rows into
 * list entries. Numbers are read by one strict helper, and its callers decide what a failed
 * reading means: year 0, an ordinary type or no year at all. A parsed choice may therefore be
 * incomplete and has to pass choiceComplete before use.
 */
#include "reports/estimate/estimate_choice.h"

#include <charconv>

#include "framework/params/pre_lists.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::reports::estimate {

namespace {

// The whole trimmed text must be a number: " 2024 " gives 2024, while "2024a", an empty text or a
// value too large for int gives nullopt.
std::optional<int> numberOf(std::string_view text) {
    text = pelt::text::trimBlanks(text);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string estimateArgument(const EstimateChoice& choice) {
    return choice.type + "!" + choice.report + "!" + std::to_string(choice.year);
}

// Missing parts keep their defaults: "2" sets the type alone, and "2!F" leaves the year 0. The
// report is trimmed, the type is taken as it stands.
EstimateChoice parseEstimateArgument(std::string_view argument) {
    EstimateChoice choice;
    const auto first = argument.find('!');
    choice.type = std::string(argument.substr(0, first));
    if (first == std::string_view::npos) return choice;
    const auto rest = argument.substr(first + 1);
    const auto second = rest.find('!');
    choice.report = std::string(pelt::text::trimBlanks(rest.substr(0, second)));
    // Only four characters count, so "2!F!20245" gives the year 2024.
    if (second != std::string_view::npos) choice.year = numberOf(rest.substr(second + 1, 4)).value_or(0);
    return choice;
}

bool choiceComplete(const EstimateChoice& choice) {
    return !pelt::text::trimBlanks(choice.type).empty() && !choice.report.empty() && choice.year != 0;
}

// A type that is no number counts as 0 and so opens the editor.
bool opensEditor(const EstimateChoice& choice) { return numberOf(choice.type).value_or(0) != -1; }

framework::params::ListEntries typeEntries(const db::Table& adiTp) {
    return framework::params::preTypeList(adiTp, std::nullopt).entries;
}

framework::params::ListEntries reportEntries(const db::Table& vuzInfo) {
    framework::params::ListEntries list;
    for (const auto& row : vuzInfo.fetch()) {
        // Trimmed before it is cut, so leading blanks do not use up the 100 characters.
        const std::string title(pelt::text::trimBlanks(row["c_name"].text()));
        list.push_back({std::string(framework::params::firstChars(title, 100)),
                        std::string(pelt::text::trimBlanks(row["pkey"].text()))});
    }
    return list;
}

std::optional<int> typedYear(std::string_view text) {
    const auto year = numberOf(text);
    if (!year || *year == 0) return std::nullopt;
    return year;
}

}  // namespace pelt::reports::estimate
