#pragma once
// The frame of the windows that move a database through an archive folder: captions, the folder
// chooser's prompt, and the folder text the chooser leaves.
#include <optional>
#include <string>

namespace pelt::framework::params {

struct ArchivePathCaptions {
    std::string window = {};
    std::string label = "Путь к архиву:";
    std::string action = {};  // empty until a window gives its action
    std::string exit = "Выход";
    std::string startPath = {};  // the folder box's first text
};

struct FolderPrompt {
    std::string startAt = "a:\\";
    std::string prompt = "Выберете каталог, куда сохранить базу данных:";
    std::string title = "Передача базы данных";
};

// The folder box after the chooser closed: the chosen folder with its closing separator, or, when the
// chooser was cancelled, the text as it was. Typed text is never checked.
std::string folderTextAfterChoice(std::string current, const std::optional<std::string>& chosen);

}  // namespace pelt::framework::params
