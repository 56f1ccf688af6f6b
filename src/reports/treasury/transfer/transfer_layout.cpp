/*
 * Builds the common transfer declaration of a form, keyed by KPK and KEKV, and tests row numbers
 * against the export list.
 */
#include "reports/treasury/transfer/transfer_layout.h"

#include <algorithm>
#include <memory>

#include "framework/report/cells.h"

namespace pelt::reports::treasury::transfer {

TransferLayout transferLayout(std::string table, std::vector<std::int64_t> rows, std::string prefix,
                              std::vector<framework::transfer::TransferAmount> amounts) {
    // Copied before `rows` is moved away below. The filter owns this list jointly with its copies,
    // so it stays valid when the layout is copied or moved.
    auto admitted = std::make_shared<const std::vector<std::int64_t>>(rows);
    return {.table = std::move(table),
            .rows = std::move(rows),
            .file = {.prefix = std::move(prefix),
                     .groupKey = {"kpk", "kekv"},
                     .keyFields = {{"kpk", dbf::FieldType::Numeric, 7, 0},
                                   {"kekv", dbf::FieldType::Numeric, 4, 0}},
                     .amounts = std::move(amounts),
                     .admit = [admitted](const db::Record& r) {
                         return is_nstr_k(*admitted, framework::report::wholeOf(r["nstr"]));
                     }}};
}

bool is_nstr_k(const std::vector<std::int64_t>& rows, std::int64_t nstr) {
    // Binary search needs the list ascending; in an unsorted one a present number can be missed.
    // An empty list admits nothing.
    return std::binary_search(rows.begin(), rows.end(), nstr);
}

}  // namespace pelt::reports::treasury::transfer
