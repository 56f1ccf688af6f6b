#pragma once
// The KEKV row book editor's logic: the row-number columns of zachto and their report titles from
// vuz_info, the filter by one report's column, new lines numbered after the largest in view, and the
// info line of the current line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::schema::books {

inline constexpr std::string_view kNoFilterChosen = "Вы не выбрали условие фильтра.";
inline constexpr std::string_view kFilterTitle = "Фильтр";

// A report of the filter box: the first 100 characters of its title and its row-number column.
struct FilterChoice {
    std::string caption;
    std::string column;
};

struct InfoLine {
    std::string code;
    std::string name;
};

class KekvRowBook {
public:
    // Both tables must outlive the book; vuz_info is only read.
    KekvRowBook(db::Table& zachto, const db::Table& vuzInfo);

    // The row-number columns: every field of zachto but the fixed ones, in table order.
    const std::vector<std::string>& rowColumns() const { return columns_; }
    // Trimmed title of the first catalogue report whose row-number column is `column`; "" for none.
    std::string GetHdr(std::string_view column) const;
    // The catalogue's reports that name a row-number column, in catalogue order.
    std::vector<FilterChoice> filterChoices() const;

    // Shows only the lines whose `column` is not 0, ordered by it. Gives the message that says why
    // nothing changed: no report chosen, or a column the row book does not have.
    std::optional<std::string> setFilter(std::string_view column);
    void clearFilter() { filter_.reset(); }
    // The row-number column of the filter, spelt as the table spells it.
    const std::optional<std::string>& filter() const { return filter_; }
    // Under a filter only its own row-number column is editable; fixed fields always are.
    bool editable(std::string_view field) const;

    // The lines in view, marked ones included: all by KEKV code, or the filtered ones by their column.
    std::vector<db::Record> lines() const;

    // n + 1 when the largest value n of `column` in view is not a multiple of 10, else n + 10.
    std::int64_t GetMaxPlusStr(std::string_view column) const;
    // Appends a line with a fresh key: blank, or under a filter numbered by GetMaxPlusStr. Gives its
    // record number.
    std::int64_t newLine();
    bool toggleDeleted(std::int64_t recno);

    // Code ("X" for 0) and trimmed name of the current line; both empty without one.
    static InfoLine infoLine(const db::Record* line);

private:
    std::optional<std::string> columnNamed(std::string_view name) const;

    db::Table* zachto_;
    const db::Table* vuzInfo_;
    std::vector<std::string> columns_;
    std::optional<std::string> filter_;
};

}  // namespace pelt::schema::books
