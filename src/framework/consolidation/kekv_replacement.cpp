/*
 * Moves amounts between rows of a report by code and then rebuilds the totals above them.
 * replaceKekv first sums every row under its key fields and its replaced code, writes those sums
 * back to the rows holding that key and code, and then runs kLevels from the lowest codes up, each
 * level reading what the one before wrote. Rows keep their positions throughout, so keys, rows and
 * result share one index. The callers differ only in the ReplacementShape they pass.
 */
#include "framework/consolidation/kekv_replacement.h"

#include <cstdint>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "framework/consolidation/consolidation.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/decimal.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

constexpr int kAmountWidth = 16;

struct Pair {
    db::Decimal kpk;
    std::int64_t from = 0;
    std::int64_t to = 0;
};

std::vector<Pair> pairsOf(const db::Table& zamKekv) {
    std::vector<Pair> pairs;
    db::Cursor rows = zamKekv.select();
    while (rows.next()) {
        const db::Record& r = rows.record();
        // A pair whose kpk is not a number is left out; the others keep the table's order, on
        // which chained replacements depend.
        if (const auto kpk = db::Decimal::parse(text::trimBlanks(r["kpk"].text())))
            pairs.push_back({*kpk, report::wholeOf(r["chto_kekv"]), report::wholeOf(r["nachto_kekv"])});
    }
    return pairs;
}

std::int64_t codeOf(const db::Record& row) { return report::wholeOf(row["kekv"]); }
// Rows with a code of one digit are outside the rebuilding: they keep their amounts and are added
// to no parent.
bool hasTwoDigits(std::int64_t code) { return code >= 10 || code <= -10; }

// The first `kept` digits of the code followed by zeros to its length.
std::int64_t parentCode(std::int64_t code, std::size_t kept) {
    const std::string digits = std::to_string(code);
    if (digits.size() <= kept) return code;
    // 2273 with 3 kept gives 2270, 2270 with 2 gives 2200, 2200 with 1 gives 2000.
    return std::stoll(digits.substr(0, kept) + std::string(digits.size() - kept, '0'));
}

// A cross mark counts as 0, so it does not disturb the sums it falls into.
db::Decimal cellValue(const db::Value& cell) {
    return report::isCrossCell(cell) ? db::Decimal(0) : report::amountOf(cell);
}

using RowKey = std::pair<std::string, std::int64_t>;
using Sums = std::map<RowKey, std::vector<db::Decimal>>;

std::string reportKey(const db::Record& row, const ReplacementShape& shape) {
    std::string key;
    for (const auto& field : shape.keyFields) {
        key += row[field].toString();
        // The separator keeps values apart that would join alike, such as 1 and 23 against 12 and
        // 3.
        key += '\x1f';
    }
    return key;
}

void addInto(Sums& sums, const RowKey& key, const db::Record& row, const ReplacementShape& shape) {
    auto& total = sums.try_emplace(key, shape.amountColumns.size()).first->second;
    for (std::size_t c = 0; c < shape.amountColumns.size(); ++c)
        total[c] += cellValue(row[shape.amountColumns[c]]);
}

struct Level {
    std::size_t kept;
    bool (*isChild)(std::int64_t);
};

// The order matters: tens are totalled from units, hundreds from those tens, thousands from those
// hundreds. Each test admits the codes of one step only, so 2273 reaches 2200 through 2270 and is
// not added to it a second time.
constexpr Level kLevels[] = {
    {3, [](std::int64_t c) { return c % 10 != 0; }},
    {2, [](std::int64_t c) { return c % 10 == 0 && c % 100 != 0; }},
    {1, [](std::int64_t c) { return c % 100 == 0 && c % 1000 != 0; }},
};

}  // namespace

ReplacementShape transferShape(const db::TableDecl& decl, bool withOkpo) {
    ReplacementShape shape;
    for (const char* field : {"kpk", "p_adi_tp", "datvz", "d_m", "m_k", "oderg"})
        if (decl.find(field)) shape.keyFields.emplace_back(field);
    if (withOkpo) shape.keyFields.emplace_back("okpo");
    for (const auto& field : decl.fields)
        if (field.isScaled() && field.width >= kAmountWidth) shape.amountColumns.push_back(field.name);
    return shape;
}

void replaceKekv(std::vector<db::Record>& rows, const db::Table& zamKekv, const ReplacementShape& shape) {
    const std::vector<Pair> pairs = pairsOf(zamKekv);
    const auto& columns = shape.amountColumns;
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const auto& row : rows) keys.push_back(reportKey(row, shape));

    Sums moved;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const db::Decimal kpk = report::amountOf(rows[i]["kpk"]);
        std::int64_t code = codeOf(rows[i]);
        // The loop goes on after a match: with 2210 to 2220 followed by 2220 to 2230 a row of 2210
        // ends at 2230, while the opposite order leaves it at 2220.
        for (const Pair& pair : pairs)
            if (pair.kpk == kpk && pair.from == code) code = pair.to;
        addInto(moved, {keys[i], code}, rows[i], shape);
    }

    // A copy, because the cross marks are looked up in the untouched rows at the end.
    std::vector<db::Record> result = rows;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (!hasTwoDigits(codeOf(result[i]))) continue;
        const auto found = moved.find({keys[i], codeOf(result[i])});
        // A code that everything was moved away from finds no sum and becomes 0.
        for (std::size_t c = 0; c < columns.size(); ++c)
            result[i][columns[c]] = found == moved.end() ? db::Decimal(0) : found->second[c];
    }

    for (const Level& level : kLevels) {
        // Summed in full before any total is written, so no row of this level is read half
        // rebuilt.
        Sums children;
        for (std::size_t i = 0; i < result.size(); ++i) {
            const std::int64_t code = codeOf(result[i]);
            if (!hasTwoDigits(code) || !level.isChild(code)) continue;
            const std::int64_t parent = parentCode(code, level.kept);
            // A code too short for the level, such as 21 with 3 digits kept, is its own parent and
            // must not be totalled from itself.
            if (parent != code) addInto(children, {keys[i], parent}, result[i], shape);
        }
        for (std::size_t i = 0; i < result.size(); ++i) {
            const std::int64_t code = codeOf(result[i]);
            if (!hasTwoDigits(code)) continue;
            const auto found = children.find({keys[i], code});
            const bool clear = shape.clearThousands && level.kept == 1 && code % 1000 == 0;
            // A total with no codes below it keeps the amount it got from the move, unless it is a
            // thousand to be cleared.
            if (found == children.end() && !clear) continue;
            for (std::size_t c = 0; c < columns.size(); ++c)
                result[i][columns[c]] = found == children.end() ? db::Decimal(0) : found->second[c];
        }
    }

    // The mark is taken from the row as it came in; where an amount has arrived in a crossed cell,
    // the amount stays.
    for (std::size_t i = 0; i < result.size(); ++i)
        for (const std::string& column : columns)
            if (report::isCrossCell(rows[i][column]) && report::amountOf(result[i][column]) == db::Decimal(0))
                result[i][column] = rows[i][column];
    rows = std::move(result);
}

void is_zam_kekr_sv(std::vector<db::Record>& rows, const db::Table& zamKekv,
                    std::span<const std::string> amountColumns) {
    replaceKekv(rows, zamKekv,
                {.keyFields = {"kpk", "datvz", "p_adi_tp"},
                 .amountColumns = {amountColumns.begin(), amountColumns.end()},
                 .clearThousands = true});
}

}  // namespace pelt::framework::consolidation
