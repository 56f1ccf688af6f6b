#include "platform/db/generated_key.h"

#include <chrono>
#include <random>

#include <fmt/format.h>

#include "platform/db/field_codec.h"
#include "platform/db/names.h"
#include "platform/db/stored_structure.h"

namespace pelt::db {

bool isBlankKey(const Value& value) {
    const auto* text = std::get_if<Text>(&value.variant());
    return value.isEmpty() || (text != nullptr && text->view().find_first_not_of(' ') == std::string::npos);
}

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kKeyDigits = kGeneratedKeyLength - 1;

std::mt19937_64& engine() {
    thread_local std::mt19937_64 engine{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    return engine;
}

// The number of keys of the form, 36 to the ninth.
constexpr std::uint64_t keySpace() {
    std::uint64_t n = 1;
    for (std::size_t i = 0; i < kKeyDigits; ++i) n *= kAlphabet.size();
    return n;
}

// A start in the lower half of the keys, so that a run of keys from it never wraps around.
std::uint64_t randomStart() {
    return std::uniform_int_distribution<std::uint64_t>(0, keySpace() / 2)(engine());
}

// The key of that number, its digits in the order of the alphabet so that keys rise with it.
std::string keyOf(std::uint64_t n) {
    static constexpr std::string_view kRising = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string key(kGeneratedKeyLength, '_');
    for (std::size_t i = kGeneratedKeyLength - 1; i > 0; --i, n /= kRising.size())
        key[i] = kRising[n % kRising.size()];
    return key;
}

// Whether a unique index of `field` alone, over every row, guards the table. The index_info pragma
// itself (seqno, cid, name), as listedIndexes reads the list; the name is quoted, as it binds none.
bool uniqueIndexOf(sqlite3* db, std::string_view schema, std::string_view table, std::string_view field) {
    const ErrorScope scope = scopeOf(db, schema, table);
    for (const ListedIndex& index : listedIndexes(db, schema, table)) {
        if (!index.unique || index.partial) continue;
        Statement info(
            db, fmt::format("PRAGMA {}.index_info({})", quoteIdent(schema), quoteIdent(index.name)), scope);
        if (!info.step() || !sameName(info.columnText(2), field)) continue;
        if (!info.step()) return true;
    }
    return false;
}

}  // namespace

std::string randomKey() {
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string key = "_";
    while (key.size() < kGeneratedKeyLength) key += kAlphabet[pick(engine())];
    return key;
}

KeyGenerator::KeyGenerator(sqlite3* db, std::string_view schema, std::string_view table,
                           std::string_view field, std::optional<std::uint64_t> start)
    : exists_(db,
              fmt::format("SELECT 1 FROM {}.{} WHERE {} = ?1", quoteIdent(schema), quoteIdent(table),
                          quoteIdent(field)),
              scopeOf(db, schema, table)),
      guarded_(uniqueIndexOf(db, schema, table, field)),
      next_(start ? *start : randomStart()) {}

bool KeyGenerator::holds(std::string_view key) {
    exists_.bindText(1, key);
    const bool taken = exists_.step();
    exists_.reset();
    return taken;
}

std::string KeyGenerator::next() {
    for (;;) {
        std::string key = keyOf(next_++);
        if (!holds(key)) return key;
        next_ = randomStart();
    }
}

std::string KeyGenerator::following() { return keyOf(next_++); }

void KeyGenerator::insert(Statement& insert, int slot, const FieldDecl& field, std::string& scratch) {
    const auto bind = [&](std::string key) {
        key_ = std::move(key);
        bindField(insert, slot, key_, field, scratch);
    };
    if (!guarded_) {
        bind(next());
        insert.run();
        return;
    }
    for (;;) {
        bind(keyOf(next_++));
        if (insert.runUnlessDuplicate()) return;
        // Another unique index refused the row: its error stands.
        if (!holds(key_.text())) {
            insert.run();
            return;
        }
        next_ = randomStart();
    }
}

}  // namespace pelt::db
