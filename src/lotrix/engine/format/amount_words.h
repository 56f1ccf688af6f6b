#pragma once
// Word tables of the amounts in words, UTF-8. Every word of the integer part ends with one blank.
#include <array>
#include <string_view>

namespace lotrix {

struct ScaleWords {
    std::string_view one;  // the numerals 1 and 2 in the gender of the triad's word
    std::string_view two;
    // The scale word after 1, after 2 to 4, after 5 to 19, and after a last digit 0 or 5 to 9.
    std::array<std::string_view, 4> forms;
};

struct AmountWords {
    std::array<std::string_view, 10> hundreds;  // by digit, from 1
    std::array<std::string_view, 10> tens;      // by digit, from 2
    std::array<std::string_view, 20> numbers;   // 3 to 19
    std::array<ScaleWords, 5> triads;           // trillions, billions, millions, thousands, currency units
    std::string_view minus;
    std::string_view zeroPhrase;                    // for an integer part of 0
    std::string_view wholeThousandsCurrency;        // after a whole number of thousands
    std::array<std::string_view, 3> kopeckEndings;  // after " коп": 1, 2 to 4, others and 10 to 19
};

const AmountWords& russianWords();
const AmountWords& ukrainianWords();

}  // namespace lotrix
