#pragma once
// Restoration of the current organisation's database folder, and of the subordinate folders inside it,
// from the template folder: structures from the template, rows from the old folder, which stays whole
// as "kopirka" in the start folder.
#include <filesystem>
#include <functional>

#include "schema/imports/import_context.h"

namespace pelt::schema::imports {

inline constexpr const char* kRestorationCopy = "kopirka";

struct RestorationResult {
    bool restored = false;
    int tables = 0;       // tables refilled from the old copy, all folders together
    int skippedOrgs = 0;  // subordinate folders outside the data folder, left in the copy
};

// `startFolder` holds the copy; `closeWindows` releases every other window before the folder moves.
// Ends with its message; the caller ends the program afterwards in every case.
RestorationResult valid_db(const ImportContext& ctx, const std::filesystem::path& startFolder,
                           const std::function<void()>& closeWindows = {});

}  // namespace pelt::schema::imports
