#pragma once
// Restoration of the current organisation's database folder, and of the subordinate folders inside it,
// from the template folder: structures from the template, rows from the old folder, which stays whole
// as "kopirka" in the start folder until a later restoration replaces it.
#include <filesystem>
#include <functional>
#include <string_view>

#include "schema/imports/import_context.h"

namespace pelt::schema::imports {

inline constexpr const char* kRestorationCopy = "kopirka";

struct RestorationResult {
    bool restored = false;
    int tables = 0;       // tables refilled from the old copy, all folders together
    int skippedOrgs = 0;  // subordinate folders outside the data folder, left in the copy
};

// Shows a wait message without stopping the run.
using ShowProgress = std::function<void(std::string_view)>;

// `startFolder` holds the copy; `closeWindows` releases every other window before the folder is taken.
// A checked archive and a checked copy of the folder come first; the restored folder is built beside it
// and swapped in whole, so that a run killed at any moment leaves the old folder or the restored one,
// and the next run finishes it. Ends with its message; the caller ends the program afterwards in every
// case.
RestorationResult valid_db(const ImportContext& ctx, const std::filesystem::path& startFolder,
                           const std::function<void()>& closeWindows = {}, const ShowProgress& progress = {});

}  // namespace pelt::schema::imports
