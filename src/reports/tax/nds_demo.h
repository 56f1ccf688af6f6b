#pragma once
// The demo's VAT turnovers of March: sales and purchases postings with their document numbers,
// categories and VAT lines, added to the accounting product's balans that vuz.ini names.
#include <filesystem>

namespace pelt::reports::tax {

void writeDemoVatPostings(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::tax
