#pragma once
// The work folder of this user and this running program: the report generator's data tables and the
// documents and workbooks that prints write go there (the documents are then kept in the user's documents
// folder, documents_folder.h), so that two users of one installation, or two copies of the program, never
// read each other's figures, and a program installed read-only still prints.
#include <filesystem>

namespace pelt::fs {

// The folder, made on first use under $XDG_RUNTIME_DIR (else the system's temporary folder) with a name
// of its own and room for its owner alone; it goes, with all it holds, when the program ends. Making it
// also removes the folders that ended programs of the same user left behind. Throws
// std::filesystem::filesystem_error when it cannot be made.
std::filesystem::path workFolder();

}  // namespace pelt::fs
