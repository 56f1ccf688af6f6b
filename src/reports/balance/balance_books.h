#pragma once
// The balance's group book bal_type and row book bal_spr as the report form reads them: each row by its
// key, the kind captions of the groups and the kind of a row's formula.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::reports::balance {

struct BookGroup {
    std::string key;
    int kind = 0;  // a_p, 0 to 4
    std::string name;
};

struct BookRow {
    std::string key;
    std::string groupKey;
    std::int64_t nstr = 0;
    std::string name;
    bool isGroup = false;
    std::int64_t kind = 0;  // p_adi_tp: 1 budget, 2 self-supporting
    std::string formula;
    bool bold = false;
    bool deleted = false;
};

// What the first character of a formula makes of the row.
enum class FormulaKind {
    Data,     // empty: typed, carried over, merged
    Balance,  // "+": debit and credit balances of the import
    Posting,  // "(": postings of the import
    Total,    // "s": a sum of other rows
    Other,    // anything else, a leading blank included: neither imported nor totalled
};
FormulaKind formulaKind(std::string_view formula);

// "Актив", "Пассив", "Доход бюджет", "Доход спецсчет", "Забалансовие рахунки"; empty for another kind.
std::string kindCaption(int kind);

class BalanceBooks {
public:
    // Every row of both books, marked ones included; `groups` may be null.
    static BalanceBooks read(const db::Table& rows, const db::Table* groups);

    const BookRow* row(std::string_view key) const;
    const BookGroup* group(std::string_view key) const;
    // The unmarked rows of the kind, in ascending row number.
    std::vector<const BookRow*> rowsOfKind(std::int64_t kind) const;
    // The unmarked groups in ascending kind.
    std::vector<const BookGroup*> groups() const;

private:
    std::vector<BookRow> rows_;
    std::vector<BookGroup> groups_;
    std::vector<bool> groupDeleted_;
    std::map<std::string, std::size_t, std::less<>> rowAt_, groupAt_;
};

}  // namespace pelt::reports::balance
