#pragma once
// A report database with koshto in a temporary folder.
#include <memory>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::test {

struct EstimateDb {
    TempDir dir;
    db::Container reports{dir / "kazna.db", db::OpenMode::Create};

    db::Table table(std::string_view name) {
        const db::TableDecl& decl = *schema::reportSchema().find(name);
        db::ensureTable(reports, decl);
        return db::Table(reports, decl);
    }
};

}  // namespace pelt::test
