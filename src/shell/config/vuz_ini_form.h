#pragma once
// Loading and saving the values of the configuration dialog from and to vuz.ini.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/config/vuz_ini_choices.h"

namespace pelt::shell::config {

struct VuzIniForm {
    // One path per entry of each list of pathLists(), in list order; letter case as in the file.
    std::vector<std::vector<std::string>> paths;
    // One button per declaration of choiceDecls().
    std::vector<ChoiceButton> choices;
};

// Reads every value the dialog shows and writes the default of each entry the file lacks. A missing
// file is reported ("vuz.ini - не найден") and gives nullopt; nothing is written then.
std::optional<VuzIniForm> loadVuzIniForm(const std::filesystem::path& vuzIni);

struct PathProblem {
    std::size_t list;   // position in pathLists()
    std::size_t index;  // position of the entry in its list
    std::string message;
};

// The first path that vuz.ini cannot hold: a character outside Windows-1251, a line break, or a line
// too long to be read back whole.
std::optional<PathProblem> findPathProblem(const VuzIniForm& form);

// Writes the paths and then the choices in one replacement of the file and shows the restart message;
// true when the program must now end. A path problem or a failed write is reported, the file stays as
// it was and false is returned.
bool saveVuzIniForm(const std::filesystem::path& vuzIni, const VuzIniForm& form);

}  // namespace pelt::shell::config
