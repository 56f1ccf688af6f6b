#pragma once
// The operation-code lists of the annual imports, kept in vuz.ini as the keys edit1, edit2, ... of one
// section per form: each a text of codes separated by commas.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::reports::annual {

// The first four pieces of the text, trimmed, the empty ones left out.
std::vector<std::string> operationCodeTexts(std::string_view list);
// The same as numbers (012 and 12 are one code); an empty piece, or
// one that is not a number, is no code.
std::vector<std::int64_t> operationCodes(std::string_view list);

// The texts of keys edit1 to edit`count` of the section as stored; a missing key is empty.
std::vector<std::string> storedLists(const std::filesystem::path& vuzIni, std::string_view section,
                                     int count);
// Writes every text under its key, all in one write; false, the file unchanged, when it cannot be written.
bool storeLists(const std::filesystem::path& vuzIni, std::string_view section,
                const std::vector<std::string>& lists);

// A code-list dialog: its title, its vuz.ini section, the caption of each box edit1, edit2, ... and the
// item number of the form's part shown before it (none where the list is shorter or the text empty).
struct OperationListsDecl {
    std::string title;
    std::string section;
    std::vector<std::string> captions;
    std::vector<std::string> items = {};
};

// The Form 5 import's lists ("Форма №5", section form5, 13 boxes).
const OperationListsDecl& form5Lists();
// The Form 6 import's lists ("Форма №6", section form6, 17 boxes).
const OperationListsDecl& form6Lists();

}  // namespace pelt::reports::annual
