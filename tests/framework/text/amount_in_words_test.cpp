/*
 * Checks how an amount is spelled out in Ukrainian words followed by the currency unit. A table
 * drives the wording through both accepted genders, and two further tests cover rounding and the
 * refused arguments. All calls go through one helper that fixes the three unit forms, so only the
 * amount and the gender vary.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/text/amount_in_words.h"

namespace pelt::framework::text {
namespace {

// Passes the unit forms in the order used after 1, after 2 to 4, and after 5 or more.
std::string hryvnias(const db::Decimal& amount, int nTypeWrite) {
    return CurrencyToUkr(amount, "гривня", "гривні", "гривень", nTypeWrite);
}

// One amount with its expected text for both genders. The columns differ only where the last word
// of the number is one or two, as in 21 or 22 but not 11.
struct Case {
    std::int64_t amount;
    const char* feminine;  // nTypeWrite 2
    const char* neuter;    // nTypeWrite 1
};

TEST(CurrencyToUkr, WritesTheAmountAndTheUnitInTheRightForm) {
    // The last two digits choose the unit form: 21 takes the form for 1, while 11 and 111 take the
    // form for many. Thousands stay feminine and millions masculine whatever nTypeWrite is, so
    // 1000 reads the same in both columns. A group of zeros adds no words, as in 1000001, and zero
    // gives empty text without a unit.
    const Case cases[] = {
        {0, "", ""},
        {1, "Одна гривня", "Одне гривня"},
        {2, "Дві гривні", "Два гривні"},
        {5, "П'ять гривень", "П'ять гривень"},
        {10, "Десять гривень", "Десять гривень"},
        {11, "Одинадцять гривень", "Одинадцять гривень"},
        {21, "Двадцять одна гривня", "Двадцять одне гривня"},
        {22, "Двадцять дві гривні", "Двадцять два гривні"},
        {100, "Сто гривень", "Сто гривень"},
        {101, "Сто одна гривня", "Сто одне гривня"},
        {111, "Сто одинадцять гривень", "Сто одинадцять гривень"},
        {1000, "Одна тисяча гривень", "Одна тисяча гривень"},
        {1001, "Одна тисяча одна гривня", "Одна тисяча одне гривня"},
        {2000, "Дві тисячі гривень", "Дві тисячі гривень"},
        {5000, "П'ять тисяч гривень", "П'ять тисяч гривень"},
        {11000, "Одинадцять тисяч гривень", "Одинадцять тисяч гривень"},
        {21000, "Двадцять одна тисяча гривень", "Двадцять одна тисяча гривень"},
        {12345, "Дванадцять тисяч триста сорок п'ять гривень", "Дванадцять тисяч триста сорок п'ять гривень"},
        {1000000, "Один мільйон гривень", "Один мільйон гривень"},
        {2000000, "Два мільйони гривень", "Два мільйони гривень"},
        {5000000, "П'ять мільйонів гривень", "П'ять мільйонів гривень"},
        {1000001, "Один мільйон одна гривня", "Один мільйон одне гривня"},
        {2001003, "Два мільйони одна тисяча три гривні", "Два мільйони одна тисяча три гривні"},
        {1000000000, "Один мільярд гривень", "Один мільярд гривень"},
        {22000000000, "Двадцять два мільярди гривень", "Двадцять два мільярди гривень"},
        {3000000000000, "Три трильйони гривень", "Три трильйони гривень"},
        {912000000000014, "Дев'ятсот дванадцять трильйонів чотирнадцять гривень",
         "Дев'ятсот дванадцять трильйонів чотирнадцять гривень"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hryvnias(db::Decimal(c.amount), 2), c.feminine) << c.amount;
        EXPECT_EQ(hryvnias(db::Decimal(c.amount), 1), c.neuter) << c.amount;
    }
}

// Rounding comes before the wording: 12.50 becomes 13, and 0.4 becomes 0, which has no text.
TEST(CurrencyToUkr, RoundsAFractionToTheNearestWholeAmount) {
    EXPECT_EQ(hryvnias(*db::Decimal::parse("12.50"), 2), "Тринадцять гривень");
    EXPECT_EQ(hryvnias(*db::Decimal::parse("12.49"), 2), "Дванадцять гривень");
    EXPECT_EQ(hryvnias(*db::Decimal::parse("0.4"), 2), "");
}

// The largest amount accepted is one below 10 to the 15th, which is itself refused. Genders on
// either side of 1 and 2 are refused too.
TEST(CurrencyToUkr, RefusesAmountsAndGendersOutsideItsRange) {
    EXPECT_THROW(hryvnias(db::Decimal(-1), 2), std::invalid_argument);
    EXPECT_THROW(hryvnias(db::Decimal(1'000'000'000'000'000), 2), std::invalid_argument);
    EXPECT_NO_THROW(hryvnias(db::Decimal(999'999'999'999'999), 2));
    EXPECT_THROW(hryvnias(db::Decimal(5), 3), std::invalid_argument);
    EXPECT_THROW(hryvnias(db::Decimal(5), 0), std::invalid_argument);
}

}  // namespace
}  // namespace pelt::framework::text
