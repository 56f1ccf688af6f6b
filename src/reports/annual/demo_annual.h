#pragma once
// The accounting product's balances and postings that the demo's annual Forms 5 and 6 import: fixed
// assets, capital investments and materials at 1 January of the year and of the next, the year's
// postings that move them, and the operation-code lists of sections form5 and form6 of vuz.ini.
#include <filesystem>

namespace pelt::reports::annual {

// Adds the rows to ostatok and balans at the paths vuz.ini names, keeping the fields and rows they
// already have (fields the annual imports read and the files lack are added), and stores the code lists.
void writeDemoAnnualSources(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::annual
