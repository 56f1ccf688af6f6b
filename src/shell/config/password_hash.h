#pragma once
// Salted PBKDF2-HMAC-SHA256 hashes of short secrets, kept as text:
// "pbkdf2-sha256$<iterations>$<salt, hex>$<derived key, hex>".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelt::shell::config {

inline constexpr int kPasswordHashIterations = 100'000;

struct PasswordHash {
    int iterations = 0;
    std::string salt;  // raw bytes
    std::string key;   // raw bytes
};

// The derived key of RFC 8018 (PBKDF2) with HMAC-SHA256. Throws std::invalid_argument for fewer than
// one iteration or an empty length.
std::string pbkdf2HmacSha256(std::string_view secret, std::string_view salt, int iterations,
                             std::size_t length);

// A hash of the secret with a fresh random salt.
PasswordHash hashPassword(std::string_view secret, int iterations = kPasswordHashIterations);
// Compares the secret's key with the stored one in time that does not depend on where they differ.
bool verifyPassword(const PasswordHash& hash, std::string_view secret);

std::string formatPasswordHash(const PasswordHash& hash);
// nullopt for a text of another form, a salt or key of the wrong size, or an iteration count outside
// 1..10,000,000.
std::optional<PasswordHash> parsePasswordHash(std::string_view text);

}  // namespace pelt::shell::config
