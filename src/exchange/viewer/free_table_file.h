#pragma once
// A free table opened for browsing: its rows as texts, and an edit of one cell that rewrites the whole file
// (a failed write leaves the file as it was).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/dbf/row.h"
#include "platform/text/codepage.h"

namespace pelt::exchange::viewer {

class ViewerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FreeTableFile {
public:
    // ViewerError naming the file when it is missing or no readable table.
    explicit FreeTableFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    const dbf::Table& table() const { return table_; }
    std::string cellText(std::size_t row, std::size_t field) const;
    // Stores the typed text in the cell and rewrites the file; ViewerError saying why, nothing changed.
    void setCell(std::size_t row, std::size_t field, std::string_view text);

private:
    std::filesystem::path path_;
    dbf::Table table_;
    text::CodePage page_ = text::CodePage::Cp1251;
};

}  // namespace pelt::exchange::viewer
