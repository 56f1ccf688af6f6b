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

// Repairs the databases of the tree; true when the whole run went through. Start-up ends after it
// whatever it gives, and only a run that went through clears the update for the next start.
using StructureRepair = std::function<bool(const StructureRepairRequest& request)>;

}  // namespace pelt::shell
