#pragma once
// What a treasury form writes into its transfer file: the export row list and the file's declaration
// (name prefix, group key, fields with the report cells that feed them). Each form declares its own.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/transfer/transfer_writer.h"

namespace pelt::reports::treasury::transfer {

struct TransferLayout {
    std::string table;                       // the report table
    std::vector<std::int64_t> rows;          // the export row list, ascending
    bool thousandsAtStart = false;           // the dialog's ÷1000 option starts checked
    bool divides = false;                    // the ÷1000 option divides every cell before it is summed
    bool byMaterial = false;                 // only the window's material kind (tp) is exported
    framework::transfer::TransferDecl file;  // admits the rows of `rows`
};

// A form's transfer layout: `file` named by `prefix`, grouped by KPK and KEKV, admitting the rows of
// `rows`.
TransferLayout transferLayout(std::string table, std::vector<std::int64_t> rows, std::string prefix,
                              std::vector<framework::transfer::TransferAmount> amounts);

// is_nstr_k: whether the row number is on the form's export row list.
bool is_nstr_k(const std::vector<std::int64_t>& rows, std::int64_t nstr);

}  // namespace pelt::reports::treasury::transfer
