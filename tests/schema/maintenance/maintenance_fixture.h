/*
 * Declares a small numeric report table and reads one of its columns back as whole numbers, in the
 * order fetch returns the rows.
 */
#pragma once
// Small report tables for the maintenance tests.
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"

namespace pelt::test {

inline db::TableDecl reportTable(std::string name) {
    using namespace db::fields;
    return {.name = std::move(name),
            .fields = {N("kpk", 7, 0), N("kekv", 6, 0), N("nstr", 4, 0), N("zat", 12, 2)}};
}

inline std::vector<std::int64_t> column(const db::Table& table, const std::string& field,
                                        bool withDeleted = false) {
    std::vector<std::int64_t> values;
    // Rescaling comes first because a mantissa depends on the scale: 40.00 with two decimals has
    // mantissa 4000, with none 40.
    for (const auto& row : table.fetch({.withDeleted = withDeleted}))
        values.push_back(row[field].decimal().rescaled(0).mantissa());
    return values;
}

}  // namespace pelt::test
