/*
 * Moves the dialog's values between vuz.ini and a VuzIniForm, whose paths and choices are matched
 * to their declarations by position alone. Loading also fills the gaps in the file with defaults.
 * Saving checks the form's shape, then its paths, and only then changes the file, so a refused
 * form leaves no partial result.
 */
#include "shell/config/vuz_ini_form.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "platform/text/app_conf.h"
#include "platform/text/codepage.h"
#include "platform/text/ini_file.h"
#include "shell/config/vuz_ini_paths.h"
#include "shell/core/messages.h"

namespace pelt::shell::config {
namespace {

namespace text = pelt::text;

// Characters of a path that still let GetAppConf and ReadFileIni read the whole line "ENTRY=path".
std::size_t maxPathChars(const PathEntry& entry) {
    // The entry name and the "=" share the line with the path: VORLEN_PATH_TO_STABN has 20
    // characters, which leaves kAppConfLineBytes - 21, unless kReadFileIniMaxChars is smaller.
    return std::min(text::kReadFileIniMaxChars, text::kAppConfLineBytes - entry.entry.size() - 1);
}

std::optional<std::string> pathProblem(const PathEntry& entry, const std::string& path) {
    // A line break would end the entry's line early and leave the rest of the path as a line of
    // its own.
    if (path.find_first_of("\r\n") != std::string::npos)
        return fmt::format("Шлях «{}» містить кінець рядка.", entry.listText);
    std::string bytes;
    try {
        // The limit applies to the converted text, where a Cyrillic letter takes one byte, so the
        // length is measured after the conversion.
        bytes = text::toCp1251(path);
    } catch (const text::CodePageError&) {
        return fmt::format("Шлях «{}» містить символ, якого немає в кодуванні Windows-1251 файлу vuz.ini.",
                           entry.listText);
    }
    if (bytes.size() > maxPathChars(entry))
        return fmt::format("Шлях «{}» задовгий: {} символів, можна не більше {}.", entry.listText,
                           bytes.size(), maxPathChars(entry));
    return std::nullopt;
}

// The entry's value; an entry the file lacks gets its default written and gives nullopt.
std::optional<std::string> readWritingDefault(const std::filesystem::path& vuzIni, std::string_view section,
                                              std::string_view entry, std::string_view missingDefault) {
    // The read comes first, so an existing value is never overwritten by the default.
    auto value = text::ReadFileIni(vuzIni, section, entry);
    if (!value) text::WriteFileIni(vuzIni, section, entry, missingDefault);
    return value;
}

}  // namespace

std::optional<VuzIniForm> loadVuzIniForm(const std::filesystem::path& vuzIni) {
    std::error_code ec;
    // With the error code overload a file that can't be examined counts as not found instead of
    // throwing.
    if (!std::filesystem::is_regular_file(vuzIni, ec)) {
        messages().show(MessageIcon::Information, "", "vuz.ini - не найден");
        return std::nullopt;
    }
    VuzIniForm form;
    for (const PathList& list : pathLists()) {
        auto& paths = form.paths.emplace_back();
        for (const PathEntry& entry : list.entries)
            paths.push_back(readWritingDefault(vuzIni, list.section, entry.entry, kMissingTablePath)
                                .value_or(std::string(kMissingTablePath)));
    }
    const auto decls = choiceDecls();
    // All choices get their initial button first, because the loop below fills them out of order
    // by index and skips entries that were missing.
    for (const auto& decl : decls) form.choices.push_back(decl.initial);
    for (const std::size_t i : choiceLoadOrder()) {
        const ChoiceDecl& decl = decls[i];
        if (const auto value = readWritingDefault(vuzIni, decl.section, decl.entry, decl.missingDefault))
            form.choices[i] = choiceFor(decl, *value);
    }
    return form;
}

std::optional<PathProblem> findPathProblem(const VuzIniForm& form) {
    const auto lists = pathLists();
    // Both bounds are checked, so a form shorter than the declarations is examined as far as it
    // goes.
    for (std::size_t l = 0; l < lists.size() && l < form.paths.size(); ++l) {
        for (std::size_t i = 0; i < lists[l].entries.size() && i < form.paths[l].size(); ++i) {
            if (auto message = pathProblem(lists[l].entries[i], form.paths[l][i]))
                return PathProblem{l, i, std::move(*message)};
        }
    }
    return std::nullopt;
}

bool saveVuzIniForm(const std::filesystem::path& vuzIni, const VuzIniForm& form) {
    const auto lists = pathLists();
    const auto decls = choiceDecls();
    // A mismatched form is a caller's error and throws std::invalid_argument; this stands outside
    // the try below, so it reaches the caller rather than a message box. It also makes the
    // indexing further down valid.
    if (form.paths.size() != lists.size() || form.choices.size() != decls.size())
        throw std::invalid_argument("saveVuzIniForm: the form does not match the dialog's declarations");
    for (std::size_t l = 0; l < lists.size(); ++l)
        if (form.paths[l].size() != lists[l].entries.size())
            throw std::invalid_argument("saveVuzIniForm: a path list does not match its declaration");

    if (const auto problem = findPathProblem(form)) {
        messages().show(MessageIcon::Exclamation, "Увага!", problem->message);
        return false;
    }
    try {
        // The file is loaded again right before the change, and nothing is written until save() at
        // the end, so an exception on the way leaves the disk untouched.
        text::IniFile ini = text::IniFile::load(vuzIni);
        for (std::size_t l = 0; l < lists.size(); ++l)
            for (std::size_t i = 0; i < lists[l].entries.size(); ++i)
                ini.setValue(lists[l].section, lists[l].entries[i].entry, form.paths[l][i]);
        for (std::size_t i = 0; i < decls.size(); ++i)
            ini.setValue(decls[i].section, decls[i].entry,
                         form.choices[i] == ChoiceButton::First ? decls[i].value1 : decls[i].value2);
        ini.save(vuzIni);
    } catch (const std::runtime_error& e) {  // IniError, CodePageError
        messages().show(MessageIcon::Stop, "Увага!", fmt::format("Настройки не збережено: {}", e.what()));
        return false;
    }
    messages().show(MessageIcon::Exclamation, "Увага!", "У зв'язку із змінами потрібний перезапуск програми");
    return true;
}

}  // namespace pelt::shell::config
