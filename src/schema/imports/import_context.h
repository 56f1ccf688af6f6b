#pragma once
// What steers a template import: the administrator window's silent flag and target folder, the
// folders and the working date of the current organisation, and the input box of the window.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/date.h"

namespace pelt::schema::imports {

// An input box: title, text, proposed answer; nullopt when cancelled.
using InputBox = std::function<std::optional<std::string>(std::string_view title, std::string_view text,
                                                          std::string_view proposed)>;

struct ImportContext {
    bool p = false;                        // silent run of the structure repair
    std::filesystem::path _path = {};      // while p: the report folder of the organisation being repaired
    std::filesystem::path DB_R_PATH = {};  // the current organisation's data folder
    std::filesystem::path PROJ_PATH = {};  // the program folder, with db_template
    std::filesystem::path lcfileini = {};  // vuz.ini of the start folder
    std::filesystem::path DB_SYS_PATH = {};
    std::filesystem::path MAIN_DB_PATH = {};
    std::string THIS_ORG = {};
    text::Date CUR_DATE = {};
    InputBox input = {};

    // The context of the current organisation from the application state, interactive.
    static ImportContext fromAppState(InputBox input);

    // Asks through the input box; an answer given without a box (silent runs, tests) is the proposal.
    std::string ask(std::string_view title, std::string_view text, std::string_view proposed) const;
};

// A folder path as the messages show it, without its final separator.
std::string folderText(const std::filesystem::path& folder);

}  // namespace pelt::schema::imports
