#pragma once
// The database files of an organisation's data folder.
#include <filesystem>

namespace pelt::shell {

inline constexpr const char* kSystemFolder = "data_sys";
inline constexpr const char* kReportFolder = "my";
inline constexpr const char* kBranchFolder = "data_otr";

inline constexpr const char* kSystemDatabase = "data_sys.db";
inline constexpr const char* kReportDatabase = "kazna.db";
inline constexpr const char* kBranchDatabase = "data_otr.db";

// `dataFolder` is an organisation's folder (DB_R_PATH of that organisation).
inline std::filesystem::path systemDatabaseOf(const std::filesystem::path& dataFolder) {
    return dataFolder / kSystemFolder / kSystemDatabase;
}
inline std::filesystem::path reportDatabaseOf(const std::filesystem::path& dataFolder) {
    return dataFolder / kReportFolder / kReportDatabase;
}
inline std::filesystem::path branchDatabaseOf(const std::filesystem::path& dataFolder) {
    return dataFolder / kBranchFolder / kBranchDatabase;
}

}  // namespace pelt::shell
