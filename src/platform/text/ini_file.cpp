/*
 * Keeps an INI file as a list of UTF-8 lines and scans them again on each call, so there is no
 * index to keep in step with edits. Loading decodes and splits, setValue changes or inserts single
 * lines, and save encodes the list and replaces the file. Reading and writing a value share
 * findSection and findEntry, hence they agree on which entry counts. The two free functions at the
 * end load the file anew on each call and turn errors into nullopt or false.
 */
#include "platform/text/ini_file.h"

#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/fs/unique_file.h"
#include "platform/text/case_fold.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::text {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNullMarker = "*NULL*";

std::optional<std::string_view> headerName(std::string_view line) {
    const std::string_view t = trimBlanks(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trimBlanks(t.substr(1, close - 1));
}

bool isContent(std::string_view line) {
    const std::string_view t = trimBlanks(line);
    return !t.empty() && t.front() != ';';
}

// An entry line: "name = value"; a comment (";...") or a line without a name before "=" is none.
struct Entry {
    std::string_view key;
    std::size_t valueStart;  // offset of the value's first non-blank character
};

std::optional<Entry> entryOf(std::string_view line) {
    const auto eq = line.find('=');
    if (!isContent(line) || eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = trimBlanks(line.substr(0, eq));
    if (key.empty()) return std::nullopt;
    // With nothing after "=" the search gives npos; the minimum turns it into the line's length, a
    // valid start for an empty substr. "Name = old" gives 7.
    return Entry{key, std::min(line.find_first_not_of(" \t", eq + 1), line.size())};
}

std::string_view unquoted(std::string_view v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        return v.substr(1, v.size() - 2);
    return v;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

IniFile IniFile::load(const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    // Tested before ec, because a missing file may set ec as well and must still count as an empty
    // INI.
    if (st.type() == fs::file_type::not_found) return {};
    if (ec || st.type() != fs::file_type::regular)
        throw IniError(fmt::format("Файл {} не є звичайним файлом або недоступний", file.string()));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) throw IniError(fmt::format("Не вдалося прочитати файл {}", file.string()));

    IniFile ini;
    const std::string text = fromCp1251(bytes);
    // A final line end starts no further line: "a\nb\n" gives two. Saving puts a line end after
    // each line, the last included.
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ini.lines_.emplace_back(line);
        start = end + 1;
    }
    return ini;
}

void IniFile::save(const fs::path& file) const {
    std::string text;
    for (const auto& line : lines_) text.append(line).append("\r\n");
    // Encoding comes before the temporary file is created, so a CodePageError leaves nothing
    // behind on disk.
    const std::string bytes = toCp1251(text);

    std::error_code ec;
    const fs::file_status old = fs::status(file, ec);
    const bool exists = fs::exists(old);
    // Needs its own test: a rename over a read-only file can succeed, since on POSIX systems the
    // folder's rights decide.
    if (exists && (old.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw IniError(fmt::format("Файл {} доступний лише для читання", file.string()));
    fs::path temp;
    try {
        temp = pelt::fs::createFileBeside(file);
    } catch (const std::system_error&) {
        throw IniError(fmt::format("Не вдалося записати файл {}", file.string()));
    }
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk may show up only here; the stream state is
        // tested after it.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            throw IniError(fmt::format("Не вдалося записати файл {}", file.string()));
        }
    }
    // The replaced file would otherwise end up with the temporary one's permissions. A failure
    // here does not stop the save.
    if (exists) fs::permissions(temp, old.permissions(), ec);
    // The first step that touches the target; a failure before it leaves the old contents in
    // place.
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw IniError(fmt::format("Не вдалося записати файл {}", file.string()));
    }
}

std::optional<IniFile::Section> IniFile::findSection(std::string_view name) const {
    name = trimBlanks(name);
    std::optional<Section> found;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto header = headerName(lines_[i]);
        if (!header) continue;
        // The next header of whatever name closes the section, so a later section of the same name
        // is not searched.
        if (found) {
            found->end = i;
            return found;
        }
        if (equalsIgnoreCase(*header, name)) found = Section{i, lines_.size()};
    }
    return found;
}

std::optional<std::size_t> IniFile::findEntry(const Section& section, std::string_view key) const {
    key = trimBlanks(key);
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        const auto entry = entryOf(lines_[i]);
        if (entry && equalsIgnoreCase(entry->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const auto sec = findSection(section);
    const auto index = sec ? findEntry(*sec, key) : std::nullopt;
    if (!index) return std::nullopt;
    const std::string_view line = lines_[*index];
    return std::string(unquoted(trimBlanks(line.substr(entryOf(line)->valueStart))));
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    if (section.empty() || section.find(']') != std::string_view::npos || hasLineBreak(section))
        throw IniError(fmt::format("Неприпустима назва розділу INI: \"{}\"", section));
    // Each refused form would be read back differently: the key ends at the first "=", ";" makes a
    // comment and "[" can open a header.
    if (key.empty() || key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '[' ||
        hasLineBreak(key))
        throw IniError(fmt::format("Неприпустима назва параметра INI: \"{}\"", key));
    if (hasLineBreak(value))
        throw IniError(fmt::format("Значення параметра INI \"{}\" містить кінець рядка", key));
    toCp1251(fmt::format("{}{}{}", section, key, value));  // throws on a character the file cannot hold

    const std::string entryLine = fmt::format("{}={}", key, value);
    const auto sec = findSection(section);
    if (!sec) {
        lines_.push_back(fmt::format("[{}]", section));
        lines_.push_back(entryLine);
        return;
    }
    if (const auto index = findEntry(*sec, key)) {
        std::string& line = lines_[*index];
        // Keeps everything up to the value, spacing included: "Name = old" becomes "Name = new".
        // Old quotes go with the old value.
        line = line.substr(0, entryOf(line)->valueStart).append(value);
        return;
    }
    // Moves past the last line that is neither blank nor a comment, leaving those below it. With
    // the header at 3, entries at 4 and 5, a blank at 6 and end 7, the new line goes in at 6.
    std::size_t insertAt = sec->header + 1;
    for (std::size_t i = insertAt; i < sec->end; ++i)
        if (isContent(lines_[i])) insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), entryLine);
}

std::optional<std::string> ReadFileIni(const fs::path& file, std::string_view section, std::string_view key) {
    std::optional<std::string> value;
    try {
        value = IniFile::load(file).value(section, key);
    } catch (const IniError&) {
        return std::nullopt;
    }
    if (!value) return std::nullopt;
    // Cuts by characters, not bytes, so a two-byte Cyrillic letter is not split.
    value->resize(firstChars(*value, kReadFileIniMaxChars).size());
    if (*value == kNullMarker) return std::nullopt;
    return value;
}

bool WriteFileIni(const fs::path& file, std::string_view section, std::string_view key,
                  std::string_view value) {
    try {
        IniFile ini = IniFile::load(file);
        ini.setValue(section, key, value);
        ini.save(file);
        return true;
    } catch (const IniError&) {
        return false;
    } catch (const CodePageError&) {
        return false;
    }
}

}  // namespace pelt::text
