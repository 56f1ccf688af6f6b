#pragma once
// The tables an estimate window opens for itself: koshto and the reference books of the current
// organisation's report database, the catalogue, tree and organisations of the system database.
#include <filesystem>
#include <memory>

#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::reports::estimate {

struct EstimateBooks {
    std::unique_ptr<db::Container> reports;
    std::unique_ptr<db::Container> system;
    std::unique_ptr<db::Table> koshto, adiTp, zachto, kpk, vuzInfo, hierarchy, org;

    // The report database of `dataFolder` and the system database of `systemFolder`; DbError when a
    // database or table cannot be opened.
    static std::unique_ptr<EstimateBooks> open(const std::filesystem::path& dataFolder,
                                               const std::filesystem::path& systemFolder);
    // DB_R_PATH and DB_SYS_PATH.
    static std::unique_ptr<EstimateBooks> openCurrent();
};

}  // namespace pelt::reports::estimate
