#pragma once
// The small templates a new template file starts from, one per template kind.
#include <filesystem>
#include <string>
#include <string_view>

namespace lotrix {

// The skeletons of every kind whose lower-case extension (".sbx", ".sab", ".txs", ".txh", in this order)
// occurs in the path other than at its first character, one after the other; empty for none.
std::string templateSkeleton(std::string_view path);

// Creates the file (appending to it should it exist by then) with the skeletons of its path; false when
// it cannot be created or written.
bool createTemplateFile(const std::filesystem::path& path);

}  // namespace lotrix
