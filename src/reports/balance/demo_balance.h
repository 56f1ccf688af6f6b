#pragma once
// The accounting product's balances, sources and account map rows of the demo installation, so that the
// balance import of the demo's 31 December finds figures whose assets equal their liabilities.
#include <filesystem>
#include <vector>

#include "platform/dbf/field.h"

namespace pelt::reports::balance {

// The fields of the accounting product's balances table ostatok as the demo writes it.
std::vector<dbf::Field> ostatokFields();

// Writes ostatok and ist at the paths vuz.ini names and adds the balance row numbers (nustra, nustrp) to
// the account map ssb, keeping the fields and rows it already has; balances stand at 1 January of `year`
// and of the year after.
void writeDemoBalanceSources(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::balance
