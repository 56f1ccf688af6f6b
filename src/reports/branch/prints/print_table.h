#pragma once
// What the branch prints share: the fields of their free tables, a table started in the print folder
// with an older file of the name deleted first, and what a print knows of the organisation.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/db/table.h"
#include "platform/dbf/field.h"
#include "platform/dbf/writer.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/prints/foot_table.h"

namespace pelt::reports::branch {

dbf::Field textField(std::string name, int width);
dbf::Field numberField(std::string name, int width, int decimals);
dbf::Field integerField(std::string name);
dbf::Field logicalField(std::string name);

// A table of `fields` at `file` in Windows-1251; DbfError when the older file cannot be deleted.
dbf::Writer printTable(const std::filesystem::path& file, std::vector<dbf::Field> fields);

// The organisation a print is made for.
struct BranchPrintContext {
    std::filesystem::path sabFolder;
    bool isRoot = false;                     // the installation's root organisation
    std::string ownName = {};                // napos of the organisation
    std::string ustanova = {};               // its setting USTANOVA
    std::string rootName = {};               // napos of the root organisation
    std::string parentName = {};             // napos of its parent; empty for the root
    std::vector<Signature> signatures = {};  // the report's signature switches that are on
    // The direct subordinates in ascending iord, the order the consolidated prints read them.
    std::vector<framework::consolidation::OrgLink> subordinates = {};
};

inline constexpr std::string_view kNoSubordinateData = "Нет данных";
// The consolidated prints' question on empty rows (its "e" is Latin).
inline constexpr std::string_view kPrintEmptyRows = "Печатать пустыe строки?";

// True, after saying "Нет данных", when the context has no subordinate.
bool withoutSubordinates(const BranchPrintContext& context);

// "1 квартал", "1 півріччя", "9 місяців" or "рік" for the quarter of `month`.
std::string_view cumulativeLabel(int month);

}  // namespace pelt::reports::branch
