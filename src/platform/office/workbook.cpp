/*
 * Collects sheets in memory and writes them to disk in one go. Saving first checks the target,
 * then writes a temporary file beside it and finally renames that over the target. Failures found
 * along the way are reported as OfficeError, and the temporary file is removed.
 */
#include "platform/office/workbook.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/fs/unique_file.h"
#include "platform/office/office_error.h"
#include "platform/office/sheet_name.h"
#include "platform/office/xlsx_export.h"

namespace pelt::office {

namespace fs = std::filesystem;

Worksheet& Workbook::addSheet(std::string_view name) {
    std::vector<std::string> taken;
    taken.reserve(sheets_.size());
    for (const auto& sheet : sheets_) taken.push_back(sheet->name());
    // Each sheet has its own allocation, so references returned earlier stay valid when the vector
    // grows.
    sheets_.push_back(std::make_unique<Worksheet>(uniqueSheetName(cleanSheetName(name), taken)));
    return *sheets_.back();
}

void Workbook::save() const {
    const auto fail = [this](std::string_view reason) {
        return OfficeError(fmt::format("Не вдалося зберегти книгу «{}»: {}", path_.string(), reason));
    };
    std::error_code ec;
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) throw fail(fmt::format("папки «{}» не існує", folder.string()));
    // A missing file is no error here: its status just fails the exists() test below.
    const fs::file_status status = fs::status(path_, ec);
    if (fs::is_directory(status)) throw fail("за цим шляхом є папка");
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw fail("файл лише для читання");

    fs::path temporary;
    try {
        // Staying in the target's folder lets the rename work without crossing file systems.
        temporary = pelt::fs::createFileBeside(path_);
    } catch (const std::system_error&) {
        throw fail("не вдалося створити тимчасовий файл у папці книги");
    }
    try {
        writeXlsx(sheets_, temporary);
    } catch (const OfficeError& e) {
        fs::remove(temporary, ec);
        throw fail(e.what());
    } catch (...) {
        fs::remove(temporary, ec);
        throw;
    }
    fs::rename(temporary, path_, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw fail("файл зайнятий іншою програмою або недоступний для запису");
    }
}

}  // namespace pelt::office
