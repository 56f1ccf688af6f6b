#pragma once
// The treasury benchmarks' lean passes, written without the program's code over plain SQLite: the shown
// rows read, the KEKV roll-up on the amounts' mantissas, the changed rows written back, and a transfer
// table summed by GROUP BY and built byte by byte.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/support/dbf_out.h"
#include "bench/support/sqlite_statement.h"

namespace pelt::bench::treasury {

// The report the benchmarks make: one KPK, one date, type 1, the month, the budget.
inline constexpr const char* kShown =
    "datvz = '2010-03-31' AND kpk = 1011010 AND p_adi_tp = 1 AND d_m = 1 AND m_k = 1 AND _pelt_deleted = 0";
inline constexpr std::int64_t kCross = -100;  // -1 at two decimals

// Every cell of the shown rows of `table` read into memory, in row-number order; gives their row numbers.
inline std::vector<std::int64_t> readShownRows(sqlite3* db, const std::string& table) {
    const Statement st(db, fmt::format("SELECT nstr, * FROM {} WHERE {} ORDER BY nstr", table, kShown));
    std::vector<std::int64_t> numbers, shown;
    std::vector<std::string> texts;
    while (st.step()) {
        shown.push_back(sqlite3_column_int64(st.get(), 0));
        for (int c = 1; c < sqlite3_column_count(st.get()); ++c) {
            if (sqlite3_column_type(st.get(), c) == SQLITE_TEXT)
                texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), c)));
            else
                numbers.push_back(sqlite3_column_int64(st.get(), c));
        }
    }
    return shown;
}

// The shown rows' amounts, a blank cell kept apart from a zero.
struct Rows {
    std::vector<std::string> columns;
    std::vector<std::int64_t> recno, kekv, nstr;
    std::vector<std::int64_t> cells, before;  // row after row, `columns` a row
    std::vector<char> blank, blankBefore;     // the cell is NULL

    std::size_t size() const { return recno.size(); }
    std::int64_t& at(std::size_t row, std::size_t c) { return cells[row * columns.size() + c]; }
    void set(std::size_t row, std::size_t c, std::int64_t v) {
        at(row, c) = v;
        blank[row * columns.size() + c] = 0;
    }
    bool isCross(std::size_t row, std::size_t c) const {
        return !blank[row * columns.size() + c] && cells[row * columns.size() + c] == kCross;
    }
    std::size_t column(const std::string& name) const {
        return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
    }
};

inline Rows readRows(sqlite3* db, const std::string& table, std::vector<std::string> columns) {
    Rows rows{.columns = std::move(columns)};
    std::string list;
    for (const std::string& c : rows.columns) list += ", " + c;
    const Statement st(db, fmt::format("SELECT _pelt_recno, kekv, nstr{} FROM {} WHERE {} ORDER BY nstr",
                                       list, table, kShown));
    while (st.step()) {
        rows.recno.push_back(sqlite3_column_int64(st.get(), 0));
        rows.kekv.push_back(sqlite3_column_int64(st.get(), 1));
        rows.nstr.push_back(sqlite3_column_int64(st.get(), 2));
        for (int c = 0; c < static_cast<int>(rows.columns.size()); ++c) {
            rows.cells.push_back(sqlite3_column_int64(st.get(), c + 3));
            rows.blank.push_back(sqlite3_column_type(st.get(), c + 3) == SQLITE_NULL);
        }
    }
    rows.before = rows.cells;
    rows.blankBefore = rows.blank;
    return rows;
}

// The roll-up's rules of a form.
struct RollUpRules {
    // Lending (4100, 4200) reaches row 10 once, and KEKV 3000 gives back the lending of its own group.
    bool capitalApart = false;
    std::string notSummedAt5000;  // a column code 5000 does not add to its group
};

// The four KEKV levels rolled up from the last row to the first: a code ending in a zero at the level
// closes the codes after it that end in none; crossed cells neither add nor take a sum.
inline void rollUp(Rows& rows, const RollUpRules& rules) {
    const std::size_t n = rows.columns.size();
    const std::size_t skipped = rows.column(rules.notSummedAt5000);
    std::vector<std::int64_t> apart(rows.cells.size()), acc(n), apartInAcc(n), apartTotal(n);
    std::vector<char> touched(n);
    std::int64_t unit = 1;
    for (int level = 0; level < 4; ++level, unit *= 10) {
        std::ranges::fill(acc, 0), std::ranges::fill(apartInAcc, 0), std::ranges::fill(touched, 0);
        for (std::size_t i = rows.size(); i-- > 0;) {
            const std::int64_t code = rows.kekv[i];
            const bool closing = code % (unit * 10) == 0;
            if (!closing && code % unit == 0) {
                const bool setApart = rules.capitalApart && (code == 4100 || code == 4200);
                for (std::size_t c = 0; c < n; ++c) {
                    if (rows.isCross(i, c) || (code == 5000 && c == skipped)) continue;
                    const std::int64_t v = rows.at(i, c);
                    acc[c] += v;
                    touched[c] = 1;
                    apartInAcc[c] += setApart ? v : apart[i * n + c];
                    if (setApart) apartTotal[c] += v;
                }
            } else if (closing) {
                for (std::size_t c = 0; c < n; ++c) {
                    if (touched[c] && !rows.isCross(i, c)) {
                        if (rows.nstr[i] == 10) {
                            rows.set(i, c, acc[c] + apartTotal[c] - apartInAcc[c]);
                            apart[i * n + c] = apartTotal[c];
                        } else if (code == 3000 && rules.capitalApart) {
                            rows.set(i, c, acc[c] - apartInAcc[c]);
                            apart[i * n + c] = 0;
                        } else {
                            rows.set(i, c, acc[c]);
                            apart[i * n + c] = apartInAcc[c];
                        }
                    }
                    acc[c] = apartInAcc[c] = 0;
                    touched[c] = 0;
                }
            }
        }
    }
}

// The rows whose cells changed, written back by record number in one transaction.
inline void writeChanged(sqlite3* db, const std::string& table, const Rows& rows) {
    const std::size_t n = rows.columns.size();
    std::string sets;
    for (std::size_t c = 0; c < n; ++c)
        sets += fmt::format("{}{} = ?{}", c ? ", " : "", rows.columns[c], c + 1);
    exec(db, "BEGIN");
    const Statement update(db, fmt::format("UPDATE {} SET {} WHERE _pelt_recno = ?{}", table, sets, n + 1));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        bool changed = false;
        for (std::size_t c = 0; c < n && !changed; ++c) {
            const std::size_t k = r * n + c;
            changed = rows.blankBefore[k] != rows.blank[k] || rows.cells[k] != rows.before[k];
        }
        if (!changed) continue;
        for (std::size_t c = 0; c < n; ++c) {
            if (rows.blank[r * n + c])
                sqlite3_bind_null(update.get(), static_cast<int>(c + 1));
            else
                sqlite3_bind_int64(update.get(), static_cast<int>(c + 1), rows.cells[r * n + c]);
        }
        sqlite3_bind_int64(update.get(), static_cast<int>(n + 1), rows.recno[r]);
        update.step();
        update.reset();
    }
    exec(db, "COMMIT");
}

// The cells of `columns` of every row of `table`, blanks told from zeros, to compare two passes' tables.
inline std::vector<std::string> storedCells(sqlite3* db, const std::string& table,
                                            const std::vector<std::string>& columns) {
    std::string list;
    for (const std::string& c : columns) list += fmt::format(" || ' ' || quote({})", c);
    const Statement st(db, fmt::format("SELECT nstr{} FROM {} ORDER BY nstr", list, table));
    std::vector<std::string> out;
    while (st.step()) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return out;
}

// An amount of a transfer table: its field and the cell it sums, crosses as 0, over the rows `rows`
// admits (an SQL condition; empty: every row). No cell: the field stays blank.
struct Exported {
    const char* field;
    const char* cell = "";
    const char* rows = "";
};

// The SQL sum of one amount.
inline std::string sumOf(const Exported& a) {
    if (*a.rows) return fmt::format(", sum(iif({} AND {} <> {}, {}, 0))", a.rows, a.cell, kCross, a.cell);
    return fmt::format(", sum(iif({} <> {}, {}, 0))", a.cell, kCross, a.cell);
}

// The fields of a transfer table: KPK and KEKV, then the amounts.
inline std::vector<DbfOut::Field> transferFields(const std::vector<Exported>& amounts) {
    std::vector<DbfOut::Field> fields = {{"KPK", 'N', 7}, {"KEKV", 'N', 4}};
    for (const Exported& a : amounts) fields.push_back({a.field, 'N', 16, 2});
    return fields;
}

}  // namespace pelt::bench::treasury
