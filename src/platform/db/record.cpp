#include "platform/db/record.h"

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "platform/db/names.h"

namespace pelt::db {

Layout::Layout(std::string table, std::vector<std::string> fields)
    : table_(std::move(table)), fields_(std::move(fields)) {
    for (std::size_t i = 0; i < fields_.size(); ++i) byName_.emplace(lowerName(fields_[i]), i);
}

std::optional<std::size_t> Layout::find(std::string_view field) const {
    const auto it = byName_.find(lowerName(field));
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

std::size_t Layout::at(std::string_view field) const {
    if (const auto index = find(field)) return *index;
    ErrorScope{{}, table_}.fail(fmt::format("немає поля «{}»", field));
}

Record::Record(std::shared_ptr<const Layout> layout) : layout_(std::move(layout)), values_(layout_->size()) {}

}  // namespace pelt::db
