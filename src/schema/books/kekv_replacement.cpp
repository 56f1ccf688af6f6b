#include "schema/books/kekv_replacement.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "platform/text/trim.h"
#include "schema/books/book_rows.h"

namespace pelt::schema::books {

namespace {

// The number in front of the "|" of an entry's caption.
std::int64_t codeOf(const std::optional<KekvChoice>& choice) {
    if (!choice) return 0;
    const auto code = parseEntered(std::string_view(choice->caption).substr(0, choice->caption.find('|')));
    return code ? code->number : 0;
}

}  // namespace

std::string kpkText(std::int64_t kpk) { return std::to_string(kpk); }

std::vector<KekvChoice> kekvChoices(const db::Table& zachto) {
    std::vector<db::Record> rows = zachto.fetch();
    std::erase_if(rows, [](const db::Record& row) {
        const std::int64_t code = wholeNumber(row["kekv"]);
        return code < 1000 || code > 9999;
    });
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return wholeNumber(a["kekv"]) < wholeNumber(b["kekv"]);
    });
    std::vector<KekvChoice> choices;
    for (const auto& row : rows)
        choices.push_back(
            {fmt::format("{} | {}", wholeNumber(row["kekv"]), firstChars(trimmedText(row["cname"]), 100)),
             trimmedText(row["pkey"])});
    return choices;
}

KekvReplacement::KekvReplacement(db::Table& zamKekv, const db::Table& zachto, std::int64_t kpk)
    : zamKekv_(&zamKekv), zachto_(&zachto), kpk_(kpk) {}

std::vector<PairLine> KekvReplacement::pairs() const {
    std::map<std::string, std::string> codes;
    for (const auto& row : zachto_->fetch())
        codes.emplace(trimmedText(row["pkey"]), std::to_string(wholeNumber(row["kekv"])));
    const auto shown = [&](const db::Value& key) {
        const auto found = codes.find(trimmedText(key));
        return found == codes.end() ? trimmedText(key) : found->second;
    };
    std::vector<PairLine> lines;
    for (const auto& row : zamKekv_->fetch({.where = "kpk = :kpk", .params = {{"kpk", kpkText(kpk_)}}}))
        lines.push_back({trimmedText(row["pkey"]), shown(row["chto"]), shown(row["nachto"])});
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PairLine& a, const PairLine& b) { return a.replaced < b.replaced; });
    return lines;
}

void KekvReplacement::add(const std::optional<KekvChoice>& replaced,
                          const std::optional<KekvChoice>& replacing) {
    zamKekv_->insert({{"pkey", zamKekv_->newKey()},
                      {"chto", replaced ? replaced->key : std::string()},
                      {"nachto", replacing ? replacing->key : std::string()},
                      {"kpk", kpkText(kpk_)},
                      {"chto_kekv", codeOf(replaced)},
                      {"nachto_kekv", codeOf(replacing)}});
}

void KekvReplacement::remove(std::string_view pkey) {
    if (text::trimBlanks(pkey).empty()) return;
    zamKekv_->markDeleted(
        {.where = "pkey = :pkey", .params = {{"pkey", std::string(text::trimBlanks(pkey))}}});
}

}  // namespace pelt::schema::books
