/*
 * Declares the import's settings boxes and turns their texts into code lists, a fund and account
 * keys. The boxes are positional: infImportSettings fixes their order and readInfLists reads the
 * values by the same indexes. Parsing ends at the first item refused, and the stop returned names
 * its box.
 */
#include <string_view>

#include "framework/imports/code_list.h"
#include "platform/text/trim.h"
#include "reports/payroll/execution/inf_import.h"

namespace pelt::reports::payroll::execution {
namespace {

using framework::imports::ImportStop;

constexpr const char* kFundBox = "Фонд( 0-бюджет, 1-спецфонд, 2- бюджет+спецфонд):";
constexpr const char* kAccountBox = "Балансовые счета";

// Drops a single closing comma, so "110," and "110" read alike; a second comma would remain and be
// parsed as part of the list.
std::string_view withoutLastComma(std::string_view text) {
    text = text::trimBlanks(text);
    if (text.ends_with(',')) text.remove_suffix(1);
    return text;
}

// The last two code lists have no caption, so a message about them names the key, such as
// kod_inf12.
std::string box(std::size_t index) {
    const auto& b = infImportSettings().boxes[index];
    return b.caption.empty() ? b.key : b.caption;
}

ImportStop refused(const std::string& box, std::string_view item, const char* what) {
    return {"Импорт", "Поле \"" + box + "\": \"" + std::string(item) + "\" " + what};
}

// "363/ 2,361/ 3,": account of 1 to 3 characters, sub-account of 1 to 2.
std::variant<std::set<AccountKey>, ImportStop> readAccounts(std::string_view text) {
    std::set<AccountKey> keys;
    text = withoutLastComma(text);
    if (text.empty()) return keys;
    for (std::size_t start = 0;;) {
        // Without a further comma the item runs to the end of the text, which also ends the loop.
        // In "363/ 2,361/ 3" the items start at 0 and 7.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        const std::size_t slash = item.find('/');
        const std::string_view account = text::trimBlanks(item.substr(0, slash));
        const std::string_view sub =
            slash == std::string_view::npos ? std::string_view() : text::trimBlanks(item.substr(slash + 1));
        // An empty item between two commas fails here too, as its account is empty. Repeated
        // accounts are accepted and merge in the set.
        if (account.empty() || account.size() > 3 || sub.empty() || sub.size() > 2 ||
            sub.find('/') != std::string_view::npos)
            return refused(kAccountBox, text::trimBlanks(item), "не є рахунком у вигляді 363/ 2.");
        keys.emplace(account, sub);
        if (comma == text.size()) return keys;
        start = comma + 1;
    }
}

}  // namespace

const framework::params::IniSectionDecl& infImportSettings() {
    static const framework::params::IniSectionDecl decl = [] {
        framework::params::IniSectionDecl d{.section = "other", .boxes = {}};
        for (int i = 1; i <= kCodeLists; ++i)
            d.boxes.push_back(
                {.key = "kod_inf" + std::to_string(i), .caption = i <= 11 ? kComponents[i] : ""});
        // Index 13 is the fund and index 14 the accounts; a box inserted before them would shift
        // what readInfLists reads.
        d.boxes.push_back({.key = "kod_inf14", .caption = kFundBox, .fallback = "2"});
        d.boxes.push_back({.key = "kod_LotOfBs", .caption = kAccountBox});
        return d;
    }();
    return decl;
}

std::variant<InfLists, ImportStop> readInfLists(const std::vector<std::string>& values) {
    InfLists lists;
    try {
        for (std::size_t i = 0; i < kCodeLists; ++i)
            lists.codes[i] = framework::imports::readCodeList(withoutLastComma(values.at(i)), box(i));
    } catch (const framework::imports::CodeListError& e) {
        return ImportStop{"Импорт", e.what()};
    }
    // `values` needs 15 entries, as at() throws std::out_of_range for a missing one, which is not
    // turned into a stop. An empty fund box is refused.
    const std::string_view fund = text::trimBlanks(values.at(kCodeLists));
    if (fund != "0" && fund != "1" && fund != "2") return refused(kFundBox, fund, "не є фондом 0, 1 або 2.");
    lists.fund = fund[0] - '0';
    auto accounts = readAccounts(values.at(kCodeLists + 1));
    if (auto* stop = std::get_if<ImportStop>(&accounts)) return *stop;
    lists.accounts = std::get<std::set<AccountKey>>(std::move(accounts));
    return lists;
}

}  // namespace pelt::reports::payroll::execution
