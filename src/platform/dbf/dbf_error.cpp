/*
 * Joins the path and the problem into one message and keeps the path.
 */
#include "platform/dbf/dbf_error.h"

#include <fmt/format.h>

namespace pelt::dbf {

DbfError::DbfError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("Файл {}: {}", file.string(), problem)), file_(file) {}

}  // namespace pelt::dbf
