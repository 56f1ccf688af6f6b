/*
 * Creates a container file in a temporary directory with one empty table, which tests fill through
 * a helper that returns the new row's number.
 */
#pragma once
// A small table in a temporary container for the search and row-button tests.
#include <optional>
#include <string>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "support/temp_dir.h"

namespace pelt::test {

inline db::TableDecl sampleDecl() {
    using namespace db::fields;
    return {"bol_spr",
            {C("npkey", 10), C("name", 20), N("amount", 12, 2), D("datvz"), L("flag"), M("note"), I("nstr")}};
}

struct SampleRows {
    SampleRows() : container(dir / "t.db", db::OpenMode::Create) {
        db::ensureTable(container, sampleDecl());
        table.emplace(container, sampleDecl());
    }
    std::int64_t add(std::string name, db::Decimal amount = 0, std::string date = {}, int nstr = 0) {
        db::FieldValues values{{"name", std::move(name)}, {"amount", amount}, {"nstr", nstr}};
        // An empty date leaves datvz out of the insert altogether.
        if (!date.empty()) values.emplace_back("datvz", db::DateText{std::move(date)});
        return table->insert(values);
    }

    // Must stay the first member: the directory has to exist before the container creates t.db in
    // it, and it has to outlive both the container and the table.
    TempDir dir;
    db::Container container;
    std::optional<db::Table> table;
};

}  // namespace pelt::test
