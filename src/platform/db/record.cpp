/*
 * Finds a field's position through a hash of its name that ignores ASCII case, and gives each
 * Record one value per field of its layout.
 */
#include "platform/db/record.h"

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "platform/db/names.h"

namespace pelt::db {

std::size_t Layout::NameHash::operator()(std::string_view name) const {
    std::uint64_t h = 14695981039346656037ULL;  // FNV-1a over the lowered letters
    for (const char c : name) {
        // Must fold case exactly as sameName does: names equal there but hashed differently would
        // be missed by find().
        h ^= static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
        h *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(h);
}

bool Layout::NameEqual::operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }

Layout::Layout(std::string table, std::vector<std::string> fields)
    : table_(std::move(table)), fields_(std::move(fields)) {
    byName_.reserve(fields_.size());
    // emplace keeps the first position when a name repeats, in whatever case.
    for (std::size_t i = 0; i < fields_.size(); ++i) byName_.emplace(fields_[i], i);
}

std::optional<std::size_t> Layout::find(std::string_view field) const {
    const auto it = byName_.find(field);
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

std::size_t Layout::at(std::string_view field) const {
    if (const auto index = find(field)) return *index;
    ErrorScope{{}, table_}.fail(fmt::format("немає поля «{}»", field));
}

// layout_ is declared before values_, so it is already set when its size is read; the layout must
// not be null.
Record::Record(std::shared_ptr<const Layout> layout) : layout_(std::move(layout)), values_(layout_->size()) {}

}  // namespace pelt::db
