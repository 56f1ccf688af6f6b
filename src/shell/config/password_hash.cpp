#include "shell/config/password_hash.h"

#include <fmt/format.h>
#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace pelt::shell::config {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kKeyBytes = 32;
constexpr int kMaxIterations = 10'000'000;

QByteArray bytesOf(std::string_view s) { return {s.data(), static_cast<qsizetype>(s.size())}; }

std::string hex(std::string_view bytes) { return bytesOf(bytes).toHex().toStdString(); }

std::optional<std::string> unhex(std::string_view text, std::size_t bytes) {
    if (text.size() != 2 * bytes) return std::nullopt;
    std::string out(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) {
        unsigned value = 0;
        const char* first = text.data() + 2 * i;
        const auto result = std::from_chars(first, first + 2, value, 16);
        if (result.ec != std::errc{} || result.ptr != first + 2) return std::nullopt;
        out[i] = static_cast<char>(value);
    }
    return out;
}

// Splits "a$b$c$d" into exactly four fields.
std::optional<std::array<std::string_view, 4>> fields(std::string_view text) {
    std::array<std::string_view, 4> out;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto sep = text.find('$');
        if (sep == std::string_view::npos) return std::nullopt;
        out[i] = text.substr(0, sep);
        text.remove_prefix(sep + 1);
    }
    if (text.find('$') != std::string_view::npos) return std::nullopt;
    out[3] = text;
    return out;
}

}  // namespace

std::string pbkdf2HmacSha256(std::string_view secret, std::string_view salt, int iterations,
                             std::size_t length) {
    if (iterations < 1 || length == 0)
        throw std::invalid_argument("pbkdf2: iterations and length must be positive");
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, bytesOf(secret));
    std::string key;
    key.reserve(length);
    // Each block: U1 = HMAC(salt || block number, big-endian), Ui = HMAC(Ui-1), the block the XOR of all.
    for (std::uint32_t block = 1; key.size() < length; ++block) {
        const std::array<char, 4> number{static_cast<char>(block >> 24), static_cast<char>(block >> 16),
                                         static_cast<char>(block >> 8), static_cast<char>(block)};
        hmac.reset();
        hmac.addData(bytesOf(salt));
        hmac.addData(number.data(), static_cast<qsizetype>(number.size()));
        QByteArray u = hmac.result();
        QByteArray sum = u;
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype j = 0; j < sum.size(); ++j) sum[j] = static_cast<char>(sum[j] ^ u[j]);
        }
        key.append(sum.constData(), std::min(static_cast<std::size_t>(sum.size()), length - key.size()));
    }
    return key;
}

PasswordHash hashPassword(std::string_view secret, int iterations) {
    std::string salt(kSaltBytes, '\0');
    for (char& c : salt) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    std::string key = pbkdf2HmacSha256(secret, salt, iterations, kKeyBytes);
    return PasswordHash{iterations, std::move(salt), std::move(key)};
}

bool verifyPassword(const PasswordHash& hash, std::string_view secret) {
    const std::string key = pbkdf2HmacSha256(secret, hash.salt, hash.iterations, kKeyBytes);
    if (key.size() != hash.key.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < key.size(); ++i) diff |= static_cast<unsigned char>(key[i] ^ hash.key[i]);
    return diff == 0;
}

std::string formatPasswordHash(const PasswordHash& hash) {
    return fmt::format("{}${}${}${}", kScheme, hash.iterations, hex(hash.salt), hex(hash.key));
}

std::optional<PasswordHash> parsePasswordHash(std::string_view text) {
    const auto parts = fields(text);
    if (!parts || (*parts)[0] != kScheme) return std::nullopt;
    PasswordHash hash;
    const std::string_view count = (*parts)[1];
    const auto result = std::from_chars(count.data(), count.data() + count.size(), hash.iterations);
    if (result.ec != std::errc{} || result.ptr != count.data() + count.size() || hash.iterations < 1 ||
        hash.iterations > kMaxIterations)
        return std::nullopt;
    auto salt = unhex((*parts)[2], kSaltBytes);
    auto key = unhex((*parts)[3], kKeyBytes);
    if (!salt || !key) return std::nullopt;
    hash.salt = std::move(*salt);
    hash.key = std::move(*key);
    return hash;
}

}  // namespace pelt::shell::config
