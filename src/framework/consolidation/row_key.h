#pragma once
// The declared key of a report row (for example nstr, or kpk and kekv): the fields that make two
// rows of a report the same row, their positions found once per layout.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/record.h"

namespace pelt::framework::consolidation {

class RowKey {
public:
    explicit RowKey(std::vector<std::string> fields) : fields_(std::move(fields)) {}
    const std::vector<std::string>& fields() const { return fields_; }

    // The key read from records of one layout; a field the layout lacks is a DbError naming its table.
    class Bound {
    public:
        // The key as one text: numbers by their value, text trimmed; an empty cell reads as 0 or blank.
        std::string of(const db::Record& record) const;
        // The key as a whole number when it is one field whose key text is that number's (blank text
        // reading as 0); nullopt for any other key.
        std::optional<std::int64_t> whole(const db::Record& record) const;
        // Whether `a` (of this layout) and `b` (of `other`'s) hold the same key.
        bool same(const db::Record& a, const Bound& other, const db::Record& b) const;
        // The position of the key's field when it has one field.
        std::optional<std::size_t> onlyField() const;

    private:
        friend class RowKey;
        std::vector<std::size_t> at_;
    };
    Bound bind(const db::Layout& layout) const;

    // The same for the value of a key of one field.
    static std::string textOf(const db::Value& value);
    static std::optional<std::int64_t> wholeOf(const db::Value& value);
    static bool same(const db::Value& a, const db::Value& b);

private:
    std::vector<std::string> fields_;
};

}  // namespace pelt::framework::consolidation
