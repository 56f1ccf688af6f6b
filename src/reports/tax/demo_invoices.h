#pragma once
// The accounting product's invoice postings of the demo installation: a month of issued (operation 40)
// and received (operation 20) invoices with their counterparties, added to the tables its vuz.ini names.
#include <filesystem>

namespace pelt::reports::tax {

void writeDemoInvoices(const std::filesystem::path& vuzIni, int year, int month);

}  // namespace pelt::reports::tax
