#pragma once
// Where the documents a print writes for the user (RTF documents, workbooks) are kept: a folder of this
// user's own that outlives the program, unlike the work folder the data tables go to. A document is
// kept under its name with the period it covers, never over another one: two users, two copies of the
// program or two prints of one period each get a file of their own.
#include <filesystem>
#include <string_view>

namespace pelt::fs {

// The per-user settings file naming the folder: key `folder` of section `documents`.
std::filesystem::path documentsSettings();

// The folder the settings name ("~/" standing for the home folder), else the desktop's documents folder
// ($XDG_DOCUMENTS_DIR, else ~/Documents) with "Pelt" below it; made when missing. Throws
// std::filesystem::filesystem_error naming the folder when it cannot be made.
std::filesystem::path documentsFolder();

// `stem` + "_" + `period` (when given) + `extension` in `folder`, made exclusively: "_2", "_3", ...
// follow the period when the name is taken. Gives the empty file made. Throws
// std::filesystem::filesystem_error when it cannot be made.
std::filesystem::path newDocumentFile(const std::filesystem::path& folder, std::string_view stem,
                                      std::string_view period, std::string_view extension);

// Moves a document written in the work folder into `folder` under newDocumentFile()'s name; gives where
// it is now. Throws std::filesystem::filesystem_error, the written document left where it was.
std::filesystem::path keepDocument(const std::filesystem::path& written, const std::filesystem::path& folder,
                                   std::string_view period);

}  // namespace pelt::fs
