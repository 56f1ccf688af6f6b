/*
 * Finds the template of a financial statement and makes a numbered copy of a document. The two
 * functions are independent: the first only builds a path without checking that it exists, and the
 * second does that check and reports a failure as text instead of throwing it.
 */
#include "reports/balance/financial_statement.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/text/ini_file.h"
#include "platform/text/trim.h"

namespace pelt::reports::balance {

std::filesystem::path statementTemplate(const std::filesystem::path& vuzIni,
                                        const std::filesystem::path& startFolder,
                                        const std::filesystem::path& programFolder, int mk) {
    const char* key = mk == 3 ? "dod_14y" : "dod_14_2";
    const auto configured = text::ReadFileIni(vuzIni, "DOT", key);
    if (!configured) return programFolder / "DOT" / (std::string(key) + ".rtf");
    // Backslashes are turned into slashes so that a configured "forms\a.rtf" splits into folder
    // and file on every platform; it then becomes forms/a.rtf under `startFolder`.
    std::string path(text::trimBlanks(*configured));
    for (char& c : path)
        if (c == '\\') c = '/';
    const std::filesystem::path named(path);
    return named.is_absolute() ? named : startFolder / named;
}

std::variant<std::filesystem::path, std::string> newDocument(const std::filesystem::path& source,
                                                             const std::filesystem::path& folder,
                                                             std::string_view missing) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) return std::string(missing);
    // With dod_14y_1.rtf already present, the copy of dod_14y.rtf becomes dod_14y_2.rtf.
    for (int n = 1; n < 10'000; ++n) {
        const std::filesystem::path made =
            folder / fmt::format("{}_{}{}", source.stem().string(), n, source.extension().string());
        if (std::filesystem::exists(made, ec)) continue;
        // Copying without an overwrite option fails if the name was taken since the check above,
        // so an existing document is not replaced.
        if (std::filesystem::copy_file(source, made, ec)) return made;
        return fmt::format("Не вдалося створити документ «{}»: {}", made.string(), ec.message());
    }
    return fmt::format("У теці «{}» немає вільного імені для документа.", folder.string());
}

}  // namespace pelt::reports::balance
