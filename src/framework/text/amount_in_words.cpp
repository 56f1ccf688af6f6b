/*
 * Spells a whole amount by cutting it into groups of three digits, wording each with its own noun
 * and joining them from the highest down. CurrencyToUkr checks and splits the amount, groupText
 * words one group, and capitalizeFirst raises the first letter of the joined text. The caller's
 * unit forms are the noun of the lowest group, so one rule chooses both "тисячі" and "гривні".
 */
#include "framework/text/amount_in_words.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace pelt::framework::text {
namespace {

using Words = std::array<std::string_view, 10>;

constexpr Words kHundreds = {"",        "сто",     "двісті", "триста",   "чотириста",
                             "п'ятсот", "шістсот", "сімсот", "вісімсот", "дев'ятсот"};
constexpr Words kTens = {"",          "",          "двадцять", "тридцять",   "сорок",
                         "п'ятдесят", "шістдесят", "сімдесят", "вісімдесят", "дев'яносто"};
// Indexed by the last digit of 10 to 19: 12 reads entry 2.
constexpr Words kTeens = {"десять",      "одинадцять",  "дванадцять", "тринадцять",   "чотирнадцять",
                          "п'ятнадцять", "шістнадцять", "сімнадцять", "вісімнадцять", "дев'ятнадцять"};
// Entries 1 and 2 are blank because their words depend on gender and come from oneTwo.
constexpr Words kUnits = {"", "", "", "три", "чотири", "п'ять", "шість", "сім", "вісім", "дев'ять"};

// The words of 1 and 2 by grammatical gender.
enum class Gender { Neuter, Feminine, Masculine };
struct OneTwo {
    std::string_view one;
    std::string_view two;
};
constexpr OneTwo oneTwo(Gender gender) {
    switch (gender) {
        case Gender::Neuter:
            return {"одне", "два"};
        case Gender::Feminine:
            return {"одна", "дві"};
        case Gender::Masculine:
            return {"один", "два"};
    }
    return {};
}

struct GroupWords {
    std::array<std::string_view, 3> forms;  // after 1, after 2 to 4, after the rest
    Gender gender;
};

// The group count, the limit and the table in CurrencyToUkr change together: a sixth group needs
// another scale word and a limit of 10^18.
constexpr int kGroupCount = 5;
constexpr std::int64_t kLimit = 1'000'000'000'000'000;  // 10^15: five groups of three digits

// The words of three digits and their group word; empty for 000.
std::string groupText(int digits, const GroupWords& words) {
    // An empty group loses its noun too, so 1 000 005 mentions no thousands.
    if (digits == 0) return {};
    const int h = digits / 100;
    const int t = digits / 10 % 10;
    const int u = digits % 10;
    std::vector<std::string_view> parts{kHundreds[static_cast<std::size_t>(h)]};
    // The form for the rest is the default. The teens branch leaves it alone, so 112 takes
    // "гривень" although it ends in 2, while 122 takes "гривні".
    std::size_t form = 2;
    if (t == 1) {
        parts.push_back(kTeens[static_cast<std::size_t>(u)]);
    } else {
        const auto small = oneTwo(words.gender);
        parts.push_back(kTens[static_cast<std::size_t>(t)]);
        parts.push_back(u == 1 ? small.one : u == 2 ? small.two : kUnits[static_cast<std::size_t>(u)]);
        if (u == 1) form = 0;
        if (u >= 2 && u <= 4) form = 1;
    }
    parts.push_back(words.forms[form]);

    std::string text;
    for (const auto part : parts) {
        // Zero digits have empty words; passing over them keeps a single blank in "сто п'ять" for
        // 105.
        if (part.empty()) continue;
        if (!text.empty()) text += ' ';
        text += part;
    }
    return text;
}

// Upper case of a leading basic Cyrillic letter (а to я); every word of the tables begins with one.
void capitalizeFirst(std::string& text) {
    if (text.size() < 2) return;
    auto lead = static_cast<unsigned char>(text[0]);
    auto next = static_cast<unsigned char>(text[1]);
    // In UTF-8 the letters а to п share their lead byte with their capitals, which lie 0x20 lower:
    // "п" D0 BF becomes D0 9F.
    if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
        next -= 0x20;
    } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
        // The letters р to я have capitals under the other lead byte, so both bytes change: "с" D1
        // 81 becomes D0 A1.
        lead = 0xD0;
        next += 0x20;
    } else {
        return;
    }
    text[0] = static_cast<char>(lead);
    text[1] = static_cast<char>(next);
}

}  // namespace

std::string CurrencyToUkr(const db::Decimal& nSum1, std::string_view cTxtl, std::string_view cTxt2,
                          std::string_view cTxt3, int nTypeWrite) {
    if (nTypeWrite != 1 && nTypeWrite != 2)
        throw std::invalid_argument("Сума прописом: рід одиниць має бути 1 або 2");
    // Rounding comes before the checks, so they judge the rounded number: 999 999 999 999 999.90
    // reaches the limit and throws.
    const auto whole = nSum1.rescaled(0).mantissa();
    if (whole < 0) throw std::invalid_argument("Сума прописом: сума не може бути від'ємною");
    if (whole >= kLimit) throw std::invalid_argument("Сума прописом: сума має більше 15 цифр");

    // Lowest group first, in the same order as the digits array below; the two are read with one
    // index.
    const std::array<GroupWords, kGroupCount> groups = {{
        {{cTxtl, cTxt2, cTxt3}, nTypeWrite == 1 ? Gender::Neuter : Gender::Feminine},
        {{"тисяча", "тисячі", "тисяч"}, Gender::Feminine},
        {{"мільйон", "мільйони", "мільйонів"}, Gender::Masculine},
        {{"мільярд", "мільярди", "мільярдів"}, Gender::Masculine},
        {{"трильйон", "трильйони", "трильйонів"}, Gender::Masculine},
    }};

    std::string text;
    auto rest = static_cast<std::uint64_t>(whole);
    std::array<int, kGroupCount> digits{};
    // Splits from the low end: 1 234 005 is stored as 5, 234, 1, then zeros.
    for (auto& group : digits) {
        group = static_cast<int>(rest % 1000);
        rest /= 1000;
    }
    for (int i = kGroupCount - 1; i >= 0; --i) {
        const auto part = groupText(digits[static_cast<std::size_t>(i)], groups[static_cast<std::size_t>(i)]);
        if (part.empty()) continue;
        if (!text.empty()) text += ' ';
        text += part;
    }
    // A zero amount leaves here, before a unit could be added to it.
    if (text.empty()) return text;
    capitalizeFirst(text);
    // groupText wrote no unit for an empty last group, so it is added here: 2000 gives "Дві тисячі
    // гривень". For other amounts the unit is already in the text.
    if (digits[0] == 0) {
        text += ' ';
        text += cTxt3;
    }
    return text;
}

}  // namespace pelt::framework::text
