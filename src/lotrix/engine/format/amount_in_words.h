#pragma once
// Sums of money written in words, as printed on payment documents.
#include <string>

namespace lotrix {

// "одна тисяча двісті тридцять чотири гривні 56 копійок": the amount rounded to kopecks, the integer
// part in words with the currency word in its grammatical form, the two kopeck digits and the kopeck
// word; a negative amount begins with "минус ". Lower case, Windows-1251. Amounts that round to 10^15
// or more and values that are not finite give the empty text.
std::string AmountInWordsRu(double amount);  // roubles and kopecks
std::string AmountInWordsUa(double amount);  // hryvnias and kopecks

}  // namespace lotrix
