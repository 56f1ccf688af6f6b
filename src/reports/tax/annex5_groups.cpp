/*
 * Reads the rows of an annex section into plain structures and adds them up, by code, by code and
 * month, or as one total. annexRows does the reading; the grouping and summing functions then work
 * on its result alone, with a filter choosing the rows, so one read can serve several totals.
 */
#include "reports/tax/annex5_groups.h"

#include <algorithm>
#include <compare>
#include <optional>

#include "platform/text/trim.h"

namespace pelt::reports::tax {
namespace {

// The rows taken, ordered by code (then year and month) and by their stored order, summed group by group.
std::vector<Annex5Group> grouped(const std::vector<Annex5Row>& rows, const RowFilter& take, bool byMonth) {
    // The default comparison goes through the members in order, so code, year, month and then
    // position decide. The position makes keys unique, which gives a fixed order although
    // std::sort is not stable; sameGroup leaves it out. `code` is a view into `rows`, which must
    // stay unchanged meanwhile.
    struct Key {
        std::string_view code;
        int year, month;
        std::size_t at;
        auto operator<=>(const Key&) const = default;
        bool sameGroup(const Key& k) const { return code == k.code && year == k.year && month == k.month; }
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const Annex5Row& r = rows[i]; take(r))
            keys.push_back({r.code, byMonth ? r.period.year : 0, byMonth ? r.period.month : 0, i});
    std::sort(keys.begin(), keys.end());
    std::vector<Annex5Group> out;
    // Sorting puts equal groups side by side, so one pass is enough. For A January 10, B January 5
    // and A February 7 of one year, grouping by code gives A 17 and B 5; by month it gives A 10, A
    // 7 and B 5.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const Key& key = keys[k];
        if (k == 0 || !key.sameGroup(keys[k - 1]))
            out.push_back({.code = std::string(key.code), .year = key.year, .month = key.month});
        // The reference is taken anew on each turn, since adding a group may move the vector's
        // storage.
        Annex5Group& g = out.back();
        g.col1 += rows[key.at].col1;
        g.col2 += rows[key.at].col2;
        // The group keeps its row with the highest position in `rows`, seen when the next key
        // differs or the keys end.
        if (k + 1 == keys.size() || !key.sameGroup(keys[k + 1])) g.last = rows[key.at];
    }
    return out;
}

}  // namespace

std::vector<Annex5Row> annexRows(const db::Table& section, std::string_view key, Names names) {
    // The two sections differ in one flag field; the declaration tells which of them this table
    // has.
    const char* other = section.decl().find("lInshi") != nullptr ? "lInshi" : "lnet";
    const db::Layout& layout = *section.layout();
    const std::size_t code = layout.at("cname"), name = layout.at("cname1"), col1 = layout.at("col1"),
                      col2 = layout.at("col2"), period = layout.at("period"), osn = layout.at("lOsn"),
                      mark = layout.at(other);
    std::vector<std::string> fields = {"cname", "col1", "col2", "period", "lOsn", other};
    // The name is fetched on request; otherwise it is not read from the cursor and stays empty in
    // the rows.
    if (names == Names::Read) fields.emplace_back("cname1");
    std::vector<Annex5Row> rows;
    db::Cursor cursor = section.select({.where = "main = :main",
                                        .params = {{"main", std::string(key)}},
                                        .fields = std::move(fields),
                                        .withPlace = false});
    // The fields of each row as stored, without a record in between.
    const auto amount = [&cursor, &section](std::size_t field) {
        // Amounts are stored as whole numbers: 12345 in a field with two decimals becomes 123.45.
        // A null gives a default Decimal.
        const std::optional<std::int64_t> stored = cursor.integerAt(field);
        return stored ? db::Decimal::fromMantissa(*stored, section.decl().fields[field].decimals)
                      : db::Decimal();
    };
    const auto logical = [&cursor](std::size_t field) { return cursor.integerAt(field).value_or(0) != 0; };
    // Codes are trimmed here, so codes differing just in outer blanks fall into one group later. A
    // period that cannot be parsed becomes an empty date and the row is kept.
    while (cursor.step())
        rows.push_back(
            {std::string(text::trimBlanks(cursor.textAt(code))),
             names == Names::Read ? std::string(text::trimBlanks(cursor.textAt(name))) : std::string(),
             amount(col1), amount(col2), text::parseStorageDate(cursor.textAt(period)).value_or(text::Date{}),
             logical(osn), logical(mark)});
    return rows;
}

std::vector<Annex5Group> groupByCode(const std::vector<Annex5Row>& rows, const RowFilter& take) {
    // Year and month are 0 in these groups, so rows of different months merge.
    return grouped(rows, take, false);
}

std::vector<Annex5Group> groupByCodeAndMonth(const std::vector<Annex5Row>& rows, const RowFilter& take) {
    return grouped(rows, take, true);
}

std::pair<db::Decimal, db::Decimal> sums(const std::vector<Annex5Row>& rows, const RowFilter& take) {
    std::pair<db::Decimal, db::Decimal> s;
    // Needs no order, so the rows are added as they come; if the filter takes none, both sums keep
    // their starting value.
    for (const Annex5Row& r : rows)
        if (take(r)) s.first += r.col1, s.second += r.col2;
    return s;
}

}  // namespace pelt::reports::tax
