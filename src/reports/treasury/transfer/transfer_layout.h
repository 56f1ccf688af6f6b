#pragma once
// What a treasury form writes into its transfer file: the export row list and the file's declaration
// (name prefix, group key, fields with the report cells that feed them). Each form declares its own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/transfer/transfer_writer.h"

namespace pelt::reports::treasury::transfer {

// A file of one fund: its name prefix and the report type it carries.
struct Fund {
    std::string prefix;
    std::int64_t reportType = 0;
};

// The debt reports' file of one fund, the fund asked for each file.
struct FundFile {
    Fund general, special;                          // "Какой фонд?": Yes and No
    std::vector<std::int64_t> generalLeavesOut;     // row numbers the general fund's file leaves out
    std::map<std::int64_t, std::int64_t> rowCodes;  // file KEKV by row number; other rows: their KEKV
    std::int64_t totalAfter = 0;                    // the KEKV whose record the KPK total follows
    std::int64_t totalCode = 0;                     // the KPK total record's KEKV
    std::vector<std::int64_t> totalGathers;         // the file KEKVs the KPK total adds up
    bool recordPerRow = true;  // one record per row number; else one per KPK and file KEKV
};

struct TransferLayout {
    std::string table;                       // the report table
    std::vector<std::int64_t> rows;          // the export row list, ascending
    bool thousandsAtStart = false;           // the dialog's ÷1000 option starts checked
    bool divides = false;                    // the ÷1000 option divides every cell before it is summed
    bool byMaterial = false;                 // only the window's material kind (tp) is exported
    framework::transfer::TransferDecl file;  // admits the rows of `rows`
    std::optional<FundFile> fund;            // the file is of one fund, asked (see fund_file.h)
    std::string cashColumn;                  // the cash expenditure the subordinates' cash file sums
    // The export names the rows with an amount that reach no row of the list (see leftOutRows).
    bool namesLeftOut = false;
};

// A form's transfer layout: `file` named by `prefix`, grouped by KPK and KEKV, admitting the rows of
// `rows`.
TransferLayout transferLayout(std::string table, std::vector<std::int64_t> rows, std::string prefix,
                              std::vector<framework::transfer::TransferAmount> amounts);

// is_nstr_k: whether the row number is on the form's export row list.
bool is_nstr_k(const std::vector<std::int64_t>& rows, std::int64_t nstr);

}  // namespace pelt::reports::treasury::transfer
