#pragma once
// Folders replaced whole: a new folder is built beside the old one and the two change places in one
// step, so that a run killed at any moment leaves the old folder or the new one under the name.
#include <filesystem>

namespace pelt::schema::maintenance {

// `folder` without its final separator.
std::filesystem::path plainFolder(const std::filesystem::path& folder);

// "NAME.pelt-new" beside `folder` (its final separator ignored): where the new folder is built.
std::filesystem::path besideFolder(const std::filesystem::path& folder);

// Makes a new folder `named`, or `named`_2, `named`_3, ... when that is taken, in one step each, so that
// two runs never share one; MaintenanceError when none can be made.
std::filesystem::path freshFolder(const std::filesystem::path& named);

// Swaps the two existing folders of one file system in one step; MaintenanceError with the reason.
void exchangeFolders(const std::filesystem::path& first, const std::filesystem::path& second);

// Removes `folder` with everything in it; MaintenanceError when something stays.
void removeFolder(const std::filesystem::path& folder);

}  // namespace pelt::schema::maintenance
