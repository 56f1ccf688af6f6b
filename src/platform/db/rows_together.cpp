#include "platform/db/rows_together.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/field_codec.h"
#include "platform/db/generated_key.h"
#include "platform/db/inserted_value.h"
#include "platform/db/key_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"

namespace pelt::db {
namespace {

// Enough rows to a statement to share its own work, few enough that its preparing stays small.
constexpr std::size_t kRowsPerInsert = 8;

// The position of the generated key among the fields.
std::optional<std::size_t> generatedKeyOf(const TableDecl& decl) {
    if (!decl.generatedKey.empty())
        for (std::size_t i = 0; i < decl.fields.size(); ++i)
            if (sameName(decl.fields[i].name, decl.generatedKey)) return i;
    return std::nullopt;
}

// One INSERT of a fixed number of rows, each of every field of the table and then its key columns.
class RowsInsert {
public:
    RowsInsert(const Table& table, std::size_t rows, KeyGenerator* keys)
        : table_(table),
          statement_(table.container().handle(), sqlOf(table, rows), table.scope()),
          keys_(keys),
          keyAt_(keys != nullptr ? generatedKeyOf(table.decl()) : std::nullopt),
          scratch_(rows * table.decl().fields.size()),
          bound_(scratch_.size()),
          drawn_(rows) {}

    // Inserts `rows`, as many as the statement takes; false, nothing written, when the table refused one.
    bool insert(std::span<const Record> rows) {
        try {
            for (std::size_t row = 0; row < rows.size(); ++row) bind(row, rows[row]);
            return statement_.runUnlessDuplicate();
        } catch (const DbError&) {
            return false;
        }
    }

private:
    static std::string sqlOf(const Table& table, std::size_t rows) {
        const TableDecl& decl = table.decl();
        std::string names;
        for (const FieldDecl& field : decl.fields) names += (names.empty() ? "" : ", ") + quoteIdent(field.name);
        for (const std::size_t keyed : table.keyedFields())
            names += ", " + quoteIdent(keyColumnOf(decl.fields[keyed].name));
        // Parameters without numbers take theirs in order, as bind() binds them.
        std::string one = "(?";
        for (std::size_t i = 1; i < decl.fields.size() + table.keyedFields().size(); ++i) one += ", ?";
        one += ')';
        std::string values = one;
        for (std::size_t row = 1; row < rows; ++row) values += ", " + one;
        return fmt::format("INSERT INTO {} ({}) VALUES {}", table.qualifiedName(), names, values);
    }

    void bind(std::size_t row, const Record& record) {
        const TableDecl& decl = table_.decl();
        const std::vector<std::size_t>& keyed = table_.keyedFields();
        const std::size_t count = decl.fields.size();
        const std::size_t first = row * (count + keyed.size());
        const bool sameLayout = &record.layout() == table_.layout().get();
        for (std::size_t i = 0; i < count; ++i) {
            const FieldDecl& f = decl.fields[i];
            const Value* given = &insertedValue(record, sameLayout, i, f);
            if (i == keyAt_ && isBlankKey(*given)) {
                // The guarding index refuses a key some row holds: the statement fails and its rows go
                // one at a time, each drawing its key anew.
                drawn_[row] = keys_->following();
                given = &drawn_[row];
            }
            Stored& bound = bound_[row * count + i];
            const Stored stored = encode(*given, f, scratch_[row * count + i], statement_.scope());
            // A statement keeps its parameters from one run to the next: an integer bound there stays.
            if (stored.kind != bound.kind || stored.kind == Stored::Kind::Text || stored.integer != bound.integer ||
                stored.real != bound.real)
                bindStored(statement_, static_cast<int>(first + i) + 1, stored);
            bound = stored;
        }
        for (std::size_t k = 0; k < keyed.size(); ++k)
            statement_.bindTextCopy(static_cast<int>(first + count + k) + 1,
                                    keyText(bound_[row * count + keyed[k]].text));
    }

    const Table& table_;
    Statement statement_;
    KeyGenerator* keys_;
    std::optional<std::size_t> keyAt_;
    std::vector<std::string> scratch_;  // by row, then field
    std::vector<Stored> bound_;         // what each parameter holds
    std::vector<Value> drawn_;          // a row's generated key, until the statement has run
};

}  // namespace

void insertRows(Table& table, std::span<const Record> rows) {
    const TableDecl& decl = table.decl();
    const std::vector<std::size_t>& keyed = table.keyedFields();
    const std::size_t width = decl.fields.size() + keyed.size();
    const auto parameters =
        static_cast<std::size_t>(sqlite3_limit(table.container().handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    const std::size_t together = std::min(kRowsPerInsert, parameters / width);
    std::size_t done = 0;
    const std::optional<std::size_t> keyAt = generatedKeyOf(decl);
    // Keys are drawn ahead only where a unique index of the key field alone guards them, and the key has
    // no key column, which takes the key before the insert runs.
    std::optional<KeyGenerator> keys;
    if (keyAt && std::find(keyed.begin(), keyed.end(), *keyAt) == keyed.end() && rows.size() >= together)
        keys.emplace(table.container().handle(), table.schema(), decl.name, decl.generatedKey);
    if (together > 1 && rows.size() >= together && (!keyAt || (keys && keys->guarded()))) {
        // The rows left over go one to a statement, their keys still drawn ahead.
        for (const std::size_t each : {together, std::size_t{1}}) {
            if (done + each > rows.size()) continue;
            RowsInsert insert(table, each, keys ? &*keys : nullptr);
            for (; done + each <= rows.size(); done += each) {
                const std::span<const Record> part = rows.subspan(done, each);
                if (!insert.insert(part))
                    for (const Record& row : part) table.insert(row);
            }
        }
    }
    for (; done < rows.size(); ++done) table.insert(rows[done]);
}

}  // namespace pelt::db
