#pragma once
// The two memo file kinds and where a table's memo file lies.
#include <filesystem>
#include <optional>

namespace pelt::dbf {

// Fpt: FoxPro blocks with a length header (block size 64 on write). Dbt: dBASE III 512-byte blocks.
enum class MemoFormat { Fpt, Dbt };

// The table's path with the memo extension, upper-case when the table's extension is.
std::filesystem::path memoPathFor(const std::filesystem::path& table, MemoFormat format);

// The existing memo file of that kind beside the table, its extension matched in any case.
std::optional<std::filesystem::path> findMemoFile(const std::filesystem::path& table, MemoFormat format);

}  // namespace pelt::dbf
