/*
 * Maps nested Transaction objects onto one SQLite transaction: level 1 begins it, and deeper
 * levels are savepoints named by their level. They share the container's depth, so the innermost
 * must end first.
 */
#include "platform/db/transaction.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/statement.h"

namespace pelt::db {

Transaction::Transaction(Container& container) : container_(container), level_(container.depth_ + 1) {
    // The outer level takes the write lock at once, so that two writers never wait on each other.
    execute(container_.handle(),
            level_ == 1 ? std::string("BEGIN IMMEDIATE") : fmt::format("SAVEPOINT pelt_{}", level_),
            scopeOf(container_.handle(), kMainSchema, {}));
    container_.depth_ = level_;
}

Transaction::~Transaction() {
    if (done_) return;
    sqlite3* db = container_.handle();
    if (level_ > 1) {
        // ROLLBACK TO undoes the writes but keeps the savepoint open; RELEASE then removes it.
        executeQuietly(db, fmt::format("ROLLBACK TO pelt_{}", level_));
        executeQuietly(db, fmt::format("RELEASE pelt_{}", level_));
    } else if (sqlite3_get_autocommit(db) == 0) {
        executeQuietly(db, "ROLLBACK");
    }
    container_.depth_ = level_ - 1;
}

void Transaction::commit() {
    sqlite3* db = container_.handle();
    const ErrorScope scope = scopeOf(db, kMainSchema, {});
    if (done_ || container_.depth_ != level_)
        scope.fail("транзакцію вже завершено або в ній відкрито вкладену");
    // SQLite can roll back the whole transaction itself after some errors, and autocommit being on
    // again shows it.
    if (level_ == 1 && sqlite3_get_autocommit(db) != 0) {
        done_ = true;
        container_.depth_ = 0;
        scope.fail("транзакцію скасовано через попередню помилку; зміни не збережено");
    }
    // When this throws, done_ is still false, so the destructor rolls the level back.
    execute(db, level_ == 1 ? std::string("COMMIT") : fmt::format("RELEASE pelt_{}", level_), scope);
    done_ = true;
    container_.depth_ = level_ - 1;
}

}  // namespace pelt::db
