#pragma once
// The data tables of the labour period print in the print folder: workzvit_head.dbf (title, captions,
// the column names F1 to Fn) and workzvit_cur.dbf (a row per row code with every column pair, the total,
// the kind groups and their sum). Each is deleted first; the whole-number companion of a column k is
// _sum_plank and _sum_faktk below 10, _Sm_plank and _Sm_faktk from 10 on, within ten characters.
#include <filesystem>
#include <string>

#include "reports/branch/prints/labour_print.h"

namespace pelt::reports::branch {

struct LabourHead {
    std::string title;  // "Звіт з праці " and the period caption
    std::string capt;   // the period caption
    std::string orgi;   // the root organisation's name
    std::string org;    // "по " and the organisation's R_NAME_D; empty for the root
};

// The names of column k's plan and report companions.
std::string averagedPlanField(std::size_t k);
std::string averagedFaktField(std::size_t k);

// DbfError when a table cannot be replaced or written.
void writeLabourTables(const std::filesystem::path& folder, const LabourHead& head, const LabourPrint& print);

}  // namespace pelt::reports::branch
