#pragma once
// The installation's access codes, typed into the key dialog root_key. They live in section ACCESS of
// vuz.ini as salted PBKDF2 hashes, never in the clear; a code that was never set is its default, whose
// hash is written on first use.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/config/password_hash.h"

namespace pelt::shell::config {

enum class AccessCode {
    DangerousMode,  // the administrator window and the energy-carrier reference book
    ReportType,     // adding a report type to the report-type book
};

struct AccessCodeDecl {
    AccessCode code;
    std::string_view entry;        // entry of section ACCESS
    std::string_view defaultCode;  // in effect until the code is changed
    std::string_view title;        // how the change dialog names it
};

inline constexpr std::string_view kAccessSection = "ACCESS";

std::span<const AccessCodeDecl> accessCodeDecls();

class AccessCodeStore {
public:
    explicit AccessCodeStore(std::filesystem::path vuzIni, int iterations = kPasswordHashIterations);

    // True when the typed text, blanks at both ends removed, is the code, letter case included. A stored
    // hash that cannot be read is reported and accepts nothing until its line is removed.
    bool accepts(AccessCode which, std::string_view typed) const;

    // Replaces the code once the current one is confirmed; the new code is kept without surrounding
    // blanks. Gives the message that says why nothing changed, or nullopt when the new code is stored.
    std::optional<std::string> change(AccessCode which, std::string_view current, std::string_view newCode,
                                      std::string_view repeated) const;

private:
    // The stored hash, writing the default's on first use; nullopt when the stored text is damaged.
    std::optional<PasswordHash> storedHash(const AccessCodeDecl& decl) const;
    std::string damagedMessage(const AccessCodeDecl& decl) const;

    std::filesystem::path vuzIni_;
    int iterations_;
};

// The store of this installation: vuz.ini of the start folder.
AccessCodeStore installationAccessCodes();

}  // namespace pelt::shell::config
