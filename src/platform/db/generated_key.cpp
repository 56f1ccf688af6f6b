#include "platform/db/generated_key.h"

#include <chrono>
#include <random>

#include <fmt/format.h>

namespace pelt::db {

bool isBlankKey(const Value& value) {
    const auto* text = std::get_if<std::string>(&value.variant());
    return value.isEmpty() || (text != nullptr && text->find_first_not_of(' ') == std::string::npos);
}

std::string randomKey() {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 engine{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string key = "_";
    while (key.size() < kGeneratedKeyLength) key += kAlphabet[pick(engine)];
    return key;
}

KeyGenerator::KeyGenerator(sqlite3* db, std::string_view schema, std::string_view table,
                           std::string_view field)
    : exists_(db,
              fmt::format("SELECT 1 FROM {}.{} WHERE {} = ?1", quoteIdent(schema), quoteIdent(table),
                          quoteIdent(field)),
              scopeOf(db, schema, table)) {}

std::string KeyGenerator::next() {
    for (;;) {
        std::string key = randomKey();
        exists_.bindText(1, key);
        const bool taken = exists_.step();
        exists_.reset();
        if (!taken) return key;
    }
}

}  // namespace pelt::db
