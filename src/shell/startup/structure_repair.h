#pragma once
// The unattended structure repair that start-up runs after a program update; the administration
// supplies it.
#include <filesystem>
#include <functional>
#include <string>

namespace pelt::shell {

struct StructureRepairRequest {
    std::filesystem::path folder;  // the current organisation's data folder
    bool branch = false;           // the branch edition (gOtr and gOsn both on)
};

struct StructureRepairResult {
    bool done = false;    // the whole run went through
    std::string failure;  // otherwise what failed and what to do about it
};

// Repairs the databases of the tree. A run that went through clears the update and ends the program;
// after any other the start goes on with the update still due, telling the user the failure.
using StructureRepair = std::function<StructureRepairResult(const StructureRepairRequest& request)>;

}  // namespace pelt::shell
