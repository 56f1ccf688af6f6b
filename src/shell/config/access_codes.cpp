/*
 * Checks and changes access codes against hashes kept in an ini file. accepts and change take the
 * same path: find the declaration of the code, get its hash through storedHash, then verify the
 * typed text. The store itself holds just the path and the iteration count, so each call asks the
 * file for the hash again.
 */
#include "shell/config/access_codes.h"

#include <fmt/format.h>
#include <array>
#include <stdexcept>

#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "shell/config/vuz_ini_file.h"
#include "shell/core/messages.h"

namespace pelt::shell::config {
namespace {

// A new AccessCode needs a row here and a larger array size; without the row declOf throws.
constexpr std::array<AccessCodeDecl, 2> kDecls{{
    {AccessCode::DangerousMode, "ROOT_KEY", "tuwek", "Код входу в НЕБЕЗПЕЧНИЙ РЕЖИМ"},
    {AccessCode::ReportType, "ADI_TP_KEY", "730492", "Код додавання типу звіту"},
}};

const AccessCodeDecl& declOf(AccessCode which) {
    for (const auto& decl : kDecls)
        if (decl.code == which) return decl;
    throw std::invalid_argument("unknown access code");
}

}  // namespace

std::span<const AccessCodeDecl> accessCodeDecls() { return kDecls; }

AccessCodeStore::AccessCodeStore(std::filesystem::path vuzIni, int iterations)
    : vuzIni_(std::move(vuzIni)), iterations_(iterations) {}

std::optional<PasswordHash> AccessCodeStore::storedHash(const AccessCodeDecl& decl) const {
    // An entry that exists but cannot be parsed gives nullopt and is left as it is. Falling
    // through to the default would quietly bring the initial code back into force.
    if (const auto text = text::ReadFileIni(vuzIni_, kAccessSection, decl.entry))
        return parsePasswordHash(*text);
    PasswordHash hash = hashPassword(decl.defaultCode, iterations_);
    text::WriteFileIni(vuzIni_, kAccessSection, decl.entry, formatPasswordHash(hash));
    return hash;
}

std::string AccessCodeStore::damagedMessage(const AccessCodeDecl& decl) const {
    return fmt::format(
        "{}: запис {} у розділі [{}] файлу {} пошкоджено. Видаліть цей рядок, щоб повернути початковий код.",
        decl.title, decl.entry, kAccessSection, vuzIni_.string());
}

bool AccessCodeStore::accepts(AccessCode which, std::string_view typed) const {
    const AccessCodeDecl& decl = declOf(which);
    const auto hash = storedHash(decl);
    if (!hash) {
        messages().show(MessageIcon::Stop, "Увага!", damagedMessage(decl));
        return false;
    }
    const std::string_view code = text::trimBlanks(typed);
    // Blank input is turned down before any hash is computed.
    return !code.empty() && verifyPassword(*hash, code);
}

std::optional<std::string> AccessCodeStore::change(AccessCode which, std::string_view current,
                                                   std::string_view newCode,
                                                   std::string_view repeated) const {
    // The checks run in a fixed order and the first that fails supplies the message: damaged
    // entry, wrong current code, empty new code, differing repeat. The file entry is replaced only
    // after all of them have passed.
    const AccessCodeDecl& decl = declOf(which);
    const auto hash = storedHash(decl);
    if (!hash) return damagedMessage(decl);
    const std::string_view typed = text::trimBlanks(current);
    if (typed.empty() || !verifyPassword(*hash, typed)) return "Поточний код введено невірно.";
    const std::string_view code = text::trimBlanks(newCode);
    if (code.empty()) return "Новий код не може бути порожнім.";
    // Both sides are trimmed, so a stray blank after one of the two entries does not count as a
    // difference.
    if (code != text::trimBlanks(repeated)) return "Новий код і його повтор не збігаються.";
    if (!text::WriteFileIni(vuzIni_, kAccessSection, decl.entry,
                            formatPasswordHash(hashPassword(code, iterations_))))
        return fmt::format("Не вдалося записати новий код у файл {}.", vuzIni_.string());
    return std::nullopt;
}

AccessCodeStore installationAccessCodes() { return AccessCodeStore(vuzIniFile()); }

}  // namespace pelt::shell::config
