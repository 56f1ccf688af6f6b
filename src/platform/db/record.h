#pragma once
// One row of a table: its values by field name, its record number and its deletion mark.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/value.h"

namespace pelt::db {

// The field names of the records of one table, shared by all of them.
class Layout {
public:
    Layout(std::string table, std::vector<std::string> fields);

    // Position of a field (case-insensitive), or nullopt.
    std::optional<std::size_t> find(std::string_view field) const;
    // Position of a field; DbError naming the table when it has none.
    std::size_t at(std::string_view field) const;
    std::size_t size() const { return fields_.size(); }
    const std::string& name(std::size_t index) const { return fields_[index]; }
    const std::string& table() const { return table_; }

private:
    // Names hashed and compared without regard to ASCII case, looked up without a lowered copy.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::string table_;
    std::vector<std::string> fields_;
    std::unordered_map<std::string, std::size_t, NameHash, NameEqual> byName_;
};

class Record {
public:
    explicit Record(std::shared_ptr<const Layout> layout);

    Value& operator[](std::string_view field) { return values_[layout_->at(field)]; }
    const Value& operator[](std::string_view field) const { return values_[layout_->at(field)]; }

    std::size_t size() const { return values_.size(); }
    const std::string& nameAt(std::size_t index) const { return layout_->name(index); }
    Value& at(std::size_t index) { return values_[index]; }
    const Value& at(std::size_t index) const { return values_[index]; }
    const Layout& layout() const { return *layout_; }

    // 0 for a record that was not read from a table.
    std::int64_t recno() const { return recno_; }
    bool deleted() const { return deleted_; }
    void setPlace(std::int64_t recno, bool deleted) {
        recno_ = recno;
        deleted_ = deleted;
    }

private:
    std::shared_ptr<const Layout> layout_;
    std::vector<Value> values_;
    std::int64_t recno_ = 0;
    bool deleted_ = false;
};

// The positions of some fields in records, looked up once for a layout and again only when a record of
// another layout comes: a pass over many rows reads its fields by position, not by name.
class FieldPositions {
public:
    explicit FieldPositions(std::vector<std::string> names) : names_(std::move(names)) {}
    // The positions of the names in `record`'s layout, in their order; DbError for a missing field.
    const std::vector<std::size_t>& of(const Record& record) {
        if (&record.layout() != layout_) {
            at_.clear();
            for (const std::string& name : names_) at_.push_back(record.layout().at(name));
            layout_ = &record.layout();
        }
        return at_;
    }

private:
    std::vector<std::string> names_;
    std::vector<std::size_t> at_;
    const Layout* layout_ = nullptr;
};

}  // namespace pelt::db
