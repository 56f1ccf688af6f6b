#pragma once
// The tables the request windows open for themselves: vuz_head and the row tables vuz1 to vuz4 of the
// current organisation's report database.
#include <array>
#include <filesystem>
#include <memory>

#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::estimate {

struct RequestBooks {
    std::unique_ptr<db::Container> reports;
    std::unique_ptr<db::Table> head, vuz1, vuz2, vuz3, vuz4;

    // The report database of `dataFolder`; DbError when it or a table cannot be opened.
    static std::unique_ptr<RequestBooks> open(const std::filesystem::path& dataFolder);
    // The tables of an open container (tests and windows sharing one connection).
    static std::unique_ptr<RequestBooks> over(db::Container& container);
    // DB_R_PATH.
    static std::unique_ptr<RequestBooks> openCurrent();

    // The row tables in the order a request's rows are deleted.
    std::array<db::Table*, 4> rowTables() const { return {vuz1.get(), vuz2.get(), vuz3.get(), vuz4.get()}; }
};

}  // namespace pelt::reports::estimate
