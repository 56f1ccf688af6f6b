#pragma once
// The end message of a report sent to a file: it names the file written and its folder.
#include <filesystem>
#include <optional>
#include <string>

namespace pelt::framework::transfer {

std::string sentMessage(const std::filesystem::path& file);

// Shows sentMessage for a written file; nothing when no file was written.
void announceSent(const std::optional<std::filesystem::path>& file);

}  // namespace pelt::framework::transfer
