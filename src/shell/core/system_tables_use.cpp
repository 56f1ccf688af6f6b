#include "shell/core/system_tables_use.h"

#include <algorithm>
#include <utility>

#include "platform/db/container.h"
#include "platform/db/known_columns.h"
#include "platform/db/names.h"
#include "platform/db/stored_structure.h"

namespace pelt::shell {

db::Table storedFields(db::Container& system, std::string_view name,
                       std::initializer_list<std::string_view> fields) {
    const auto known = db::knownColumns(system, name);
    const std::vector<db::StoredColumn>& columns = *known;
    db::TableDecl decl;
    decl.name = name;
    for (const std::string_view field : fields) {
        const auto column = std::find_if(columns.begin(), columns.end(), [&](const db::StoredColumn& c) {
            return db::sameName(c.name, field);
        });
        if (column == columns.end() || !column->field) return db::Table::stored(system, name);
        db::FieldDecl read = *column->field;
        // As the whole stored declaration has it.
        if (!read.isDateLike()) read.notNull = column->notNull;
        decl.fields.push_back(std::move(read));
    }
    return db::Table(system, std::move(decl), columns);
}

}  // namespace pelt::shell
