#pragma once
// A report database with the register's tables, for the tests of the registers and their exports.
#include <memory>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/tax/invoice_register_tables.h"
#include "support/temp_dir.h"

namespace pelt::reports::tax::test {

inline db::DateText day(const char* iso) { return {iso}; }
inline db::Decimal dec(const char* text) { return *db::Decimal::parse(text); }

struct RegisterFixture {
    pelt::test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    db::Table nal2_1 = make(nal2_1Table());
    db::Table nal2_2 = make(nal2_2Table());
    db::Table nal1_main = make(nal1_mainTable());
    db::Table nal1_1 = make(nal1_1Table());

    db::Table make(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        return db::Table(db, decl);
    }
};

}  // namespace pelt::reports::tax::test
