#pragma once
// The unattended structure repair that start-up runs after a program update; the administration
// supplies it.
#include <filesystem>
#include <functional>

namespace pelt::shell {

struct StructureRepairRequest {
    std::filesystem::path folder;  // the current organisation's data folder
    bool branch = false;           // the branch edition (gOtr and gOsn both on)
};

// Repairs the databases and ends the program: start-up ends after it whatever it does.
using StructureRepair = std::function<void(const StructureRepairRequest& request)>;

}  // namespace pelt::shell
