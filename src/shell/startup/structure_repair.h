#pragma once
// The unattended structure repair that start-up runs after a program update. The administration's
// own repair replaces the stand-in through the hook of the start-up.
#include <filesystem>
#include <functional>

namespace pelt::shell {

struct StructureRepairRequest {
    std::filesystem::path folder;  // the current organisation's data folder
    bool branch = false;           // the branch edition (gOtr and gOsn both on)
};

// Repairs the databases and ends the program: start-up ends after it whatever it does.
using StructureRepair = std::function<void(const StructureRepairRequest& request)>;

// Brings the system and report databases (and with gOtr the branch database) of every organisation of
// the tree, the root first, to the program's structure, then gives every organisation the template
// settings it lacks (check_and_add_settings).
void rebuildStructures(const StructureRepairRequest& request);

}  // namespace pelt::shell
