#pragma once
// The financial-results statements (Forms 2 and 2-m): one report of a date, report type and KPK whose
// rows come from a row book, each with the amount of the reporting and of the previous period.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace pelt::reports::self_supporting {

inline constexpr const char* kNowField = "n_p_now";
inline constexpr const char* kPreviousField = "n_p_pre";

// Which book formulas make a computed line; the others are entered (or imported) lines.
enum class ComputedLines { StartingWithS, AnyFormula };

struct StatementDecl {
    std::string formName;  // the parameter dialog's
    std::string table;
    std::string book;
    std::string typeBook;  // the row types whose names the rows copy; empty: none
    std::string caption;
    ComputedLines computed = ComputedLines::AnyFormula;
    // The sign rule: these rows show a positive value and 0 otherwise...
    std::set<std::int64_t> profitRows = {};
    // ...and these a negative one with its sign reversed and 0 otherwise.
    std::set<std::int64_t> lossRows = {};
    bool imports = false;  // from the accounting product's postings
};

const StatementDecl& form2();
const StatementDecl& form2m();

// Whether the book formula makes its row a computed line.
bool isComputed(const StatementDecl& decl, std::string_view formula);

}  // namespace pelt::reports::self_supporting
