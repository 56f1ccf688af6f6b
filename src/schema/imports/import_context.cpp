/*
 * Fills the import context from the application state and answers questions through its input box.
 */
#include "schema/imports/import_context.h"

#include "shell/core/app_state.h"

namespace pelt::schema::imports {

// Leaves p and _path at their defaults, which makes the context interactive.
ImportContext ImportContext::fromAppState(InputBox input) {
    const auto& state = shell::appState();
    ImportContext ctx;
    ctx.DB_R_PATH = state.DB_R_PATH;
    ctx.PROJ_PATH = state.PROJ_PATH;
    ctx.lcfileini = state.lcfileini;
    ctx.DB_SYS_PATH = state.DB_SYS_PATH;
    ctx.MAIN_DB_PATH = state.MAIN_DB_PATH;
    ctx.THIS_ORG = state.THIS_ORG;
    ctx.CUR_DATE = state.settingDate("CUR_DATE");
    ctx.input = std::move(input);
    return ctx;
}

std::string ImportContext::ask(std::string_view title, std::string_view text,
                               std::string_view proposed) const {
    if (!input) {
        return std::string(proposed);
    }
    // A cancelled box gives an empty string, not the proposal.
    return input(title, text, proposed).value_or(std::string());
}

std::string folderText(const std::filesystem::path& folder) {
    auto text = folder.string();
    // The size test keeps a lone separator: "/data/" becomes "/data", while "/" stays.
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) {
        text.pop_back();
    }
    return text;
}

}  // namespace pelt::schema::imports
