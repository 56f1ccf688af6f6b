#include "framework/consolidation/kekv_replacement.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include <fmt/format.h>

#include "framework/consolidation/consolidation.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/decimal.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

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
        if (const auto kpk = db::Decimal::parse(text::trimBlanks(r["kpk"].text())))
            pairs.push_back({*kpk, report::wholeOf(r["chto_kekv"]), report::wholeOf(r["nachto_kekv"])});
    }
    return pairs;
}

std::int64_t codeOf(const db::Record& row) { return report::wholeOf(row["kekv"]); }
bool hasTwoDigits(std::int64_t code) { return code >= 10 || code <= -10; }

// The first `kept` digits of the code followed by zeros to its length.
std::int64_t parentCode(std::int64_t code, std::size_t kept) {
    const std::string digits = std::to_string(code);
    if (digits.size() <= kept) return code;
    return std::stoll(digits.substr(0, kept) + std::string(digits.size() - kept, '0'));
}

bool sameReport(const db::Record& a, const db::Record& b) {
    return a["kpk"] == b["kpk"] && a["datvz"] == b["datvz"] && a["p_adi_tp"] == b["p_adi_tp"];
}

db::Decimal cellValue(const db::Value& cell) {
    return report::isCrossCell(cell) ? db::Decimal(0) : report::amountOf(cell);
}

// Adds the rows of one level (`select`) into their parents, the codes of their first `kept` digits.
// The thousands clear every thousand first, so that one with no row below it ends at 0.
void rollLevel(std::vector<db::Record>& z, std::span<const std::string> columns, std::size_t kept,
               bool (*select)(std::int64_t), bool clearAllFirst) {
    std::vector<std::size_t> order(z.size());
    std::iota(order.begin(), order.end(), 0);
    std::erase_if(order, [&](std::size_t i) { return !hasTwoDigits(codeOf(z[i])) || !select(codeOf(z[i])); });
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return codeOf(z[a]) < codeOf(z[b]); });
    for (const std::string& column : columns) {
        if (clearAllFirst)
            for (db::Record& row : z)
                if (codeOf(row) != 0 && codeOf(row) % 1000 == 0) row[column] = db::Decimal(0);
        std::int64_t previous = 0;
        bool first = true;
        for (const std::size_t i : order) {
            const std::int64_t parent = parentCode(codeOf(z[i]), kept);
            if (!clearAllFirst && (first || parent != previous))
                for (db::Record& row : z)
                    if (codeOf(row) == parent) row[column] = db::Decimal(0);
            first = false;
            previous = parent;
            const db::Decimal add = cellValue(z[i][column]);
            for (db::Record& row : z)
                if (codeOf(row) == parent && sameReport(row, z[i]))
                    row[column] = cellValue(row[column]) + add;
        }
    }
}

}  // namespace

void is_zam_kekr_sv(std::vector<db::Record>& rows, const db::Table& zamKekv,
                    std::span<const std::string> amountColumns) {
    const std::vector<Pair> pairs = pairsOf(zamKekv);
    std::vector<db::Record> moved = rows;
    for (db::Record& row : moved) {
        const db::Decimal kpk = report::amountOf(row["kpk"]);
        for (const Pair& pair : pairs)
            if (pair.kpk == kpk && pair.from == codeOf(row)) row["kekv"] = pair.to;
    }

    std::vector<db::Record> z = rows;
    for (db::Record& row : z) {
        if (!hasTwoDigits(codeOf(row))) continue;
        for (const std::string& column : amountColumns) {
            db::Decimal total;
            for (const db::Record& s : moved)
                if (codeOf(s) == codeOf(row) && sameReport(s, row)) total += cellValue(s[column]);
            row[column] = total;
        }
    }
    rollLevel(
        z, amountColumns, 3, [](std::int64_t c) { return c % 10 != 0; }, false);
    rollLevel(
        z, amountColumns, 2, [](std::int64_t c) { return c % 10 == 0 && c % 100 != 0; }, false);
    rollLevel(
        z, amountColumns, 1, [](std::int64_t c) { return c % 100 == 0 && c % 1000 != 0; }, true);

    for (std::size_t i = 0; i < z.size(); ++i)
        for (const std::string& column : amountColumns)
            for (const db::Record& x : rows)
                if (codeOf(x) == codeOf(z[i]) && sameReport(x, z[i]) && report::isCrossCell(x[column]) &&
                    report::amountOf(z[i][column]) == db::Decimal(0))
                    z[i][column] = x[column];
    rows = std::move(z);
}

void is_zam_kekr_sv(std::vector<db::Record>& rows, const std::filesystem::path& reportDb,
                    std::span<const std::string> amountColumns) {
    if (!std::filesystem::exists(reportDb))
        throw ConsolidationError(
            fmt::format("Не знайдено базу даних підзвітної організації «{}».", reportDb.string()));
    db::Container container(reportDb, db::OpenMode::ReadOnly);
    is_zam_kekr_sv(rows, db::Table::stored(container, "zam_kekv"), amountColumns);
}

}  // namespace pelt::framework::consolidation
