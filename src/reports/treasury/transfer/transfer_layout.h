#pragma once
// What each treasury form writes into its transfer file: the export row list and the file's
// declaration (name prefix, group key, fields with the report cells that feed them).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/transfer/transfer_writer.h"

namespace pelt::reports::treasury::transfer {

enum class TransferForm { Form2, Form2V, Form41 };

struct TransferLayout {
    TransferForm form;
    std::string table;  // the report table
    std::vector<std::int64_t> rows;
    bool thousandsAtStart;
    framework::transfer::TransferDecl file;  // admits the rows of `rows`
};

const TransferLayout& transferLayout(TransferForm form);

// is_nstr_k: whether the row number is on the form's export row list.
bool is_nstr_k(TransferForm form, std::int64_t nstr);

}  // namespace pelt::reports::treasury::transfer
