#pragma once
// Posting formulas of the accounting product: a formula such as "(361/2:801/1)+(362/1:801/1)" is valued
// over its postings table (fields data, bskre, sskre, bsdeb, ssdeb, summe), read only.
//
// A period is 0 (every posting), 1 to 4 (the postings from the first quarter up to that quarter, by the
// quarter of the date whatever its year) or a year of four digits.
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"

namespace pelt::framework::imports {

class DbfColumns;
class OutsideRows;

// A formula that cannot be valued (an unknown operator before a block, a division by a zero block, an
// unknown period); the text names the formula and the cause, for the caller to show.
class PostingFormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The postings of an opened table, rows marked deleted left out. Account and sub-account texts keep the
// blanks that pad them to their field's width. A formula reads a posting only by its accounts and the
// year and quarter of its date, so postings that agree on these are held as one, dated the quarter's
// first day, with their amounts summed.
class PostingsTable {
public:
    struct Posting {
        std::optional<std::chrono::year_month_day> date;
        std::string creditAccount;
        std::string creditSub;
        std::string debitAccount;
        std::string debitSub;
        db::Decimal amount;
    };

    // Throws dbf::DbfError naming the file and the field when a field read is missing.
    explicit PostingsTable(const DbfColumns& table);
    // The postings of `year` among the records `rows` has left, read one at a time with only the fields a
    // posting takes decoded, the date first; with `credits`, only those whose trimmed credit account it
    // holds.
    PostingsTable(OutsideRows& rows, int year, const std::optional<std::set<std::string>>& credits);
    // Reads the table at `file` (shared, read-only, its name in any letter case).
    static PostingsTable open(const std::filesystem::path& file);

    const std::vector<Posting>& postings() const { return postings_; }

private:
    std::vector<Posting> postings_;
};

// The sum of the amounts of the period's postings of one correspondence; 0 when none matches.
// A debit account of three blanks means any debit (its sub-account must then be blank); with a debit
// account given, the credit sub-account "00" means any credit sub-account. Sub-accounts shorter than two
// characters are padded on the left with blanks; every other comparison is exact.
db::Decimal get_provodka(const PostingsTable& table, std::string_view creditAccount,
                         std::string_view creditSub, std::string_view debitAccount, std::string_view debitSub,
                         int period);

// One block, the text between a pair of parentheses: "credit/sub:debit/sub", any of "/" and ":" ending
// a part; parts after the fourth are ignored, missing ones are empty.
db::Decimal get_formula_block_val(std::string_view block, int period, const PostingsTable& table);

// Blocks combined strictly left to right by the "+", "-", "*" or "/" written just before each; the first
// block of a formula that begins with "(" is added. A block left open at the end is not counted; 0 when
// no block is complete.
db::Decimal get_formula_provodka(std::string_view formula, int period, const PostingsTable& table);

}  // namespace pelt::framework::imports
