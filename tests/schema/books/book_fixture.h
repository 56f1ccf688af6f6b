#pragma once
// A report database and a system database in a fresh folder, with the tables a test names.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "support/temp_dir.h"

namespace pelt::test {

class BookFixture : public ::testing::Test {
protected:
    BookFixture() : db_(dir_ / "kazna.db", db::OpenMode::Create) {}

    db::Table& open(const db::TableDecl& decl) {
        db::ensureTable(db_, decl);
        tables_.push_back(std::make_unique<db::Table>(db_, decl));
        return *tables_.back();
    }

    TempDir dir_;
    db::Container db_;
    std::vector<std::unique_ptr<db::Table>> tables_;
};

}  // namespace pelt::test
