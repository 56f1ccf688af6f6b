/*
 * Loads the balance's row and group books into memory and answers lookups by key and by kind. The
 * read keeps marked records, because a stored report row may still point to one; the lists leave
 * them out, while the lookups by key find them. The order of the lists is that of the two fetches.
 */
#include "reports/balance/balance_books.h"

#include <algorithm>
#include <array>

#include "framework/report/cells.h"

namespace pelt::reports::balance {

namespace {

using framework::report::wholeOf;

// For "  ab " the first and last non-blanks are at 2 and 3, giving a length of 2. Text of blanks
// only gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

FormulaKind formulaKind(std::string_view formula) {
    // Needed before front(), which must not be called on an empty view.
    if (formula.empty()) return FormulaKind::Data;
    switch (formula.front()) {
        case '+':
            return FormulaKind::Balance;
        case '(':
            return FormulaKind::Posting;
        case 's':
            return FormulaKind::Total;
        default:
            return FormulaKind::Other;
    }
}

std::string kindCaption(int kind) {
    static const std::array<const char*, 5> captions = {"Актив", "Пассив", "Доход бюджет", "Доход спецсчет",
                                                        "Забалансовие рахунки"};
    return kind >= 0 && kind < static_cast<int>(captions.size()) ? captions[static_cast<std::size_t>(kind)]
                                                                 : std::string();
}

BalanceBooks BalanceBooks::read(const db::Table& rows, const db::Table* groups) {
    BalanceBooks books;
    for (const db::Record& r :
         rows.fetch({.where = {}, .params = {}, .order = "nstr", .withDeleted = true})) {
        // For a formula of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0; the
        // stored formula is then empty and the row counts as Data.
        const std::string formula(r["formula"].text());
        books.rows_.push_back({.key = std::string(r["pkey"].text()),
                               .groupKey = std::string(r["p_bal_type"].text()),
                               .nstr = wholeOf(r["nstr"]),
                               .name = trimmed(r["cname"].text()),
                               .isGroup = r["is_group"].logical(),
                               .kind = wholeOf(r["p_adi_tp"]),
                               // Trailing blanks carry no meaning; a leading one does.
                               .formula = formula.substr(0, formula.find_last_not_of(' ') + 1),
                               .bold = r["lbold"].logical(),
                               .deleted = r.deleted()});
    }
    // Indices stay valid when the object is copied or moved, which pointers into the vector would
    // not survive on a copy. try_emplace keeps the first entry, so of rows with the same key the
    // lowest row number is found.
    for (std::size_t i = 0; i < books.rows_.size(); ++i) books.rowAt_.try_emplace(books.rows_[i].key, i);
    if (groups != nullptr) {
        for (const db::Record& g :
             groups->fetch({.where = {}, .params = {}, .order = "a_p", .withDeleted = true})) {
            books.groups_.push_back({.key = std::string(g["pkey"].text()),
                                     .kind = static_cast<int>(wholeOf(g["a_p"])),
                                     .name = trimmed(g["ctype"].text())});
            // Pushed in step with `groups_`: groups() reads both by the same index.
            books.groupDeleted_.push_back(g.deleted());
        }
        for (std::size_t i = 0; i < books.groups_.size(); ++i)
            books.groupAt_.try_emplace(books.groups_[i].key, i);
    }
    return books;
}

// May return a row marked deleted; the caller checks `deleted` where it matters. The pointer lives
// only as long as these books.
const BookRow* BalanceBooks::row(std::string_view key) const {
    const auto it = rowAt_.find(key);
    return it == rowAt_.end() ? nullptr : &rows_[it->second];
}

const BookGroup* BalanceBooks::group(std::string_view key) const {
    const auto it = groupAt_.find(key);
    return it == groupAt_.end() ? nullptr : &groups_[it->second];
}

std::vector<const BookRow*> BalanceBooks::rowsOfKind(std::int64_t kind) const {
    std::vector<const BookRow*> found;
    for (const BookRow& r : rows_)
        if (!r.deleted && r.kind == kind) found.push_back(&r);
    return found;
}

std::vector<const BookGroup*> BalanceBooks::groups() const {
    std::vector<const BookGroup*> found;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (!groupDeleted_[i]) found.push_back(&groups_[i]);
    return found;
}

}  // namespace pelt::reports::balance
