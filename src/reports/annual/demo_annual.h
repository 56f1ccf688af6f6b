#pragma once
// The accounting product's balances and postings that the demo's annual Forms 5 and 6 import: fixed
// assets, capital investments and materials at 1 January of the year and of the next, the year's
// postings that move them, and the operation-code lists of sections form5 and form6 of vuz.ini.
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbf/field.h"
#include "platform/dbf/value.h"

namespace pelt::reports::annual {

// One row of an outside table: each value under its field's name.
using NamedRow = std::vector<std::pair<std::string_view, dbf::Value>>;

// The table rewritten with the fields of `wanted` it lacks added (blank in its own rows) and `rows`
// appended, each value under its field's name; a table not there yet is made of `wanted` in 1251.
void appendRows(const std::filesystem::path& file, const std::vector<dbf::Field>& wanted,
                const std::vector<NamedRow>& rows);

// Adds the rows to ostatok and balans at the paths vuz.ini names, keeping the fields and rows they
// already have (fields the annual imports read and the files lack are added), and stores the code lists.
void writeDemoAnnualSources(const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::annual
