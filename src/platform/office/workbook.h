#pragma once
// A spreadsheet workbook built in memory and written as an .xlsx file by save(), in place of driving
// the spreadsheet program; the file is then opened with openWithDefaultProgram().
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/office/worksheet.h"

namespace pelt::office {

class Workbook {
public:
    explicit Workbook(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    // Adds a sheet at the end. The name is cleaned and cut as the spreadsheet requires and made
    // unique (see sheet_name.h), so the sheet's name() may differ from `name`.
    Worksheet& addSheet(std::string_view name);
    const std::vector<std::unique_ptr<Worksheet>>& sheets() const { return sheets_; }

    // Writes the file (a workbook without sheets gets one empty sheet). The file is built beside the
    // target and put in its place only when complete, so a failure leaves an older file as it was.
    // Throws OfficeError naming the file when the folder is missing, the file is read-only, held by
    // another program, or cannot be written.
    void save() const;

private:
    std::filesystem::path path_;
    std::vector<std::unique_ptr<Worksheet>> sheets_;
};

}  // namespace pelt::office
