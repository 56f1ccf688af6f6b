#pragma once
// What each treasury form writes into its transfer file: the export row list, the file prefix and the
// fields with the table cells that feed them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/field.h"

namespace pelt::reports::treasury::transfer {

enum class TransferForm { Form2, Form2V, Form41 };

// One amount field of a transfer file and the report cell summed into it.
struct TransferAmount {
    std::string field;
    std::string source;  // empty: always 0
};

struct TransferLayout {
    TransferForm form;
    std::string table;   // the report table
    std::string prefix;  // "F", "RK"
    std::vector<std::int64_t> rows;
    std::vector<TransferAmount> amounts;
    bool thousandsAtStart;
};

const TransferLayout& transferLayout(TransferForm form);

// is_nstr_k: whether the row number is on the form's export row list.
bool is_nstr_k(TransferForm form, std::int64_t nstr);

// kpk N(7), kekv N(4), then the amounts N(16,2).
std::vector<dbf::Field> transferFields(const TransferLayout& layout);

}  // namespace pelt::reports::treasury::transfer
