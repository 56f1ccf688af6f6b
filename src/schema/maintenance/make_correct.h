#pragma once
// Row realignment after a program update: the report rows of the current period and month follow the
// template's row book (new numbers and names, withdrawn rows deleted, new rows added empty) and get the
// template's cross marks afresh. Shows nothing and asks nothing.
#include <filesystem>

#include "schema/maintenance/realign_dates.h"

namespace pelt::schema::maintenance {

// `reportFolder` is an organisation's my folder, `templateFolder` the program's db_template folder.
// Report tables, books, columns and cross-mark rows that are missing are passed over.
void make_correct(const std::filesystem::path& reportFolder, const std::filesystem::path& templateFolder,
                  const RealignDates& dates);

// The same with the template of PROJ_PATH and the dates from the running program file and today.
void make_correct(const std::filesystem::path& reportFolder);

}  // namespace pelt::schema::maintenance
