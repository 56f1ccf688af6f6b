/*
 * Finds a setting by plain text search: the key is turned into Windows-1251 bytes, the file is
 * read whole and scanned line by line, and only the matching line is decoded. Nothing is cached,
 * so a changed file shows at the next call.
 */
#include "platform/text/app_conf.h"

#include <fstream>
#include <iterator>

#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::text {

std::string GetAppConf(const std::filesystem::path& file, std::string_view key) {
    std::string needle;
    try {
        needle = toCp1251(key);
    } catch (const CodePageError&) {
        return {};  // a character the file cannot hold is on no line
    }
    std::ifstream in(file, std::ios::binary);
    if (needle.empty() || !in) return {};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t start = pos;
        // A line of 300 bytes gives pieces of 254 and 46, each trimmed and searched on its own.
        while (pos < bytes.size() && pos - start < kAppConfLineBytes && bytes[pos] != '\r' &&
               bytes[pos] != '\n')
            ++pos;
        const std::string_view line = trimBlanks(std::string_view(bytes).substr(start, pos - start));
        // Steps over one line break, be it \r\n, \r or \n.
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        if (line.find(needle) == std::string_view::npos) continue;
        const auto eq = line.find('=');
        return fromCp1251(eq == std::string_view::npos ? line : trimBlanks(line.substr(eq + 1)));
    }
    return {};
}

std::string GetAppConf(std::string_view key) { return GetAppConf("vuz.ini", key); }

// ".T." and "true" give true; "1" and empty text give false.
bool CTOL(std::string_view text) { return text.find_first_of("tT") != std::string_view::npos; }

}  // namespace pelt::text
