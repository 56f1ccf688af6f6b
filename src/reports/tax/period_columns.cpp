/*
 * Reads the chosen fields of a period's rows once and keeps them by column, so later lookups need
 * no cursor. The constructor sorts the fields into texts, dates and amounts, then fills the
 * columns row by row. Callers get a column number from column() and pass it to text() or amount(),
 * whichever suits the field's kind.
 */
#include "reports/tax/period_columns.h"

#include <optional>

#include "platform/db/db_error.h"
#include "platform/text/trim.h"
#include "reports/tax/invoice_register.h"

namespace pelt::reports::tax {

PeriodColumns::PeriodColumns(const db::Table& table, std::string_view dateField, pelt::text::Date from,
                             pelt::text::Date to, std::vector<std::string> fields) {
    std::vector<std::size_t> at;
    for (const std::string& f : fields) {
        at.push_back(table.layout()->at(f));
        const db::FieldDecl& field = table.decl().fields[at.back()];
        const db::FieldType type = field.type;
        const Kind kind = type == db::FieldType::Character || type == db::FieldType::Memo  ? Kind::Text
                          : type == db::FieldType::Date || type == db::FieldType::DateTime ? Kind::Date
                                                                                           : Kind::Amount;
        // Amounts are read below as whole-number mantissas, so these two types are refused before
        // any row is read.
        if (kind == Kind::Amount && (type == db::FieldType::Logical || type == db::FieldType::Double))
            throw db::DbError("поле «" + f + "» не є сумою");
        // An integer field's numbers read as amounts without decimals.
        columns_.push_back({f, kind, type == db::FieldType::Integer ? 0 : field.decimals, {}, {}, {}});
    }
    // The names are moved into the query here, so fields must not be used after this line.
    db::Query query = periodQuery(dateField, from, to, std::move(fields));
    query.withPlace = false;
    db::Cursor rows = table.select(query);
    while (rows.step()) {
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            Column& column = columns_[c];
            if (column.kind == Kind::Amount) {
                // The stored integer is the amount without its point: 12345 with 2 decimals is
                // 123.45. A missing value counts as zero.
                const std::optional<std::int64_t> stored = rows.integerAt(at[c]);
                column.amounts.push_back(stored ? db::Decimal::fromMantissa(*stored, column.decimals)
                                                : db::Decimal());
                continue;
            }
            const std::string_view stored = rows.textAt(at[c]);
            const std::string_view text = column.kind == Kind::Text ? pelt::text::trimBlanks(stored) : stored;
            // Offsets are kept instead of views because the arena may move as it grows. They are
            // 32-bit, so the texts together must stay below 4 GiB.
            column.begins.push_back(static_cast<std::uint32_t>(arena_.size()));
            column.sizes.push_back(static_cast<std::uint32_t>(text.size()));
            arena_ += text;
        }
        ++rows_;
    }
}

std::size_t PeriodColumns::column(std::string_view field) const {
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].field == field) return c;
    throw db::DbError("поле «" + std::string(field) + "» не прочитано");
}

// The view points into the arena and must not outlive this object. Neither index is checked.
std::string_view PeriodColumns::text(std::size_t column, std::size_t row) const {
    const Column& c = columns_[column];
    return std::string_view(arena_).substr(c.begins[row], c.sizes[row]);
}

}  // namespace pelt::reports::tax
