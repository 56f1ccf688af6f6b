#pragma once
// Writes worksheets into an .xlsx file through libxlsxwriter.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/office/worksheet.h"

namespace pelt::office {

// Throws OfficeError when the library refuses a part or cannot write the file.
void writeXlsx(const std::vector<std::unique_ptr<Worksheet>>& sheets, const std::filesystem::path& file);

}  // namespace pelt::office
