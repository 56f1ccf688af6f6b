/*
 * Adds a row under a fresh random key, or marks the current row deleted and finds its successor.
 * Both look at marked rows too: a new key must differ from theirs.
 */
#include "framework/base/spr_fast_rows.h"

#include "platform/db/generated_key.h"

namespace pelt::framework {

std::int64_t sprFastAdd(db::Table& table) {
    const db::FieldDecl& field = table.decl().field("npkey");
    std::string key;
    do {
        key = db::randomKey();
    } while (table.count({.where = field.name + " = :key",
                          .params = {{"key", key, field.name}},
                          .withDeleted = true}) > 0);
    return table.insert(db::FieldValues{{field.name, key}});
}

std::optional<std::int64_t> sprFastDelete(db::Table& table, const db::Query& shown,
                                          std::optional<std::int64_t> current) {
    if (!current) return std::nullopt;
    table.markDeleted(*current);
    db::Query all = shown;
    all.withDeleted = true;
    std::optional<std::int64_t> last;
    bool passed = false;
    // The marked row must stay in the cursor to show where it stood. With rows 1, 2, 3 and current
    // 2, row 2 sets `passed` and 3 is returned; with current 3, `last` gives 2.
    for (auto cursor = table.select(all); cursor.next();) {
        const db::Record& row = cursor.record();
        const bool isCurrent = row.recno() == *current;
        if (!shown.withDeleted && row.deleted()) {
            passed = passed || isCurrent;
            continue;
        }
        if (passed) return row.recno();
        passed = isCurrent;
        last = row.recno();
    }
    return last;
}

}  // namespace pelt::framework
