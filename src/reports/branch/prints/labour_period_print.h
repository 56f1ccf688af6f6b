#pragma once
// The labour report's period print: the organisation's reports of the period and its direct
// subordinates' (in their order), written as the print tables into the print folder with the templates of
// its sheets, or of the summary sheet for the root organisation. Every subordinate is read before any
// file is written.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/table.h"
#include "reports/branch/labour_consolidation.h"
#include "reports/branch/prints/foot_table.h"
#include "reports/branch/prints/print_period.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

struct LabourPrintRequest {
    PrintPeriod period;
    std::string ownName;
    int ownKind = 0;
    std::vector<LabourSubordinate> subordinates;  // by iord
    bool isRoot = false;                          // the installation's root organisation
    std::string rootName;                         // its napos
    std::string rNameD;                           // the organisation's R_NAME_D
    std::vector<Signature> signatures;
    bool printEmptyRows = false;
    std::filesystem::path sabFolder;
};

// The templates to run, in sheet order. Throws ConsolidationError for a subordinate that cannot be read
// (nothing written), TemplateReplaceError or dbf::DbfError.
std::vector<std::filesystem::path> printLabourPeriod(db::Container& branch,
                                                     const LabourPrintRequest& request);

// The rows of the dates from `first` to `last`, both included.
db::Query rowsOfPeriod(const PrintPeriod& period);

}  // namespace pelt::reports::branch
